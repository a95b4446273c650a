#include "data/skills/Barrage.h"

#include <algorithm>

#include "data/Playable.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "framework/Debug.h"

namespace horde {
namespace {

constexpr std::string_view anAngle = "an angle in degrees, which turns as far as it likes";

using detail::AnyOf;
using detail::RangeOf;

// Far beyond the arena, and below where a bullet's squared distance overflows (from 1e18 as a speed, an acceleration, a
// radius or an event's change of speed, its position is no longer finite).
constexpr double overflow = 1e16;
constexpr Bound leastFinite{-overflow, "the least for which a bullet's position stays finite"};
constexpr Bound mostFinite{overflow, "the most for which a bullet's position stays finite"};

// Each found by playing the first boss's fan with the changed value; a value kept any plays there.
constexpr FieldRange recordRanges[] = {
    AnyOf<int>("ID", "an id, which has only to be unique"),
    AnyOf<int>("round", "rounds end with the curtain's duration; 0 or less plays one"),
    AnyOf<float>("roundInterval", "0 or less starts the next round in the next frame"),
    AnyOf<float>("shootAngle", anAngle),
    // Curtain 1 of a first boss with 1000 lines took its battle four times the processor time (1.5 s for 0.37 s), and
    // 2.5 s beside other work; 500 take twice.
    RangeOf<int>(
        "lineNum", {},
        Bound{500, "the most bullets of one shot that a boss's battle has been played with in twice its time"}),
    AnyOf<float>("lineInterval", "0 or less fires every line at once"),
    AnyOf<float>("range", anAngle),
    RangeOf<float>("radius", leastFinite, mostFinite),
    AnyOf<float>("bulletInterval", "a line fires at most one bullet in a frame"),
    AnyOf<int>("count", "a line fires at most one bullet in a frame, until the curtain's duration ends"),
    RangeOf<float>("speed", leastFinite, mostFinite),
    RangeOf<float>("acce", leastFinite, mostFinite),
    AnyOf<float>("lifeTime", "a bullet lives until its life ends or the battle does; 0 or less ends at once"),
    AnyOf<int>("type", "0 is a bullet and 1 a ray; any other value fires nothing"),
    AnyOf<float>("selfRotation", "0 or less faces the heading"),
    AnyOf<float>("initDir", anAngle),
    AnyOf<float>("maxLen", "a ray grows to it at its speed, and only its end hurts"),
    AnyOf<float>("duration", "an emitter that has fired all its rounds waits idle until it ends"),
    AnyOf<float>("randomAngle", anAngle),
};

constexpr FieldRange eventRanges[] = {
    AnyOf<int>("property", "0 to 5; any other value changes nothing"),
    AnyOf<int>("changeType", "1 decreases; any other value increases"),
    RangeOf<float>("para", leastFinite, mostFinite),  // a speed or a radius grows by it in each second
    AnyOf<float>("duration", "0 or less acts until the curtain ends"),
};

constexpr FieldRange conditionRanges[] = {
    AnyOf<int>("condProp", "0 is the emitter's clock, 1 a bullet's, 2 the round; any other value always holds"),
    AnyOf<int>("cond", "0 is greater than, 1 equal to, 2 less than; any other value always holds"),
    AnyOf<float>("param", "a time in seconds, or a round's parity"),
};

const FieldRange* RangeNamed(std::span<const FieldRange> ranges, std::string_view field) {
    for (const FieldRange& range : ranges) {
        if (range.field == field) return &range;
    }
    return nullptr;
}

/// A field of the text, by its name.
template <class T>
struct Named {
    std::string_view name;
    T& value;
};

template <class T>
Named<T> Field(std::string_view name, T& value) {
    return {name, value};
}

// The order of the fields in the text, for reading, writing and checking alike. After a record's fields may come its
// events, with "_" between them, and after an event's its conditions.
constexpr size_t recordFields = 20;

void VisitRecord(auto& data, auto&& visit) {
    auto& shoot = data.Shoot;
    auto& bullet = data.Bullet;
    visit(Field("ID", data.ID), Field("Name", data.Name), Field("round", shoot.round),
          Field("roundInterval", shoot.roundInterval), Field("shootAngle", shoot.shootAngle),
          Field("lineNum", shoot.lineNum), Field("lineInterval", shoot.lineInterval), Field("range", shoot.range),
          Field("radius", shoot.radius), Field("bulletInterval", shoot.bulletInterval), Field("count", bullet.count),
          Field("speed", bullet.speed), Field("acce", bullet.acce), Field("lifeTime", bullet.lifeTime),
          Field("type", bullet.type), Field("selfRotation", bullet.selfRotation), Field("initDir", bullet.initDir),
          Field("maxLen", bullet.maxLen), Field("duration", data.duration), Field("randomAngle", shoot.randomAngle));
}

void VisitEvent(auto& event, auto&& visit) {
    visit(Field("property", event.property), Field("changeType", event.changeType), Field("para", event.para),
          Field("duration", event.duration));
}

void VisitCondition(auto& condition, auto&& visit) {
    visit(Field("condProp", condition.condProp), Field("cond", condition.cond), Field("param", condition.param));
}

class FieldReader {
public:
    FieldReader(std::string_view text, std::string_view separator) : fields(Split(text, separator)) {}

