#include "desktop/SettingsFile.h"

#include <set>

#include <fmt/format.h>

#include "desktop/net/CurlHttp.h"
#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace horde {
namespace {

constexpr size_t publicKeyDigits = 64;
constexpr std::string_view blanks = " \t\n\v\f\r";
constexpr std::string_view requiredAddresses = "contentAddress, timeAddress and reportAddress";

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

/// Says what is wrong with an address: none given, not an address at all, or one of a kind that the game must not use.
void CheckAddress(std::string_view key, const std::string& address, const std::set<std::string, std::less<>>& given) {
    if (!given.contains(key)) Fail("{}: missing, and the game needs {}", key, requiredAddresses);
    if (address.empty()) Fail("{}: empty, where an address is needed", key);
    if (Trim(address).size() != address.size()) {
        Fail("{}: {:?} is not an address: it begins or ends with a blank", key, address);
    }
    if (address.find_first_of(blanks) != std::string::npos) {
        Fail("{}: {:?} is not an address: it holds a blank, which an address writes as %20", key, address);
    }
    if (!IsAddress(address)) Fail("{}: {:?} is not an address", key, address);
    if (!IsAllowedAddress(address)) {
        Fail("{}: {:?}: expected an https address, or an http address of this machine", key, address);
    }
}

void Check(const Settings& settings, const std::set<std::string, std::less<>>& given) {
    CheckAddress("contentAddress", settings.contentAddress, given);
    CheckAddress("timeAddress", settings.timeAddress, given);
    CheckAddress("reportAddress", settings.reportAddress, given);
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
        std::set<std::string, std::less<>> given;
        json.ForEachMember([&](const std::string& key, const Json& value) {
            ReadSetting(settings, key, value);
            given.insert(key);
        });
        Check(settings, given);
    });
    return settings;
}

}  // namespace horde
