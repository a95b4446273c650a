#include "data/skills/SkillGroupData.h"

#include <algorithm>

#include "engine/io/Json.h"

namespace horde {
namespace {

template <class T>
const T& OrEmpty(const std::shared_ptr<T>& container) {
    static const T empty;
    return container ? *container : empty;
}

template <class T>
std::shared_ptr<SharedList<T>> ParseList(std::string_view text) {
    if (Trim(WithoutByteOrderMark(text)).empty()) return nullptr;
    return FromJson<std::shared_ptr<SharedList<T>>>(text);
}

}  // namespace

const ParamMap& SkillData::Params() const {
    return OrEmpty(paramDic);
}

const SharedList<ParamMap>& SkillData::SubBarrages() const {
    return OrEmpty(subBarrageList);
}

const SharedList<SkillData>& SkillGroupData::Skills() const {
    return OrEmpty(skillList);
}

const ParamMap& SkillGroupData::Trigger() const {
    return OrEmpty(triggerParam);
}

const SharedList<SkillGroupData>* SkillGroupsOf(const SharedList<MonsterSkillData>& monsters, int monsterId) {
    const auto found = std::ranges::find(monsters, monsterId, &MonsterSkillData::monsterId);
    return found == monsters.end() ? nullptr : (*found)->skillGroups.get();
}

std::shared_ptr<SharedList<SkillGroupData>> ParseSkillGroups(std::string_view text) {
    return ParseList<SkillGroupData>(text);
}

std::shared_ptr<SharedList<MonsterSkillData>> ParseMonsterSkills(std::string_view text) {
    return ParseList<MonsterSkillData>(text);
}

std::string SkillFileText(const SharedList<SkillGroupData>& groups) {
    return ToJson(groups);
}

std::string SkillFileText(const SharedList<MonsterSkillData>& monsters) {
    return ToJson(monsters);
}

}  // namespace horde
