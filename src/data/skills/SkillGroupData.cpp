/*
 * Turns JSON text into skill groups, as a plain list or listed by monster, and back into text.
 * Parsing stops at the first fault with an error, which for monsters names the monster where its
 * id can be found. ParamSlips runs on a list already parsed and gathers every parameter slip as
 * text instead of stopping.
 */
#include "data/skills/SkillGroupData.h"

#include <algorithm>
#include <optional>

#include "engine/io/Json.h"

namespace horde {
namespace {

template <class T>
const T& OrEmpty(const std::shared_ptr<T>& container) {
    // One shared empty instance for each type, so the accessors can return a reference even for a
    // null pointer.
    static const T empty;
    return container ? *container : empty;
}

template <class T>
std::shared_ptr<SharedList<T>> ParseList(std::string_view text) {
    // Blank text, even with a byte order mark, means no list and never reaches the parser.
    if (Trim(WithoutByteOrderMark(text)).empty()) return nullptr;
    return FromJson<std::shared_ptr<SharedList<T>>>(text);
}

/// "monster 1001", or by its position a record whose id does not read.
std::string MonsterPlace(const Json& record, size_t index) {
    const Json* id = record.IsObject() ? record.Find("monsterId") : nullptr;
    if (id && id->IsNumber()) return fmt::format("monster {}", id->AsFloat());
    return fmt::format("record {}", index + 1);
}

/// The monster id of the record at `index` of the file's list, found in the text itself: for a fault that the parser
/// meets, before any record is read. The last that the record gives wins, as in reading it; none when it gives none as
/// a plain integer.
std::optional<int> MonsterIdInText(std::string_view text, size_t index) {
    // The quotes are part of the key, so a longer name that merely begins the same way does not
    // match.
    constexpr std::string_view key = "\"monsterId\"";
    std::optional<int> id;
    // Depth 1 is inside the list and 2 among a record's own fields. Only commas at depth 1 move on
    // to the next record, and ids nested deeper are ignored.
    size_t depth = 0;
    size_t record = 0;
    for (size_t i = 0; i < text.size() && record <= index; ++i) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i;
            // Skips to the closing quote, stepping over escaped characters, so that brackets and
            // commas inside strings are not counted.
            for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
            if (depth != 2 || record != index || text.substr(start, key.size()) != key) continue;
            const std::string_view rest = Trim(text.substr(i + 1));
            // Without a colon the string is a value, not a key.
            if (!rest.starts_with(':')) continue;
            const std::string_view value = Trim(rest.substr(1));
            // The value ends at a comma, bracket or space: "3001}" gives 3001. One that does not
            // parse clears an id found earlier.
            id = ParseInt(value.substr(0, value.find_first_of(",}] \t\r\n")));
        }
        if (c == '[' || c == '{') ++depth;
        if ((c == ']' || c == '}') && depth > 0) --depth;
        if (c == ',' && depth == 1) ++record;
    }
    return id;
}

/// A fault that the parser meets in a record, placed by its monster: "monster 3001, skillGroups.0...".
[[noreturn]] void FailByMonster(std::string_view text, const JsonError& error) {
    const std::string_view what = error.what();
    const size_t digits = what.find_first_not_of("0123456789");
    // An error text that starts "2.skillGroups" gives index 2. Without such a number, or without
    // an id for it, the error is thrown on as it came.
    const std::optional<int> index =
        digits != what.npos && what[digits] == '.' ? ParseInt(what.substr(0, digits)) : std::nullopt;
    const std::optional<int> id = index ? MonsterIdInText(text, *index) : std::nullopt;
    if (id) Fail("monster {}, {}", *id, what.substr(digits + 1));
    throw error;
}

