#include "desktop/SettingsFile.h"

#include "desktop/net/CurlHttp.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace horde {
namespace {

constexpr size_t publicKeyDigits = 64;

void ReadSetting(Settings& settings, std::string_view key, const Json& value) {
    bool known = false;
    ForEachField(settings, [&]<class Field>(std::string_view name, Field& field) {
        if (name != key) return;
        known = true;
        if constexpr (std::is_same_v<Field, std::string>) {
            field = value.AsString();
        } else {
            field = value.AsInt64();
        }
    });
    if (!known) Fail("no such setting");
}

void CheckAddress(std::string_view key, const std::string& address) {
    if (!IsAllowedAddress(address)) Fail("{}: expected an https address, or an http address of this machine", key);
}

void Check(const Settings& settings) {
    CheckAddress("contentAddress", settings.contentAddress);
    CheckAddress("timeAddress", settings.timeAddress);
    CheckAddress("reportAddress", settings.reportAddress);
    const std::string& key = settings.modulePublicKey;
    if (!key.empty() && (key.size() != publicKeyDigits || !FromHex(key))) {
        Fail("modulePublicKey: expected {} hexadecimal digits", publicKeyDigits);
    }
    const auto requireAboveZero = [](std::string_view key, int64_t value, std::string_view unit) {
        if (value <= 0) Fail("{}: expected a number of {} above 0", key, unit);
    };
    requireAboveZero("maxPackBytes", settings.maxPackBytes, "bytes");
    requireAboveZero("textSeconds", settings.textSeconds, "seconds");
    requireAboveZero("minPackBytesPerSecond", settings.minPackBytesPerSecond, "bytes");
    requireAboveZero("packRateSeconds", settings.packRateSeconds, "seconds");
}

}  // namespace

std::optional<Settings> ReadSettingsFile(const Path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    Settings settings;
    Resources::ReadJsonFile(file, [&](const Json& json) {
        json.ForEachMember([&](const std::string& key, const Json& value) { ReadSetting(settings, key, value); });
        Check(settings);
    });
    return settings;
}

}  // namespace horde
