/// The managers of the game around the battles: shop, sign-in, payment and the like. This module has no such game, so
/// they answer what the battle and the start ask of them, and no more.
#pragma once

namespace horde {

class HotModule;

void AddMetaManagers(HotModule& module);

}  // namespace horde