// Adds at most one slip for each key: either no range knows it, or its range refuses the value.
void CheckParams(const ParamMap& params, std::span<const FieldRange> ranges, std::string_view reader,
                 const std::string& place, std::vector<std::string>& slips) {
    for (const auto& [key, value] : params) {
        const auto range = std::ranges::find(ranges, key, &FieldRange::field);
        if (range == ranges.end()) {
            slips.push_back(fmt::format("{}.{}: no {} reads this key", place, key, reader));
            continue;
        }
        const std::string refusal = range->Refusal(value, fmt::format("{}", value));
        if (!refusal.empty()) slips.push_back(fmt::format("{}.{}: {}", place, key, refusal));
    }
}

// `place` must end in its own separator, since names are appended directly: "group 1, " leads to
// "group 1, skillList.0.paramDic". Skills and sub-barrages are numbered from 0.
void CheckGroup(const SkillGroupData& group, const std::string& place, std::vector<std::string>& slips) {
    CheckParams(group.Trigger(), TriggerParam::Ranges(), "trigger", place + "triggerParam", slips);
    for (size_t s = 0; s < group.Skills().size(); ++s) {
        const SkillData& skill = *group.Skills()[s];
        const std::string skillPlace = fmt::format("{}skillList.{}.", place, s);
        CheckParams(skill.Params(), SkillParam::Ranges(), "skill", skillPlace + "paramDic", slips);
        for (size_t b = 0; b < skill.SubBarrages().size(); ++b) {
            CheckParams(*skill.SubBarrages()[b], SkillParam::Ranges(), "skill",
                        fmt::format("{}subBarrageList.{}", skillPlace, b), slips);
        }
    }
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

// The first record with the id wins. Null means either no such monster or one without groups. The
// pointer is borrowed from `monsters`, which keeps ownership.
const SharedList<SkillGroupData>* SkillGroupsOf(const SharedList<MonsterSkillData>& monsters, int monsterId) {
    const auto found = std::ranges::find(monsters, monsterId, &MonsterSkillData::monsterId);
    return found == monsters.end() ? nullptr : (*found)->skillGroups.get();
}

std::shared_ptr<SharedList<SkillGroupData>> ParseSkillGroups(std::string_view text) {
    return ParseList<SkillGroupData>(text);
}

std::shared_ptr<SharedList<MonsterSkillData>> ParseMonsterSkills(std::string_view text) {
    if (Trim(WithoutByteOrderMark(text)).empty()) return nullptr;
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const JsonError& error) {
        // No record has been read yet, so the id has to be sought in the raw text.
        FailByMonster(text, error);
    }
    if (json.IsNull()) return nullptr;
    auto monsters = std::make_shared<SharedList<MonsterSkillData>>();
    const std::vector<Json>& records = json.Elements();
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            // Records are read one at a time so that a fault can be tied to its monster; one bad
            // record fails the whole list.
            detail::ReadElement(records[i], monsters->emplace_back());
        } catch (const Error& error) {
            Fail("{}, {}", MonsterPlace(records[i], i), error.what());
        }
    }
    return monsters;
}

std::string SkillFileText(const SharedList<SkillGroupData>& groups) {
    return ToJson(groups);
}

std::string SkillFileText(const SharedList<MonsterSkillData>& monsters) {
    return ToJson(monsters);
}

std::vector<std::string> ParamSlips(const SharedList<MonsterSkillData>& monsters) {
    std::vector<std::string> slips;
    for (const std::shared_ptr<MonsterSkillData>& monster : monsters) {
        if (!monster->skillGroups) continue;
        for (size_t g = 0; g < monster->skillGroups->size(); ++g) {
            CheckGroup(*(*monster->skillGroups)[g], fmt::format("monster {}, skillGroups.{}.", monster->monsterId, g),
                       slips);
        }
    }
    return slips;
}

std::vector<std::string> ParamSlips(const SharedList<SkillGroupData>& groups) {
    std::vector<std::string> slips;
    // These groups belong to no monster, so they are placed by position, counted from 1.
    for (size_t g = 0; g < groups.size(); ++g) CheckGroup(*groups[g], fmt::format("group {}, ", g + 1), slips);
    return slips;
}

}  // namespace horde
