// The publisher: the build runs it to turn content/ and the hot-update module into what the game loads.
#include <cstdio>

#include "engine/core/Error.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "framework/Debug.h"
#include "framework/app/GameApp.h"
#include "publish/Pack.h"
#include "publish/Synth.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(Usage:
  publisher keys PRIVATE_KEY PUBLIC_KEY              makes a private key unless there is one, and writes its public key
  publisher pack CONTENT MODULE PRIVATE_KEY FOLDER   checks CONTENT, and writes Lua.pack and Lua.meta
  publisher supplements FOLDER                       writes the six metadata supplements
  publisher sound RECIPE WAV                         synthesises one sound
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

/// The start fetches these and hands them to the module loader. Native code needs no metadata, so each holds its name.
void WriteSupplements(const Path& folder) {
    for (const std::string_view name : GameApp::AOTMetaAssemblyFiles) WriteOutput(folder / name, name);
}

void WriteSound(const Path& recipe, const Path& wav) {
    UnderJsonPlace(recipe.string(),
                   [&] { WriteOutput(wav, WavFile(Synthesise(FromJson<SoundRecipe>(ReadText(recipe))))); });
}

/// False when the arguments name no command.
bool Run(const std::vector<std::string>& words) {
    const auto is = [&](std::string_view command, size_t operands) {
        return words.size() == operands + 1 && words[0] == command;
    };
    if (is("keys", 2)) {
        MakeKeys(words[1], words[2]);
    } else if (is("pack", 4)) {
        PublishPack(words[1], ReadBytes(words[2]), ReadKey(words[3]), words[4]);
    } else if (is("supplements", 1)) {
        WriteSupplements(words[1]);
    } else if (is("sound", 2)) {
        WriteSound(words[1], words[2]);
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace horde

int main(int count, char** arguments) {
    horde::Debug::level = horde::LogLevel::Exception;  // the game's log lies in a player's folder, and here is none
    try {
        if (horde::Run({arguments + 1, arguments + count})) return 0;
        fmt::print(stderr, "{}", horde::usage);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "publisher: {}\n", failure.what());
    }
    return 1;
}
