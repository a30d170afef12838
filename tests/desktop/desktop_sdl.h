// A desktop host opened under SDL's dummy video driver for the length of one test, with
// the events SDL queued at start-up drained.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/desktop_host.h"
#include "platform/sdl/sdl_host.h"

// Starts and stops the host around each test and builds the events a test feeds it. Key and Window
// only fill in an SDL_Event, which a test either hands straight to Desktop_HandleEvent or queues
// with Push for the next System_PollDesktopEvents.
class DesktopSdl : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must precede Desktop_VideoInit, because SDL reads the variable when it starts video and
        // picks a driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Desktop_Configure(Settings_Defaults());
        ASSERT_EQ(Desktop_SystemInit(), 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
        ASSERT_EQ(Desktop_VideoInit(SystemConfig), 0);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
    void TearDown() override { Desktop_Shutdown(); }

    static SDL_Event Key(SDL_Scancode key, uint16_t mod = 0, uint32_t timestamp = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.timestamp = timestamp;
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        event.key.keysym.mod = mod;
        return event;
    }
    static SDL_Event Window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(SdlHost.window);
        return event;
    }
    // SDL copies the event into its queue, so the parameter may die on return; 0 would mean an
    // event filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
};
