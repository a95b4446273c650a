/*
 * Shows the listed nodes while B is pressed without A, and holds two routines apart from that.
 * Load goes through a label's atlases, one a frame, and then logs the time taken. Test prepares
 * the letter counts and the buffer that Method fills by backtracking.
 */
#include "tools/demos/Demo.h"

#include "engine/Engine.h"
#include "engine/scene/Register.h"
#include "framework/Debug.h"
#include "tools/demos/Stopwatch.h"

namespace horde {
namespace {

/// A label is a text resource that names one atlas in each line. One is loaded in each frame.
Task LoadLabelled(std::string label) {
    const std::optional<std::string> atlases = Resources::LoadText("Labels/" + label);
    if (!atlases) Fail("no asset label {}", label);
    for (const std::string_view line : Split(Trim(*atlases), "\n")) {
        const std::string_view atlas = Trim(line);
        for (const Path& file :
             std::filesystem::directory_iterator(Engine::Current().folders.content / "art" / atlas)) {
            Resources::Find<Sprite>(fmt::format("{}/{}", atlas, file.stem().string()));
        }
        co_await NextFrame();
    }
}

}  // namespace

HORDE_COMPONENT(Demo);

void Demo::OnUpdate() {
    const Input& input = Input::Current();
    if (!input.Pressed(Key::B) || input.Pressed(Key::A)) return;
    Debug::Log("激活");
    for (const Handle<Node>& node : list) node->SetActive(true);
}

Task Demo::Load(std::shared_ptr<Stopwatch> watcher) {
    co_await LoadLabelled("Game");
    Require(watcher.get(), "stopwatch").Stop();
    Debug::LogError("耗时{}", watcher->ElapsedMilliseconds());
}

void Demo::Test() {
    constexpr std::string_view letters = "aabcd";
    // Method writes by index with `at`, so the buffer needs its full length first.
    ch.assign(letters.size(), '\0');
    for (const char letter : letters) {
        ++info[letter];
        // Method reads the count with `at`, which throws for a letter that has no entry.
        use.try_emplace(letter, 0);
    }
    Method(letters, 0);
}

void Demo::Method(std::string_view s, int count) {
    char previous = 0;
    for (const char letter : s) {
        // Skipping a letter just tried at this place prevents repeats: for "aabcd" the second a is
        // passed over at place 0, giving 5!/2! = 60 lines, not 120.
        if (letter == previous || use.at(letter) >= info.at(letter)) continue;
        ++use.at(letter);
        ch.at(count) = letter;
        count + 1 < std::ssize(s) ? Method(s, count + 1) : Debug::Log(ch);
        --use.at(letter);
        previous = letter;
    }
}

}  // namespace horde
