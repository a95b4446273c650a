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

TEST(WindowInput, AClickWithinOneFrameIsAPressAndAReleaseEachInItsPlace) {
    static const Window* const window = new Window(Window::Place::OffScreen);  // the driver leaks when it is closed
    for (SDL_Event event : {
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 50, .y = 0}},
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
         }) {
        SDL_PushEvent(&event);
    }
    WindowInput port(*window);
    port.Pump();
    EXPECT_TRUE(port.Minimised());

    Input input;
    port.Poll(input);
    EXPECT_TRUE(input.Held(Key::MouseButton));
    EXPECT_EQ(input.mousePosition, Vector2(10, input.screenSize.y - 1));
    port.Poll(input);
    EXPECT_FALSE(input.Held(Key::MouseButton));
    EXPECT_EQ(input.mousePosition.x, 50);
}

class Sound : public testing::Test {
protected:
    static MixerSound Open(const char* driver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        return MixerSound(folder);
    }
    void TearDown() override { SDL_Quit(); }

    static inline const Path folder = HORDE_BUILD_DIR "/streaming/sounds";
    const AudioClip clip{std::filesystem::directory_iterator(folder)->path().stem()};
};

TEST_F(Sound, EachVoiceKeepsAChannelOfItsOwn) {
    MixerSound sound = Open("dummy");
    for (int voice = 0; voice < 20; ++voice) sound.Play(voice, clip, 1, true);
    sound.Play(3, clip, 1, true);
    EXPECT_EQ(Mix_Playing(allChannels), 20);

    sound.Stop(5);
    sound.SetPaused(6, true);
    sound.Play(100, clip, 1, true);
    sound.Stop(5);  // its channel is another's by now
    sound.Play(101, {"missing"}, 1, true);
    EXPECT_EQ(Mix_Playing(allChannels), 20);
    EXPECT_EQ(Mix_Paused(allChannels), 1);
}

TEST_F(Sound, WithoutADeviceNothingPlays) {
    MixerSound sound = Open("none");
    sound.Play(1, clip, 1, true);
    sound.SetPaused(1, true);
    sound.SetMuted(true);
    EXPECT_EQ(Mix_Playing(allChannels), 0);
}

}  // namespace
}  // namespace horde
