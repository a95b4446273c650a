// What ships beside the game and needs nothing of it: the metadata supplements and the sounds. A program apart from the
// publisher, which links the whole game, so that an edit of the game's code makes none of these again.
#include "engine/io/Json.h"
#include "framework/app/GameApp.h"
#include "publish/Output.h"
#include "publish/Synth.h"

namespace horde {
namespace {

constexpr std::string_view usage = R"(Usage:
  streaming_files supplements FOLDER   writes the six metadata supplements
  streaming_files sound RECIPE WAV     synthesises one sound
)";

/// The start fetches these and hands them to the module loader. Native code needs no metadata, so each holds its name.
void WriteSupplements(const Path& folder) {
    for (const std::string_view name : GameApp::AOTMetaAssemblyFiles) WriteOutput(folder / name, name);
}

void WriteSound(const Path& recipe, const Path& wav) {
    const RepeatedKeysRefused refused;
    UnderJsonPlace(recipe.string(),
                   [&] { WriteOutput(wav, WavFile(Synthesise(FromJson<SoundRecipe>(ReadText(recipe))))); });
}

constexpr Command commands[] = {
    {"supplements", 1, [](const Words& words) { WriteSupplements(words[1]); }},
    {"sound", 2, [](const Words& words) { WriteSound(words[1], words[2]); }},
};

}  // namespace
}  // namespace horde

int main(int count, char** arguments) {
    return horde::RunCommand("streaming_files", horde::usage, horde::commands, count, arguments);
}
