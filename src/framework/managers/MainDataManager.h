/// Owns the saved records and their storage, the player's goods and the monsters' skill groups.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/GlobalInstance.h"
#include "framework/ITick.h"
#include "framework/managers/EGoodsAddType.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

class ISaveable;
struct MonsterSkillData;
struct SkillGroupData;

class MainDataManager : public ITick, public GlobalInstance<MainDataManager> {
public:
    /// Null for a monster that has no record.
    virtual const std::vector<std::shared_ptr<SkillGroupData>>* GetMonsterSkillGroups(int monsterId) = 0;
    virtual void AddGoodsItem(int id, int count, EGoodsAddType addType, bool isUpdateNow) = 0;

    // For the module's own use.
    virtual std::string MonsterSkillPath() const { NotImplemented(); }
    virtual bool Enable() const { NotImplemented(); }
    virtual void SetEnable(bool /*value*/) { NotImplemented(); }
    virtual void InitData() { NotImplemented(); }
    virtual void DeserializeData() { NotImplemented(); }
    virtual std::string ReadFile() { NotImplemented(); }
    virtual void WriteToFile(std::string_view /*jsonData*/) { NotImplemented(); }
    virtual void ClearData() { NotImplemented(); }
    virtual int GetGoodsItemNum(int /*id*/) { NotImplemented(); }
    virtual std::any GetGoodsItem(int /*id*/) { NotImplemented(); }

    OrderedMap<std::string, std::shared_ptr<ISaveable>> datas;
    OrderedMap<std::string, std::string> saveDatas;
    std::vector<std::shared_ptr<MonsterSkillData>> skillGroups;
    bool ForceOnly = false;
    bool HasForce = false;  // raised by a forced save of a record
};

}  // namespace horde
