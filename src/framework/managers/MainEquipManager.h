/// The equipment that the player owns, wears, upgrades and merges.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/ITick.h"
#include "framework/managers/NotImplemented.h"

namespace horde {

// Splits equipment into a small pure part, which answers what is worn, what it adds and which
// config rows describe it, and a large part for upgrading, merging and display whose default
// bodies only call NotImplemented. Most queries are keyed by plain ints that mean different
// things, such as an equip type, an equip id, a quality or a level, so the compiler cannot catch a
// mix-up. Config rows come back as pointers to const, while lists come back by value and belong to
// the caller.
struct EquipConfigData;
struct EquipLvConfigData;
struct EquipSkillConfigData;
// Only declared here, though vectors of it appear below. Code that calls those methods or touches
// the elements needs the full definition first.
struct ItemMergeEquipData;
// The fixed underlying type makes the enum complete without its enumerators, so it can be passed
// by value and held in vectors here. The full definition must also say int.
enum class EffectType : int;

class MainEquipManager : public ITick {
public:
    // Goes from type to id: the result suits methods that take an equipId, such as GetEquipCfg,
    // and not those that take an equipType.
    virtual int GetWearEquipId(int equipType) = 0;
    /// What the worn equipment adds; so is GetHp.
    virtual float GetAttack() = 0;
    virtual float GetHp() = 0;
    virtual const EquipConfigData* GetEquipCfg(int equipId) = 0;
    // Keyed by skill id, not equip id. HasEffect takes such a row by reference, so check the
    // pointer for null before dereferencing it.
    virtual const EquipSkillConfigData* GetEquipSkillCfg(int skillId) = 0;