    void operator()(auto... fields) { (Read(Take(), fields.value), ...); }
    bool AtEnd() const { return next == fields.size(); }
    /// Empty when the field is absent or blank.
    std::string_view TakeOptional() { return AtEnd() ? "" : Trim(Take()); }

private:
    std::string_view Take() {
        if (AtEnd()) Fail("too few fields: only {}", fields.size());
        return fields[next++];
    }

    template <class T>
    static void Read(std::string_view text, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = text;
        } else if constexpr (std::is_same_v<T, float>) {
            value = Checked(ParseFloat(text), text);
        } else {
            value = static_cast<T>(Checked(ParseInt(text), text));
        }
    }

    template <class Number>
    static Number Checked(std::optional<Number> number, std::string_view text) {
        if (!number) Fail("\"{}\" is not a valid number", text);
        return *number;
    }

    std::vector<std::string_view> fields;
    size_t next = 0;
};

class FieldWriter {
public:
    explicit FieldWriter(std::string_view separator) : separator(separator) {}

    void operator()(auto... fields) { (Write(fields.value), ...); }
    void Append(const std::string& field) { Write(field); }
    const std::string& Text() const { return text; }

private:
    void Write(const std::string& field) { text.append(text.empty() ? "" : separator).append(field); }
    /// Never with an exponent, whose "+" would read as a separator.
    void Write(float value) { Write(FloatText(value)); }
    void Write(auto value) { Write(std::to_string(static_cast<int>(value))); }

    std::string_view separator;
    std::string text;
};

BarrageEvent ReadEvent(std::string_view text) {
    BarrageEvent event;
    FieldReader fields(text, "|");
    VisitEvent(event, fields);
    if (const std::string_view conditions = fields.TakeOptional(); !conditions.empty()) {
        for (FieldReader parts(conditions, "+"); !parts.AtEnd();) VisitCondition(event.conds.emplace_back(), parts);
    }
    return event;
}

std::string EventText(const BarrageEvent& event) {
    FieldWriter fields("|");
    VisitEvent(event, fields);
    FieldWriter conditions("+");
    for (const CondBatch& condition : event.conds) VisitCondition(condition, conditions);
    if (!event.conds.empty()) fields.Append(conditions.Text());
    return fields.Text();
}

/// The line on which a record of `text` begins. A blank one, such as the piece after a last ";", is placed where the
/// ";" before it stands.
size_t LineOf(std::string_view text, std::string_view record) {
    const std::string_view body = Trim(record);
    const char* start = body.empty() ? record.data() : body.data();
    return 1 + std::count(text.data(), start, '\n');
}

/// A record that lacks a field reads each later one a place early, where a number may meet a field of another kind.
/// Its events, which hold "|", then stand before the 21st field.
void RequireRecordFields(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ",");
    size_t given = fields.size();
    for (size_t i = 2; i < std::min(given, recordFields); ++i) {
        if (fields[i].find('|') != fields[i].npos) given = i;
    }
    if (given >= recordFields) return;
    const size_t missing = recordFields - given;
    Fail("too few fields: the record is {} short, with {} of the {} that come before its events",
         missing == 1 ? std::string("a field") : fmt::format("{} fields", missing), given, recordFields);
}

