#include "data/skills/Barrage.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace horde {
namespace {

// The order of the fields in the text, for reading and writing alike. After a record's fields may come its events,
// with "_" between them, and after an event's its conditions.
void VisitRecord(auto& data, auto&& visit) {
    auto& shoot = data.Shoot;
    auto& bullet = data.Bullet;
    visit(data.ID, data.Name, shoot.round, shoot.roundInterval, shoot.shootAngle, shoot.lineNum, shoot.lineInterval,
          shoot.range, shoot.radius, shoot.bulletInterval, bullet.count, bullet.speed, bullet.acce, bullet.lifeTime,
          bullet.type, bullet.selfRotation, bullet.initDir, bullet.maxLen, data.duration, shoot.randomAngle);
}

void VisitEvent(auto& event, auto&& visit) {
    visit(event.property, event.changeType, event.para, event.duration);
}

void VisitCondition(auto& condition, auto&& visit) {
    visit(condition.condProp, condition.cond, condition.param);
}

class FieldReader {
public:
    FieldReader(std::string_view text, std::string_view separator) : fields(Split(text, separator)) {}

    void operator()(auto&... values) { (Read(Take(), values), ...); }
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

    void operator()(const auto&... values) { (Write(values), ...); }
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
    if (!event.conds.empty()) fields(conditions.Text());
    return fields.Text();
}

/// The line on which a record of `text` begins. A blank one, such as the piece after a last ";", is placed where the
/// ";" before it stands.
size_t LineOf(std::string_view text, std::string_view record) {
    const std::string_view body = Trim(record);
    const char* start = body.empty() ? record.data() : body.data();
    return 1 + std::count(text.data(), start, '\n');
}

}  // namespace

Barrage Util::StringToObject(std::string_view text) {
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
    for (const BarrageEvent& event : data.Events) events(EventText(event));
    if (!data.Events.empty()) fields(events.Text());
    return fields.Text();
}

std::map<int, Barrage> ParseBarrages(std::string_view text) {
    std::map<int, Barrage> barrages;
    for (const std::string_view record : Split(text, ";")) {
        try {
            // The game stops at an empty record as at any other that it cannot read; this one is easily typed.
            if (Trim(record).empty()) Fail("empty, for a \";\" goes only between two records, not after the last");
            const Barrage barrage = Util::StringToObject(record);
            if (!barrages.emplace(barrage.ID, barrage).second) Fail("id {} is already taken", barrage.ID);
        } catch (const Error& error) {
            Fail("bullet curtains, record {} (line {}): {}", barrages.size() + 1, LineOf(text, record), error.what());
        }
    }
    return barrages;
}

}  // namespace horde