    // For the module's own use.
    virtual void GMAddEquip() { NotImplemented(); }
    virtual void GMAddEquip1() { NotImplemented(); }
    virtual void GMAddEquip2() { NotImplemented(); }
    virtual void GMAddEquip3() { NotImplemented(); }
    // There is no return statement here or in the other defaults that have a result, so they rely
    // on NotImplemented not returning.
    virtual int GetEquipLv(int /*equipType*/) { NotImplemented(); }
    // Type first, then id. Both are ints, so swapped arguments still compile.
    virtual void WearEquip(int /*equipType*/, int /*equipId*/) { NotImplemented(); }
    virtual bool CheckIsEquipLvMax(int /*equipType*/) { NotImplemented(); }
    virtual bool CheckCanUpgrade(int /*equipType*/, bool /*needTips*/) { NotImplemented(); }
    virtual bool UpgradeLv(int /*equipType*/) { NotImplemented(); }
    virtual bool AutoUpgradeLv(int /*equipType*/) { NotImplemented(); }
    // Four ints in a row: the equip, what it resumes to, then the material and its count. Check
    // the order at each call.
    virtual void ResumeQuality(int /*equipId*/, int /*resumeId*/, int /*materialId*/, int /*materialCount*/,
                               bool /*isWear*/) {
        NotImplemented();
    }
    virtual int GetEquipLvAddValue(int /*equipId*/) { NotImplemented(); }
    virtual float GetTotalAttack() { NotImplemented(); }
    virtual float GetTotalLife() { NotImplemented(); }
    virtual float GetBaseRatio(EffectType /*effect*/) { NotImplemented(); }
    virtual int GetMaxQuality() { NotImplemented(); }
    virtual bool CheckCanAutoMerge() { NotImplemented(); }
    // Gives a list of ints, where Merge gives a single one for the list it is handed.
    virtual std::vector<int> AutoMerge() { NotImplemented(); }
    virtual int Merge(const std::vector<ItemMergeEquipData>& /*list*/) { NotImplemented(); }
    // Asks about one equip by id, while CheckCanUpgrade asks about an equip type and
    // CheckCanUpgradeQuality takes no argument.
    virtual bool CheckEquipCanUpgradeQuality(int /*equipId*/, bool /*needTips*/) { NotImplemented(); }
    virtual bool CheckCanUpgradeQuality() { NotImplemented(); }
    virtual OrderedMap<int, bool> GetEquipEquipSkills(int /*equipId*/) { NotImplemented(); }
    virtual std::vector<const EquipConfigData*> GetSuitEquipIds(int /*equipId*/) { NotImplemented(); }
    // The flag sits between two ints, and int and bool convert to each other silently. Passing (3,
    // 2, true) would mean quality 3, isS true and type 1. GetRandomEquipId has the same order.
    virtual std::vector<int> GetEquipIds(int /*quality*/, bool /*isS*/, int /*equipType*/) { NotImplemented(); }
    virtual std::vector<int> GetRandomBoxItem(int /*boxId*/, int /*count*/) { NotImplemented(); }
    virtual int GetRandomEquipId(int /*quality*/, bool /*isS*/, int /*equipType*/) { NotImplemented(); }
    virtual int GetRandomDrawingId() { NotImplemented(); }
    virtual std::vector<std::vector<int>> GetEquipRowList() { NotImplemented(); }
    virtual std::vector<ItemMergeEquipData> GetAllEquipMergeList() { NotImplemented(); }
    // Both lists have the same type, so only their position tells the selection, which comes
    // first, from the list.
    virtual std::vector<ItemMergeEquipData> GetEquipMergeListBySelect(
        const std::vector<ItemMergeEquipData>& /*selectList*/, const std::vector<ItemMergeEquipData>& /*list*/,
        bool /*needSort*/) {
        NotImplemented();
    }
    // The one merge method that takes its list by non-const reference, so the caller's own list is
    // reordered; copy it first if the old order matters.
    virtual void SortMergeEquipList(std::vector<ItemMergeEquipData>& /*list*/) { NotImplemented(); }
    virtual int GetEquipDrawing(int /*equipType*/) { NotImplemented(); }
    // Type before quality, the reverse of GetEquipIds.
    virtual int GetEquipMaterial(int /*equipType*/, int /*quality*/) { NotImplemented(); }
    virtual int GetUpgradeNeedQuality(int /*quality*/) { NotImplemented(); }
    virtual int GetResumeMaterialCount(int /*quality*/) { NotImplemented(); }
    virtual std::vector<int> GetNeedMaterialCount(int /*quality*/) { NotImplemented(); }
    virtual std::string GetBoxQualityBg(int /*quality*/) { NotImplemented(); }
    virtual std::string GetQualityBg(int /*quality*/) { NotImplemented(); }
    virtual std::string GetTitleQualityBg(int /*quality*/) { NotImplemented(); }
    virtual std::vector<std::string> GetGradeBg(int /*quality*/) { NotImplemented(); }
    virtual std::string GetGradeLv(int /*quality*/) { NotImplemented(); }
    virtual std::string GetQualityStr(int /*quality*/) { NotImplemented(); }
    virtual std::string GetColorRGB(int /*quality*/) { NotImplemented(); }
    virtual std::string GetColorRGBStr(int /*quality*/) { NotImplemented(); }
    virtual std::string GetWeaponTypeImg(int /*equipType*/) { NotImplemented(); }
    virtual int GetBaseCnt(int /*quality*/) { NotImplemented(); }
    virtual const EquipLvConfigData* GetEquipLvCfg(int /*lv*/) { NotImplemented(); }
    virtual bool HasSkillEffect(const std::vector<EffectType>& /*effects*/) { NotImplemented(); }
    // Tests the row it is given, whereas HasSkillEffect takes only the effects.
    virtual bool HasEffect(const EquipSkillConfigData& /*skill*/, const std::vector<EffectType>& /*effects*/) {
        NotImplemented();
    }
    virtual bool HasStorm() { NotImplemented(); }
    virtual bool HasImpulse() { NotImplemented(); }
    virtual bool HasRadia() { NotImplemented(); }
    virtual bool HasBoom() { NotImplemented(); }
    virtual bool HasFire() { NotImplemented(); }
    virtual bool CheckGetBetterHEquip() { NotImplemented(); }
    virtual bool BBetter() const { NotImplemented(); }
    virtual void SetBBetter(bool /*value*/) { NotImplemented(); }
    virtual void ClickEquip() { NotImplemented(); }
    virtual bool CheckBetterList(int /*id*/) { NotImplemented(); }
    virtual void RemoveBetterList(int /*id*/) { NotImplemented(); }
    virtual void AddEquipHandle(const std::vector<int>& /*ids*/) { NotImplemented(); }
};

}  // namespace horde
