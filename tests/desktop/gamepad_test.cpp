// Gamepads through SDL's virtual joystick: plugged in while the game runs, its buttons,
// d-pad and left stick (with its dead zone) as pad bits beside the keyboard, and nothing
// left held once it is pulled out.
#include <gtest/gtest.h>

#include "desktop_sdl.h"
#include "platform/desktop/gamepad.h"
#include "platform/input.h"

// The dummy driver's window never gets the keyboard focus, and SDL drops the pad input
// of a program without focus unless told otherwise.
class DesktopGamepad : public DesktopSdl {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        DesktopSdl::SetUp();
    }
};

TEST_F(DesktopGamepad, ButtonsDpadAndStickAreThePad) {
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_FALSE(System_PollDesktopEvents()); // the device-added event opens it
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();

    struct Case {
        const char* name;
        int button; // SDL_CONTROLLER_BUTTON_*, or -1
        int axis;   // SDL_CONTROLLER_AXIS_*, or -1
        int16_t value;
        uint8_t pad;
    };
    const Case cases[] = {
        {"south", SDL_CONTROLLER_BUTTON_A, -1, 0, kPadA},
        {"east", SDL_CONTROLLER_BUTTON_B, -1, 0, kPadB},
        {"west", SDL_CONTROLLER_BUTTON_X, -1, 0, kPadC},
        {"north", SDL_CONTROLLER_BUTTON_Y, -1, 0, 0},
        {"start", SDL_CONTROLLER_BUTTON_START, -1, 0, kPadStart},
        {"back", SDL_CONTROLLER_BUTTON_BACK, -1, 0, 0},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, kPadUp},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, kPadDown},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, kPadLeft},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, kPadRight},
        {"stick a third left", -1, SDL_CONTROLLER_AXIS_LEFTX, -kStickDeadZone, 0},
        {"stick past a third left", -1, SDL_CONTROLLER_AXIS_LEFTX, -kStickDeadZone - 1, kPadLeft},
        {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 32767, kPadRight},
        {"stick a third right", -1, SDL_CONTROLLER_AXIS_LEFTX, kStickDeadZone, 0},
        {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -32768, kPadUp},
        {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, kStickDeadZone + 1, kPadDown},
        {"right stick", -1, SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button >= 0) SDL_JoystickSetVirtualButton(stick, c.button, SDL_PRESSED);
        if (c.axis >= 0) SDL_JoystickSetVirtualAxis(stick, c.axis, c.value);
        EXPECT_FALSE(System_PollDesktopEvents());
        EXPECT_EQ(Desktop_ReadPad(), c.pad);
        if (c.button >= 0) SDL_JoystickSetVirtualButton(stick, c.button, SDL_RELEASED);
        if (c.axis >= 0) SDL_JoystickSetVirtualAxis(stick, c.axis, 0);
        EXPECT_FALSE(System_PollDesktopEvents());
        EXPECT_EQ(Desktop_ReadPad(), 0);
    }

    // Pulled out with a button held: nothing stays pressed.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_FALSE(System_PollDesktopEvents());
    EXPECT_EQ(Desktop_ReadPad(), kPadA);
    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    EXPECT_FALSE(System_PollDesktopEvents());
    EXPECT_EQ(Desktop_ReadPad(), 0);
}