/// Each number of `part` outside its range, after `place`.
void CheckNumbers(auto& part, std::span<const FieldRange> ranges, std::string_view place,
                  std::vector<std::string>& unplayable) {
    const auto check = [&](auto field) {
        using T = std::remove_cvref_t<decltype(field.value)>;
        if constexpr (!std::is_same_v<T, std::string>) {
            const FieldRange* range = RangeNamed(ranges, field.name);
            const double value = static_cast<double>(field.value);
            // As short as it reads back: 1e+19, not its twenty digits.
            const std::string written = std::is_same_v<T, float> ? fmt::format("{}", static_cast<float>(field.value))
                                                                 : fmt::format("{}", value);
            const std::string refusal = range ? range->Refusal(value, written) : std::string();
            if (!refusal.empty()) unplayable.push_back(fmt::format("{}{}: {}", place, field.name, refusal));
        }
    };
    const auto visit = [&](auto... fields) { (check(fields), ...); };
    if constexpr (requires { part.Shoot; }) {
        VisitRecord(part, visit);
    } else if constexpr (requires { part.conds; }) {
        VisitEvent(part, visit);
    } else {
        VisitCondition(part, visit);
    }
}

}  // namespace

std::span<const FieldRange> CurtainRanges::Record() {
    return recordRanges;
}

std::span<const FieldRange> CurtainRanges::Event() {
    return eventRanges;
}

std::span<const FieldRange> CurtainRanges::Condition() {
    return conditionRanges;
}

std::vector<std::string> CurtainRanges::Undeclared() {
    std::vector<std::string> names;
    const auto collect = [&](std::string_view part, std::span<const FieldRange> ranges) {
        return [&names, part, ranges](auto... fields) {
            const auto note = [&](auto field) {
                if (std::is_same_v<std::remove_cvref_t<decltype(field.value)>, std::string>) return;
                if (!RangeNamed(ranges, field.name)) names.push_back(fmt::format("{}{}", part, field.name));
            };
            (note(fields), ...);
        };
    };
    Barrage record;
    BarrageEvent event;
    CondBatch condition;
    VisitRecord(record, collect("", recordRanges));
    VisitEvent(event, collect("event.", eventRanges));
    VisitCondition(condition, collect("condition.", conditionRanges));
    return names;
}

std::vector<std::string> UnplayableNumbers(const Barrage& data) {
    std::vector<std::string> unplayable;
    CheckNumbers(data, recordRanges, "", unplayable);
    for (size_t e = 0; e < data.Events.size(); ++e) {
        const BarrageEvent& event = data.Events[e];
        CheckNumbers(event, eventRanges, fmt::format("event {}, ", e + 1), unplayable);
        for (size_t c = 0; c < event.conds.size(); ++c) {
            CheckNumbers(event.conds[c], conditionRanges, fmt::format("event {}, condition {}, ", e + 1, c + 1),
                         unplayable);
        }
    }
    return unplayable;
}

Barrage Util::StringToObject(std::string_view text) {
    RequireRecordFields(text);
    Barrage data;
    FieldReader fields(text, ",");
    VisitRecord(data, fields);
    if (const std::string_view events = fields.TakeOptional(); !events.empty()) {
        for (const std::string_view event : Split(events, "_")) data.Events.push_back(ReadEvent(event));
    }
    return data;
}

std::string Util::ObjectToString(const Barrage& data) {
    FieldWriter fields(",");
    VisitRecord(data, fields);
    FieldWriter events("_");
    for (const BarrageEvent& event : data.Events) events.Append(EventText(event));
    if (!data.Events.empty()) fields.Append(events.Text());
    return fields.Text();
}

std::map<int, Barrage> ParseBarrages(std::string_view text, std::vector<std::string>* unplayable) {
    std::map<int, Barrage> barrages;
    for (const std::string_view record : Split(text, ";")) {
        try {
            // The game stops at an empty record as at any other that it cannot read; this one is easily typed.
            if (Trim(record).empty()) Fail("empty, for a \";\" goes only between two records, not after the last");
            const Barrage barrage = Util::StringToObject(record);
            if (!barrages.emplace(barrage.ID, barrage).second) Fail("id {} is already taken", barrage.ID);
            for (const std::string& number : UnplayableNumbers(barrage)) {
                std::string told = fmt::format("bullet curtains, curtain {} (record {}, line {}), {}", barrage.ID,
                                               barrages.size(), LineOf(text, record), number);
                unplayable ? unplayable->push_back(std::move(told)) : Debug::LogError(told);
            }
        } catch (const Error& error) {
            Fail("bullet curtains, record {} (line {}): {}", barrages.size() + 1, LineOf(text, record), error.what());
        }
    }
    return barrages;
}

}  // namespace horde
