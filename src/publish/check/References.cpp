#include <algorithm>

#include "battle/level/LevelManager.h"
#include "engine/io/Resources.h"
#include "engine/motion/ClipSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "publish/check/Check.h"
#include "publish/check/Stage.h"

namespace horde {
namespace {

constexpr std::string_view tableNames[] = {
#define HORDE_TABLE_NAME(typeId, Name) #Name,
    HORDE_TABLES(HORDE_TABLE_NAME)
#undef HORDE_TABLE_NAME
};

/// A row's declarations may name only tables that are there.
template <class Row>
constexpr bool NamesTablesThatAreThere() {
    return std::ranges::all_of(ReferencesOf<Row>(), [](const FieldReference& reference) {
        const Names kind = reference.target.kind;
        return (kind != Names::Row && kind != Names::Curve) ||
               std::ranges::find(tableNames, reference.target.table) != std::end(tableNames);
    });
}
#define HORDE_TABLES_NAMED(typeId, Name) \
    static_assert(NamesTablesThatAreThere<Name##Data>(), #Name " declares a reference to a table that is not there");
HORDE_TABLES(HORDE_TABLES_NAMED)
#undef HORDE_TABLES_NAMED

/// Each id that a cell holds, for a field that holds ids: the cell's own, or the elements of its list.
template <class Value>
std::vector<int> IdsOf(const Value& value, const Target& target) {
    std::vector<int> ids;
    if constexpr (std::is_same_v<Value, std::vector<int>>) {
        for (size_t i = 0; i < value.size(); i += target.stride) ids.push_back(value[i]);
    } else if constexpr (std::is_same_v<Value, int> || std::is_enum_v<Value>) {
        ids.push_back(static_cast<int>(value));
    }
    return ids;
}

/// The name that a text cell holds; none for an empty one, which each kind of name reads as none.
template <class Value>
std::optional<std::string_view> NameOf(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        if (!value.empty()) return value;
    }
    return std::nullopt;
}

class ReferenceCheck {
public:
    ReferenceCheck(const LoadedTables& tables, Problems& problems) : tables(tables), problems(problems) {}
    ~ReferenceCheck() {
        if (layers) layers->DestroyNow();
    }
    ReferenceCheck(const ReferenceCheck&) = delete;
    ReferenceCheck& operator=(const ReferenceCheck&) = delete;

    template <class Table>
    void Follow(const std::shared_ptr<Table>& table) {
        using Row = std::remove_cvref_t<decltype(table->GetAllDataList().front())>;
        if (!table) return;
        for (const Row& row : table->GetAllDataList()) {
            const std::string key = KeyOf(row);
            for (const FieldReference& reference : ReferencesOf<Row>()) {
                if (!reference.target.Followed() || (!reference.entry.empty() && reference.entry != key)) continue;
                ForEachField(row, [&](std::string_view field, const auto& value) {
                    if (field != reference.field) return;
                    for (const int id : IdsOf(value, reference.target)) {
                        if (!reference.target.IsNone(id)) Find(Table::DATA_PATH, key, field, id, reference.target);
                    }
                    if (const auto name = NameOf(value))
                        FindName(Table::DATA_PATH, key, field, *name, reference.target);
                });
            }
            TellUnreadEntry<Row>(Table::DATA_PATH, key);
        }
    }

private:
    template <class Row>
    static std::string KeyOf(const Row& row) {
        std::string key;
        bool first = true;
        ForEachField(row, [&](std::string_view, const auto& value) {
            if (!std::exchange(first, false)) return;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
                key = value;
            } else if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) {
                key = fmt::format("{}", value);
            }
        });
        return key;
    }

    /// A key-value table's rows are the entries that the game reads: one of another key is read by nothing.
    template <class Row>
    void TellUnreadEntry(std::string_view table, const std::string& key) {
        const auto references = ReferencesOf<Row>();
        const bool keyed = std::ranges::any_of(references, [](const FieldReference& r) { return !r.entry.empty(); });
        if (!keyed || std::ranges::any_of(references, [&](const FieldReference& r) { return r.entry == key; })) return;
        std::string read;
        for (const FieldReference& reference : references) {
            if (read.find(fmt::format("\"{}\"", reference.entry)) != read.npos) continue;
            read += fmt::format("{}\"{}\"", read.empty() ? "" : ", ", reference.entry);
        }
        Tell(fmt::format("{} row {}: the game reads no entry {}, only {}", tables.FileOf(table), key, key, read));
    }

