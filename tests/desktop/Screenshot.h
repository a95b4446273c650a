/// Draws the current scene of a headless engine with the real renderer. It needs no display, and any test may use it:
///
///     Screenshot("/tmp/boss.png");
#pragma once

#include "desktop/render/Renderer.h"

namespace horde {

/// The picture has the size of `Input::screenSize`.
Bitmap Screenshot();
void Screenshot(const Path& pngFile);

/// The renderer behind the screenshots. Once it has been asked for, the engine's `Blit` really draws too.
Renderer& OffScreenRenderer();

}  // namespace horde
