#include "desktop/SettingsFile.h"

#include "desktop/net/CurlHttp.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace horde {
namespace {

constexpr size_t publicKeyDigits = 64;

void ReadSetting(Settings& settings, std::string_view key, const Json& value) {
    std::string* setting = nullptr;
    ForEachField(settings, [&](std::string_view name, std::string& field) {
        if (name == key) setting = &field;
    });
    if (!setting) Fail("no such setting");
    *setting = value.AsString();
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
