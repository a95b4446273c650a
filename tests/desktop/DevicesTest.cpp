/*
 * Tests the window's input and the mixer's sound without real devices. For input, SDL events are
 * queued and pumped into the port, and each Poll then hands a frame's share of them to Input. For
 * sound, a hint chooses the driver before the mixer is made, and SDL_mixer's own counts show what
 * plays.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "desktop/sound/MixerSound.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowInput.h"
#include "engine/sound/AudioSource.h"

namespace horde {
namespace {

constexpr int allChannels = -1;

class WindowEvents : public testing::Test {
protected:
    static const Window& TheWindow() {
        static const Window* const window = new Window(Window::Place::OffScreen);  // the driver leaks when it is closed
        return *window;
    }

    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode place, bool repeat = false) {
        return {.key = {.type = type, .repeat = repeat, .keysym = {.scancode = place}}};
    }

    // SDL's text field has a fixed size: the copy stops one byte short of it, and the zeroed event
    // supplies the end of the string.
    static SDL_Event Typing(std::string_view text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, sizeof event.text.text - 1);
        return event;
    }

    /// They all happen between two frames.
    void Happen(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        port.Pump();
    }

    void NextFrame() {
        input.BeginFrame();
        port.Poll(input);
    }

    WindowInput port{TheWindow()};
    Input input;
};

TEST_F(WindowEvents, KeysGoByTheirPlaceAndTheWheelAddsUpWithinAFrame) {
    const SDL_Event notch{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}};
    Happen({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER),
            KeyEvent(SDL_KEYUP, SDL_SCANCODE_KP_ENTER), notch, notch});
    NextFrame();
    EXPECT_TRUE(input.Pressed(Key::W));
    EXPECT_TRUE(input.Pressed(Key::Enter) && input.Released(Key::Enter) && !input.Held(Key::Enter));
    EXPECT_EQ(input.wheel, -2);

    // A repeat keeps W held without a second press, and the wheel does not carry its -2 over.
    Happen({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, true)});
    NextFrame();
    EXPECT_TRUE(input.Held(Key::W) && !input.Pressed(Key::W));
    EXPECT_EQ(input.wheel, 0);
}

TEST_F(WindowEvents, TypingAndErasingKeepTheirOrderInASlowFrameAndBackspaceRepeats) {
    const SDL_Event down = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    const SDL_Event up = KeyEvent(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
    std::string seen;
    const auto read = [&](int frames) {
        while (frames-- > 0) {
            NextFrame();
            seen += (input.Pressed(Key::Backspace) ? "<" : "") + input.typed;  // in an input field's order
        }
    };
    // A frame's press is read ahead of its text, so one frame with all of this would give "<a怪b".
    // The port has to spread the events over several frames.
    Happen({Typing("a"), Typing("怪"), down, up, down, up, Typing("b"), down});
    read(5);
    EXPECT_EQ(seen, "a怪<<b<");

    // Unlike W, Backspace counts a repeat as a new press.
    Happen({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, true)});
    read(2);
    EXPECT_EQ(seen, "a怪<<b<<");
}

TEST_F(WindowEvents, AClickWithinOneFrameIsAPressAndAReleaseEachInItsPlace) {
    Happen({
        SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}},
        SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 50, .y = 0}},
        SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
    });
    EXPECT_TRUE(port.Minimised());

    port.Poll(input);
    EXPECT_TRUE(input.Held(Key::MouseButton));
    // SDL counts y from the top and Input from the bottom, so 0 becomes the last row.
    EXPECT_EQ(input.mousePosition, Vector2(10, input.screenSize.y - 1));
    port.Poll(input);
    EXPECT_FALSE(input.Held(Key::MouseButton));
    EXPECT_EQ(input.mousePosition.x, 50);
}

class Sound : public testing::Test {
protected:
    static MixerSound Open(const char* driver) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return MixerSound(folder);
    }
    // Runs after the test's own MixerSound is gone, so that the next test can start SDL with
    // another driver.
    void TearDown() override { SDL_Quit(); }

    static inline const Path folder = HORDE_BUILD_DIR "/streaming/sounds";
    // Takes whichever sound the directory lists first, so the folder needs at least one file.
    const AudioClip clip{std::filesystem::directory_iterator(folder)->path().stem()};
};

TEST_F(Sound, EachVoiceKeepsAChannelOfItsOwn) {
    MixerSound sound = Open("dummy");
    // These are more voices than the 8 channels that SDL_mixer starts with.
    for (int voice = 0; voice < 20; ++voice) sound.Play(voice, clip, 1, true);
    sound.Play(3, clip, 1, true);
    EXPECT_EQ(Mix_Playing(allChannels), 20);

    sound.Stop(5);
    sound.SetPaused(6, true);
    sound.Play(100, clip, 1, true);
    sound.Stop(5);  // its channel is another's by now
    sound.Play(101, {"missing"}, 1, true);
    // Of the 20 voices one stopped and voice 100 made up for it; a paused channel still counts as
    // playing, and the missing clip adds none.
    EXPECT_EQ(Mix_Playing(allChannels), 20);
    EXPECT_EQ(Mix_Paused(allChannels), 1);
}

TEST_F(Sound, WithoutADeviceNothingPlays) {
    MixerSound sound = Open("none");
    sound.Play(1, clip, 1, true);
    sound.SetPaused(1, true);
    sound.SetMuted(true);
    // Not Mix_Playing: once an earlier test of the same process has closed the mixer, the library crashes in it.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace horde
