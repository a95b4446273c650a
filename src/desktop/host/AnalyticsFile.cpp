#include "desktop/host/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace horde {

void AnalyticsFile::EnableAutoTrack(const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) Write("EnableAutoTrack", kind);
}

void AnalyticsFile::Write(std::string_view call, std::string_view name, const AnalyticsProperties& properties) {
    JsonWriter out;
    out.BeginObject();
    out.Key("time");
    out.String(DateTime::Utc(clock.UtcMilliseconds()).ToIso() + "Z");
    out.Key("call");
    out.String(call);
    out.Key("name");
    out.String(name);
    out.Key("properties");
    out.BeginObject();
    for (const auto& [key, value] : properties) {
        out.Key(key);
        std::visit([&out](const auto& held) { WriteJson(out, held); }, value);
    }
    out.EndObject();
    out.EndObject();

    try {
        AppendToFile(file, out.Text() + "\n");
        failing = false;
    } catch (const Error& failure) {
        // A full or read-only disk costs the line; the next line tries the file again.
        if (!std::exchange(failing, true)) {
            Log(LogKind::Warning,
                fmt::format("The analytics are lost until they can be written again: {}", failure.what()));
        }
    }
}

}  // namespace horde
