/// How granted goods are presented to the player.
#pragma once

namespace horde {

enum class EGoodsAddType : int { Common, Special };

}  // namespace horde
