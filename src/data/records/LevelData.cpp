/*
 * Keeps the weapons of a battle in lists whose length tells the level. A normal level adds two
 * entries to allSkill and two to allSkillAttList; turning super adds a single id to allSkill,
 * which makes the length odd and closes the list. The level and super queries rest on that length,
 * so entries must be added in just these amounts. Of the changes made here, only Clear marks the
 * record dirty.
 */
#include "data/records/LevelData.h"

#include "engine/core/Numbers.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"
#include "framework/managers/MainChallengeManager.h"

namespace horde {

void LevelData::AddExp(int exp) {
    Data().exp = WrappingAdd(Data().exp, exp);
}

bool LevelData::IsSuper(int skillBase) const {
    const std::vector<int>* levels = Data().allSkill.Find(skillBase);
    // Five entries are two levels and the super's id; four are two levels of a normal weapon.
    return levels && levels->size() % 2 == 1;
}

int LevelData::GetSkillLv(int skillBase) const {
    const std::vector<int>* levels = Data().allSkill.Find(skillBase);
    return levels && !IsSuper(skillBase) ? static_cast<int>(levels->size() / 2) : -1;
}

bool LevelData::NextIsSuperSkill(int skillBase) const {
    return GetSkillLv(skillBase) == GameConfig::MaxSkillLv;
}

int LevelData::GetSuperSkillId(int skillBase) const {
    // Find cannot give null here, and the list has a last entry, because IsSuper holds only for an
    // odd length.
    return IsSuper(skillBase) ? Data().allSkill.Find(skillBase)->back() : skillBase;
}

int LevelData::GetSkillAttGetCnt(int skillBase, int attId) const {
    const std::vector<int>* attributes = GetSkillAttById(skillBase);
    // Both values of every level are counted, so one chosen twice at the same level counts as 2.
    return attributes ? static_cast<int>(std::ranges::count(*attributes, attId)) : 0;
}

int LevelData::AddSkill(int skillBase, Property proper1, Property proper2) {
    const int level = AddSkillToList(skillBase, EnumValue(proper1), false, EnumValue(proper2));
    // Adding 0 gives the weapon a damage entry before its first hit and leaves an existing total
    // alone.
    AddHurtCount(skillBase, 0);
    return level;
}

int LevelData::AddSkillToList(int skillBase, int data, bool bSuperSkill, int data1) {
    // Must come before FindOrAdd, so that a refused call changes nothing.
    if (IsSuper(skillBase)) Fail("weapon {} is already super", skillBase);
    std::vector<int>& levels = Data().allSkill.FindOrAdd(skillBase);
    // Taken before anything is appended: four entries hold two levels, so this one is 3.
    const int level = static_cast<int>(levels.size() / 2) + 1;
    if (bSuperSkill) {
        levels.push_back(data);
    } else {
        std::vector<int>& attributes = Data().allSkillAttList.FindOrAdd(skillBase);
        // The size is read before the new pair goes in, as it is the index where that pair begins.
        // Level 3 stores (3, 4).
        levels.insert(levels.end(), {level, static_cast<int>(attributes.size())});
        attributes.insert(attributes.end(), {data, data1});
    }
    return level;
}

void LevelData::RemoveSkill(int skillBase) {
    LevelInfo& info = Data();
    info.allSkill.Remove(skillBase);
    info.allSkillAttList.Remove(skillBase);
    info.hurtList.Remove(skillBase);
}

void LevelData::AddHurtCount(int skillId, int64_t val) {
    int64_t& total = Data().hurtList.FindOrAdd(skillId);
    total = WrappingAdd(total, val);
}

void LevelData::Clear() {
    // The tasks see the battle's clock and experience already reset, but still its kills.
    LevelInfo& info = Data();
    info.exp = 0;
    info.gameTime = 0;
    info.expLevel = 1;
    if (info.killCount > 0) AppContext::Challenge().AddTaskCnt(EChallenge::KillMonsters, info.killCount);
    // The three stocks stay: the next battle sets them afresh.
    Data() = {
        .selectSkillCnt = Data().selectSkillCnt,
        .battleGetSkillCnt = Data().battleGetSkillCnt,
        .knockDownInvincibleCnt = Data().knockDownInvincibleCnt,
    };
    // Assigning through Data() does not raise the dirty flag, so this call has to.
    Save(true);
}

}  // namespace horde
