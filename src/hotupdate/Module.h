/// The module's own managers, for the operations that they have beyond the game's interfaces.
/// To call one, include its own header too.
#pragma once

namespace horde {

class ChapterManager;
class DataManager;
class EquipManager;
class PlayerManager;
class SceneSwitchManager;
class UIManager;

namespace Module {

ChapterManager& Chapter();
DataManager& Data();
EquipManager& Equip();
PlayerManager& Player();
SceneSwitchManager& Scene();
UIManager& UI();

}  // namespace Module
}  // namespace horde
