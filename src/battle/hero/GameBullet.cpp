/*
 * Tints the pip's sprite, which must be set, with the default colour or opaque black.
 */
#include "battle/hero/GameBullet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"

namespace horde {

HORDE_COMPONENT(GameBullet);

void GameBullet::SetVisible(bool value) {
    Require(sp, "pip sprite").color = value ? Color() : Color{0, 0, 0, 1};
}

}  // namespace horde
