#include "engine/io/Preferences.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace horde {
namespace {

using Values = OrderedMap<std::string, int>;

Path File() {
    return Engine::Current().folders.persistent / "preferences.json";
}

/// A damaged file is no reason not to start: its settings fall back to their defaults.
Values Read() {
    try {
        return FromJson<Values>(ReadTextIfExists(File()).value_or("{}"));
    } catch (const Error& failure) {
        Log(LogKind::Warning, failure.what(), File().string());
        return {};
    }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Read().Get(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Values values = Read();
    values.Set(std::string(key), value);
    ReplaceFile(File(), ToJson(values));
}

}  // namespace horde