    void Find(std::string_view table, const std::string& key, std::string_view column, int id, const Target& target) {
        const std::string place = fmt::format("{} row {}, column {}:", tables.FileOf(table), key, column);
        if (target.kind == Names::Curve) {
            if (!tables.theHeroBattleExpConfig || !LevelManager::ExpCurve(id).empty()) return;
            return Tell(fmt::format("{} {} names no rows of {}, so its battles have no experience curve", place, id,
                                    tables.FileOf(target.table)));
        }
        const std::optional<bool> found = HasRow(target.table, fmt::format("{}", id));
        if (found.value_or(true)) return;  // a table that did not load is told already
        Tell(fmt::format("{} {} names no row of {}", place, id, tables.FileOf(target.table)));
    }

    /// As the game finds each: a picture that is not there shows as a stand-in, a sound as silence, a clip as the
    /// pose before it, and a window without its layer does not open.
    void FindName(std::string_view table, const std::string& key, std::string_view column, std::string_view name,
                  const Target& target) {
        const std::string place = fmt::format("{} row {}, column {}: \"{}\"", tables.FileOf(table), key, column, name);
        const Path content = tables.folder.parent_path();
        try {
            switch (target.kind) {
                case Names::Picture:
                    if (Resources::Find<Sprite>(name)) return;
                    return Tell(fmt::format("{} names no picture in {}, and the game shows a stand-in", place,
                                            (content / "art").string()));
                case Names::Sound:
                    if (Resources::Find<AudioClip>(name)) return;
                    return Tell(fmt::format("{} names no sound in {}, and the game plays nothing", place,
                                            (content / "sounds").string()));
                case Names::Clip:
                    if (Resources::Get<ClipSet>(target.table).Find(name)) return;
                    return Tell(fmt::format("{} names no clip of {}, and the hero stays in the pose before it", place,
                                            (content / "clips" / fmt::format("{}.json", target.table)).string()));
                case Names::Layer: return FindLayer(place, name, target.table);
                default: return;
            }
        } catch (const std::exception& error) {
            Tell(fmt::format("{}: {}", place, error.what()));
        }
    }

    void FindLayer(const std::string& place, std::string_view name, std::string_view of) {
        if (!layers) layers = &Instantiate(of);
        if (layers->Find(name)) return;
        Tell(fmt::format("{} names no layer of template {}, and the window never opens", place, of));
    }

    /// None when the table did not load.
    std::optional<bool> HasRow(std::string_view table, const std::string& key) const {
#define HORDE_TABLE_HAS_ROW(typeId, Name) \
    if (table == #Name)                   \
        return tables.the##Name ? std::optional(tables.the##Name->GetDataByKey(key) != nullptr) : std::nullopt;
        HORDE_TABLES(HORDE_TABLE_HAS_ROW)
#undef HORDE_TABLE_HAS_ROW
        return std::nullopt;
    }

    /// Once for each cell: a cell that the game's own lookups have found wanting is told as they tell it.
    void Tell(std::string problem) {
        const std::string_view place = std::string_view(problem).substr(0, problem.find(": ") + 1);
        const bool told =
            std::ranges::any_of(problems, [&](const std::string& earlier) { return earlier.starts_with(place); });
        if (!told) problems.push_back(std::move(problem));
    }

    const LoadedTables& tables;
    Problems& problems;
    Node* layers = nullptr;  // made once, as the window manager makes them
};

}  // namespace

void CheckReferences(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    ReferenceCheck check(tables, problems);
#define HORDE_FOLLOW_TABLE(typeId, Name) check.Follow(tables.the##Name);
    HORDE_TABLES(HORDE_FOLLOW_TABLE)
#undef HORDE_FOLLOW_TABLE
}

/// The level flow takes a curve's rows by place, the n-th for level n, so its levels run from 1 without a gap or a
/// repeat; else each level from the first slip on asks for another's experience. One slip is told for each curve.
void CheckCurves(const Stage& stage, const LoadedTables& tables, Problems& problems) {
    if (!stage.Config()) return;
    std::vector<int> curves;
    for (const HeroBattleExpConfigData& row : tables.theHeroBattleExpConfig->GetAllDataList()) {
        if (std::ranges::find(curves, row.levelupType) == curves.end()) curves.push_back(row.levelupType);
    }
    const std::string file = tables.FileOf(HeroBattleExpConfigDatabase::DATA_PATH);
    for (const int curve : curves) {
        int level = 0;
        for (const HeroBattleExpConfigData* step : LevelManager::ExpCurve(curve)) {
            if (step->level == ++level) continue;
            problems.push_back(fmt::format(
                "{} row {}, column level: step {} of curve {} holds level {}, and {}; the curve's levels run from 1 "
                "without a gap or a repeat, for each level is read by its place",
                file, step->id, level, curve, step->level,
                step->level > level
                    ? (step->level == level + 1 ? fmt::format("level {} is missing", level)
                                                : fmt::format("levels {} to {} are missing", level, step->level - 1))
                    : fmt::format("level {} comes again or out of its order", step->level)));
            break;
        }
    }
}

}  // namespace horde
