// The publisher: the build runs it to turn content/ and the hot-update module into the pack. It links the whole game,
// whose own readers check the content.
#include "engine/core/Error.h"
#include "engine/io/Crypto.h"
#include "framework/Debug.h"
#include "publish/Output.h"
#include "publish/Pack.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(Usage:
  publisher keys PRIVATE_KEY PUBLIC_KEY              makes a private key unless there is one, and writes its public key
  publisher pack CONTENT MODULE PRIVATE_KEY FOLDER   checks CONTENT, and writes Lua.pack and Lua.meta
)";

std::string ReadKey(const Path& file) {
    const std::optional<std::string> key = FromHex(Trim(ReadText(file)));
    if (!key) Fail("{} holds no key", file.string());
    return *key;
}

/// Both files hold hexadecimal digits. A private key is never replaced: every game shipped so far trusts only that one.
void MakeKeys(const Path& privateFile, const Path& publicFile) {
    if (!std::filesystem::exists(privateFile)) {
        WriteOutput(privateFile, ToHex(Ed25519::MakeKeyPair().privateKey), FileAccess::OwnerOnly);
    }
    WriteOutput(publicFile, ToHex(Ed25519::PublicKeyOf(ReadKey(privateFile))));
}

constexpr Command commands[] = {
    {"keys", 2, [](const Words& words) { MakeKeys(words[1], words[2]); }},
    {"pack", 4, [](const Words& words) { PublishPack(words[1], ReadBytes(words[2]), ReadKey(words[3]), words[4]); }},
};

}  // namespace
}  // namespace horde

int main(int count, char** arguments) {
    horde::Debug::level = horde::LogLevel::Exception;  // the game's log lies in a player's folder, and here is none
    return horde::RunCommand("publisher", horde::usage, horde::commands, count, arguments);
}
