/// One pip of the row under the hero that counts the main weapon's shots. Pooled.
#pragma once

#include "framework/Entry.h"

namespace horde {

class SpriteRenderer;

class GameBullet final : public Entry {
public:
    /// A spent shot is drawn black, not hidden.
    void SetVisible(bool value);

    HORDE_MORE_FIELDS(Entry, sp)

private:
    SpriteRenderer* sp = nullptr;
};

}  // namespace horde
