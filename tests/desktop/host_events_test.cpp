// The desktop host's own keys and window events, injected into SDL's queue under the
// dummy video driver: the guarded quit, pause by key and by focus loss (the event poll
// holds the frame and draws the dimmed picture until the pause ends), fullscreen.
#include <gtest/gtest.h>

#include "desktop_sdl.h"
#include "platform/input.h"

namespace {
uint32_t PushLater(uint32_t, void* param) {
    SDL_PushEvent(static_cast<SDL_Event*>(param));
    return 0;
}
} // namespace

using DesktopEvents = DesktopSdl;

TEST_F(DesktopEvents, TwoEscapesWithinTwoSecondsQuit) {
    Push(Key(SDL_SCANCODE_ESCAPE));
    Push(Key(SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(System_PollDesktopEvents());
}

TEST_F(DesktopEvents, ThePausedWindowSaysHowToGoOn) {
    EXPECT_STREQ(Desktop_Title(), "ZORVAN");
    Desktop_HandleEvent(Key(SDL_SCANCODE_ESCAPE, 0, 100));
    EXPECT_STREQ(Desktop_Title(), "ZORVAN - paused (P resumes, Escape twice quits)");
    Desktop_HandleEvent(Key(SDL_SCANCODE_P, 0, 200));
    Desktop_HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_STREQ(Desktop_Title(), "ZORVAN");
}

TEST_F(DesktopEvents, EscapePausesAndOnlyASecondPressInTimeQuits) {
    struct Step {
        SDL_Scancode key;
        uint32_t tick;
        bool quits;
        bool paused_after;
    };
    const Step steps[] = {
        {SDL_SCANCODE_ESCAPE, 1000, false, true}, // pauses, arms the quit
        {SDL_SCANCODE_ESCAPE, 3000, false, true}, // two seconds later: arms again
        {SDL_SCANCODE_P, 3500, false, false},     // resumes and disarms
        {SDL_SCANCODE_ESCAPE, 3600, false, true}, // a first press again
        {SDL_SCANCODE_ESCAPE, 5599, true, true},  // within two seconds: quits
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tick);
        EXPECT_EQ(Desktop_HandleEvent(Key(step.key, 0, step.tick)), step.quits);
        EXPECT_EQ(Desktop_Paused(), step.paused_after);
    }
    // A key held down repeats without pausing or quitting.
    SDL_Event repeat = Key(SDL_SCANCODE_P, 0, 6000);
    repeat.key.repeat = 1;
    EXPECT_FALSE(Desktop_HandleEvent(repeat));
    EXPECT_TRUE(Desktop_Paused());
}

TEST_F(DesktopEvents, PauseHoldsTheFrameAndDimsThePictureUntilItEnds) {
    struct Case {
        const char* name;
        SDL_Event start, end;
    };
    const Case cases[] = {
        {"P, then P", Key(SDL_SCANCODE_P), Key(SDL_SCANCODE_P)},
        {"Pause, then P", Key(SDL_SCANCODE_PAUSE), Key(SDL_SCANCODE_P)},
        {"focus lost, then gained", Window(SDL_WINDOWEVENT_FOCUS_LOST),
         Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event end = c.end;
        Desktop.paused_draws = 0;
        Push(c.start);
        const uint32_t started = SDL_GetTicks();
        SDL_TimerID timer = SDL_AddTimer(300, PushLater, &end);
        ASSERT_NE(timer, 0) << SDL_GetError();
        EXPECT_FALSE(System_PollDesktopEvents());
        // The poll came back only once the ending event had been pushed.
        EXPECT_GE(SDL_GetTicks() - started, 300u);
        EXPECT_GE(Desktop.paused_draws, 1u);
        EXPECT_FALSE(Desktop_Paused());
        EXPECT_STREQ(SDL_GetWindowTitle(SdlHost.window), "ZORVAN");
    }
    // Without a pause the poll returns at once and draws nothing.
    Desktop.paused_draws = 0;
    EXPECT_FALSE(System_PollDesktopEvents());
    EXPECT_EQ(Desktop.paused_draws, 0u);
}

TEST_F(DesktopEvents, F11AndAltEnterSwitchFullscreen) {
    const SDL_Event switches[] = {
        Key(SDL_SCANCODE_F11),
        Key(SDL_SCANCODE_F11),
        Key(SDL_SCANCODE_RETURN, KMOD_LALT),
        Key(SDL_SCANCODE_KP_ENTER, KMOD_RALT),
    };
    bool fullscreen = false;
    for (const SDL_Event& event : switches) {
        Push(event);
        EXPECT_FALSE(System_PollDesktopEvents());
        fullscreen = !fullscreen;
        const uint32_t flags = SDL_GetWindowFlags(SdlHost.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(flags, fullscreen ? uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    }
    // Enter without Alt is the game's Start, not a switch.
    Push(Key(SDL_SCANCODE_RETURN));
    EXPECT_FALSE(System_PollDesktopEvents());
    EXPECT_EQ(SDL_GetWindowFlags(SdlHost.window) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST(DesktopKeys, ConfiguredKeysFoldIntoThePadByte) {
    struct Case {
        const char* name;
        std::vector<SDL_Scancode> held;
        bool alt;
        uint8_t pad;
    };
    const Case cases[] = {
        {"the game's keys",
         {SDL_SCANCODE_RETURN, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_UP,
          SDL_SCANCODE_LEFT},
         false,
         kPadStart | kPadA | kPadB | kPadC | kPadUp | kPadLeft},
        {"Z X C", {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C}, false, kPadA | kPadB | kPadC},
        {"Space", {SDL_SCANCODE_SPACE}, false, kPadStart},
        {"keypad Enter", {SDL_SCANCODE_KP_ENTER}, false, kPadStart},
        {"Alt+Enter is no Start", {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}, true, 0},
        {"Space with Alt", {SDL_SCANCODE_SPACE}, true, kPadStart},
        {"right and down", {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}, false, kPadRight | kPadDown},
        {"host and other keys",
         {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P, SDL_SCANCODE_F11, SDL_SCANCODE_Q},
         false,
         0},
    };
    const DesktopSettings settings = Settings_Defaults();
    for (const Case& c : cases) {
        uint8_t state[SDL_NUM_SCANCODES] = {};
        for (SDL_Scancode key : c.held)
            state[key] = 1;
        EXPECT_EQ(Desktop_FoldKeys(settings, state, c.alt), c.pad) << c.name;
    }
}

TEST_F(DesktopEvents, MovingToAnotherDisplayChoosesThePresentSyncAgain) {
    const int32_t fresh = Render_WindowVsyncMultiple();
    // A choice made for a display at 420 Hz, which the window is no longer on.
    SdlHost.vsync_multiple = 7;
    Push(Window(SDL_WINDOWEVENT_DISPLAY_CHANGED));
    EXPECT_FALSE(System_PollDesktopEvents());
    EXPECT_EQ(SdlHost.vsync_multiple, fresh);
}
