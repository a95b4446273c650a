/// The saved record of the running battle, from which a battle resumes after a restart. Only Clear marks it dirty:
/// the level flow saves it when a wave starts, and when a resumed battle has dropped weapons, waves or battle levels
/// that the tables lack.
#pragma once

#include <cstdint>
#include <vector>

#include "data/WeaponEnums.h"
#include "data/records/IData.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

namespace horde {

/// Lists by base weapon id, in the order in which the weapons were taken.
using WeaponLists = OrderedMap<int, std::vector<int>>;

struct LevelInfo {
    int exp = 0;
    float gameTime = 0;
    WeaponLists allSkill;         // (level, where its pair begins) for each level; an odd last entry is the super's id
    WeaponLists allSkillAttList;  // the pair of Property values chosen at each level, -1 for none
    OrderedMap<int, int64_t> hurtList;  // damage dealt, by weapon id
    int bossKillCount = 0;
    int gameWarnIndex = 0;  // wave warnings already sent
    int nowWave = 0;
    int expLevel = 1;
    int killCount = 0;
    int killEliteCount = 0;
    int selectSkillCnt = 0;     // stock of extra weapon choices
    int battleGetSkillCnt = 0;  // free weapon offers still to come
    int knockDownInvincibleCnt = 0;
    int reviveCount = 0;
    int dieCount = 0;

    HORDE_FIELDS(exp, gameTime, allSkill, allSkillAttList, hurtList, bossKillCount, gameWarnIndex, nowWave, expLevel,
                 killCount, killEliteCount, selectSkillCnt, battleGetSkillCnt, knockDownInvincibleCnt, reviveCount,
                 dieCount)
};

class LevelData final : public IData<LevelInfo> {
public:
    float GameTime() const { return Data().gameTime; }
    /// Answers the new time.
    float AddTime(float dt) { return Data().gameTime += dt; }
    void AddExp(int exp);

    WeaponLists& AllSkills() { return Data().allSkill; }
    bool HasSkill(int skillBase) const { return Data().allSkill.Contains(skillBase); }
    /// Whether the weapon has been replaced by its super.
    bool IsSuper(int skillBase) const;
    /// -1 when the weapon is absent or super.
    int GetSkillLv(int skillBase) const;
    bool NextIsSuperSkill(int skillBase) const;
    /// `skillBase` itself while the weapon is not super.
    int GetSuperSkillId(int skillBase) const;
    /// Null when the weapon is absent.
    const std::vector<int>* GetSkillAttById(int skillBase) const { return Data().allSkillAttList.Find(skillBase); }
    int GetSkillAttGetCnt(int skillBase, int attId) const;

    /// These answer the new level. A weapon that is already super takes no more: that is an error and changes nothing.
    int AddSkill(int skillBase, Property proper1, Property proper2);
    int AddSkillToList(int skillBase, int data, bool bSuperSkill, int data1);
    void AddSuperSkill(int skillBase, int superSkill) { AddSkillToList(skillBase, superSkill, true, 1); }
    /// Forgets the weapon as if it had never been taken: its levels, attributes and damage.
    void RemoveSkill(int skillBase);

    void AddHurtCount(int skillId, int64_t val);
    const OrderedMap<int, int64_t>& HurtCountDic() const { return Data().hurtList; }

    /// Ends the battle: reports its kills to the challenge tasks, empties the record and forces a save.
    void Clear();
};

}  // namespace horde
