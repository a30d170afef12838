// The desktop host's window, events and pad. Start-up failures keep the game's own lines
// on standard output; the pause loop sits inside the event poll at the end of a frame,
// so while the game is paused its frame loop simply does not get to run.
#include "platform/desktop/desktop_host.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/desktop/gamepad.h"
#include "platform/desktop/scaling.h"
#include "platform/host.h"
#include "platform/sdl/sdl_host.h"
#include "vdp/vdp.h"

// One record shared by the event handler, the pause loop, the window title and the pad reading.
// Its settings come from Desktop_Configure and its titles from Desktop_VideoInit.
DesktopState Desktop;

namespace {
// How dark the pause overlay makes the picture: black at this alpha over it.
constexpr Uint8 kPauseDim = 160;
// How long the pause loop waits for an event at a time.
constexpr int kPauseWaitMs = 100;

// Whether SDL_VIDEODRIVER (a comma-separated list) names driver.
bool DriverAskedFor(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked == nullptr) return false;
    std::string_view list = asked;
    const size_t length = std::strlen(driver);
    for (;;) {
        // With no comma left, find gives npos and substr takes the whole rest. For "x11,dummy" the
        // first name is "x11"; four characters are then dropped and "dummy" is compared.
        size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        // The lengths must agree first: SDL_strncasecmp looks at length characters only, so
        // "dummyx" would otherwise match "dummy". It also keeps the comparison inside the view,
        // which has no terminator of its own.
        if (name.size() == length && SDL_strncasecmp(name.data(), driver, length) == 0) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}
} // namespace

void Desktop_Shutdown() {
    // The pads go first, while their SDL handles are still valid; empty places are skipped, so
    // this also works when no pad was ever opened.
    Gamepad_CloseAll();
    System_Shutdown();
}

void Desktop_Configure(const DesktopSettings& settings) {
    // Clearing everything drops the pause flags, an armed Escape and the titles of an earlier run,
    // so this has to come before Desktop_VideoInit fills the titles in.
    Desktop = {};
    Desktop.settings = settings;
}

int Desktop_Run(const SystemConfigRecord& config) {
    // Both start-up steps are handed over as callbacks. Desktop_VideoInit multiplies by the
    // configured scale, which is 0 if Desktop_Configure has not run.
    return System_RunWith(config, Desktop_SystemInit, Desktop_VideoInit);
}

int Desktop_SystemInit() {
    if (System_Init() != 0) return -1;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL_GetCurrentVideoDriver gives null when no video driver is running, hence the test before
    // strcmp.
    if (driver != nullptr &&
        (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) &&
        !DriverAskedFor(driver)) {
        std::printf("System_Init: no display: SDL could only start its %s video driver\n", driver);
        return -1;
    }
    // A failure here is only reported, on standard error, and the result stays 0: Gamepads then
    // holds no pad and Gamepad_Read adds no bits.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "zorvan-desktop: no gamepads: %s\n", SDL_GetError());
    return 0;
}

int Desktop_VideoInit(const SystemConfigRecord& config) {
    const int scale = Desktop.settings.scale;
    // Scale 2 asks for 796x448 with the 398x224 picture.
    WindowShape shape = {vdp::kScreenWidth * scale, vdp::kScreenHeight * scale,
                         SDL_WINDOW_RESIZABLE};
    if (Desktop.settings.fullscreen) shape.flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Only the pointer is kept, so the configured title must outlive the window's use of it. The
    // paused title is a copy, cut to fit its 96 bytes with the terminator.
    Desktop.title = config.window_title;
    std::snprintf(Desktop.paused_title, sizeof(Desktop.paused_title),
                  "%s - paused (P resumes, Escape twice quits)", config.window_title);
    // The window must be open before the next line, which uses SdlHost.window; on failure the VDP
    // registers and ActiveHost are left as they were.
    if (Render_Open(config.window_title, shape) != 0) return -1;
    SDL_SetWindowMinimumSize(SdlHost.window, vdp::kScreenWidth, vdp::kScreenHeight);
    VDP_ResetRegisters(config.raster_callback, config.frame_callback);
    ActiveHost = {Desktop_Present, System_PollDesktopEvents, Desktop_Shutdown, Desktop_ReadPad, nullptr};
    return 0;
}

void Desktop_Show(bool dim) {
    int width = 0, height = 0;
    // The size is asked for on each draw, in the renderer's pixels, so resizing and fullscreen
    // need no handling of their own here.
    SDL_GetRendererOutputSize(SdlHost.renderer, &width, &height);
    const PictureRect place = Scale_Fit(width, height);
    const SDL_Rect target = {place.x, place.y, place.width, place.height};
    SDL_SetRenderDrawColor(SdlHost.renderer, 0, 0, 0, 255);
    // This blackens the borders around the picture, which the copy below does not cover.
    SDL_RenderClear(SdlHost.renderer);
    SDL_RenderCopy(SdlHost.renderer, SdlHost.texture, nullptr, &target);
    // The overlay is blended over the output and leaves the texture alone, so repeated draws do
    // not darken further. At alpha 160 of 255, white 255 comes out as about 95.
    if (dim) {
        SDL_SetRenderDrawBlendMode(SdlHost.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(SdlHost.renderer, 0, 0, 0, kPauseDim);
        SDL_RenderFillRect(SdlHost.renderer, &target);
        ++Desktop.paused_draws;
    }
    SDL_RenderPresent(SdlHost.renderer);
}

void Desktop_Present(const uint32_t* picture) {
    Render_Pace();
    Render_Upload(picture);
    // One upload serves all the presents of a frame. With a count of 0 nothing is shown, yet the
    // texture is new and a pause would draw it.
    for (int i = Render_PresentCount(); i > 0; --i)
        Desktop_Show(false);
}

const char* Desktop_Title() {
    // Unfocused, the window's title is not what the player looks at.
    return Desktop.paused ? Desktop.paused_title : Desktop.title;
}

bool Desktop_Paused() {
    // The two causes are independent: getting the focus back ends only the focus pause, and a
    // pause made by a key stays until a key ends it.
    return Desktop.paused || Desktop.focus_lost;
}

void Desktop_UpdateVsync() {
    // Only a change between zero and positive switches the renderer's sync; going from 1 to 2,
    // say, just stores the new multiple.
    const int32_t multiple = Render_WindowVsyncMultiple();
    // A renderer that cannot switch keeps its present sync, and with it the old choice.
    if ((multiple > 0) != (SdlHost.vsync_multiple > 0) &&
        SDL_RenderSetVSync(SdlHost.renderer, multiple > 0 ? 1 : 0) != 0)
        return;
    SdlHost.vsync_multiple = multiple;
}

void Desktop_ToggleFullscreen() {
    // The state is read from the window rather than remembered. SDL_WINDOW_FULLSCREEN_DESKTOP
    // includes the SDL_WINDOW_FULLSCREEN bit, so this test recognises both kinds.
    const bool fullscreen = (SDL_GetWindowFlags(SdlHost.window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(SdlHost.window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Desktop_UpdateVsync();
}

bool Desktop_HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_KEYDOWN: {
        // Without this a held Escape would confirm its own quit, and a held P would switch the
        // pause on and off.
        if (event.key.repeat != 0) break;
        const SDL_Scancode key = event.key.keysym.scancode;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDL_SCANCODE_ESCAPE) {
            // The unsigned difference survives the tick counter's wrap: from 0xFFFFFF00 to 0x100
            // is 512 ms. A second Escape after 1999 ms quits, while after 2000 ms it counts as a
            // new first one. quit_armed is needed because escape_tick starts at 0, which would
            // make an Escape in the first two seconds look like a second.
            if (Desktop.quit_armed && event.key.timestamp - Desktop.escape_tick < kQuitConfirmMs)
                return true;
            Desktop.quit_armed = true;
            Desktop.escape_tick = event.key.timestamp;
            Desktop.paused = true;
        } else if (key == SDL_SCANCODE_P || key == SDL_SCANCODE_PAUSE) {
            Desktop.paused = !Desktop.paused;
            // Resuming withdraws the first Escape: Escape, P, Escape in quick succession ends
            // paused, not quit.
            Desktop.quit_armed = false;
        } else if (key == SDL_SCANCODE_F11 ||
                   (alt && (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER))) {
            Desktop_ToggleFullscreen();
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Desktop.focus_lost = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Desktop.focus_lost = false;
        // The new display may refresh at another rate.
        if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) Desktop_UpdateVsync();
        break;
    // For an added device, which is a device index; for a removed one it is the joystick instance
    // id. The two must not be mixed.
    case SDL_CONTROLLERDEVICEADDED: Gamepad_Added(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Gamepad_Removed(event.cdevice.which); break;
    default: break;
    }
    return false;
}

namespace {
void ShowTitle() {
    // Compared first, so that the window system is called only when the text really changes.
    if (std::strcmp(SDL_GetWindowTitle(SdlHost.window), Desktop_Title()) != 0)
        SDL_SetWindowTitle(SdlHost.window, Desktop_Title());
}

bool HandlePending(SDL_Event& event) {
    // The caller has already fetched the first event, so it is handled before the queue is polled;
    // event then serves as the buffer for the rest. A quit leaves the remaining events unread.
    do {
        if (Desktop_HandleEvent(event)) return true;
    } while (SDL_PollEvent(&event));
    ShowTitle();
    return false;
}
} // namespace

bool System_PollDesktopEvents() {
    SDL_Event event;
    if (SDL_PollEvent(&event) && HandlePending(event)) return true;
    // The dimmed picture is drawn when the pause starts and again after events (the
    // window was uncovered, resized, switched), not while nothing happens.
    for (bool draw = true; Desktop_Paused();) {
        if (draw) Desktop_Show(true);
        // A timeout gives 0, so the loop comes round without drawing. If P arrives, HandlePending
        // clears paused and the loop ends with no further dimmed draw.
        draw = SDL_WaitEventTimeout(&event, kPauseWaitMs) != 0;
        if (draw && HandlePending(event)) return true;
    }
    return false;
}

uint8_t Desktop_FoldKeys(const DesktopSettings& settings, const uint8_t* key_state, bool alt_held) {
    uint8_t pad = 0;
    for (int button = 0; button < kPadButtons; ++button) {
        for (uint16_t code : settings.keys[button]) {
            // A zero code ends a button's list; codes after it are not looked at.
            if (code == 0) break;
            // Skipping the code rather than leaving the list keeps the button's other keys
            // working: with Space also bound to Start, Alt+Space still gives Start.
            if (alt_held && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))
                continue;
            if (key_state[code] != 0) pad |= PadButtonBits[button];
        }
    }
    return pad;
}

uint8_t Desktop_ReadPad() {
    const bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
    // SDL's key array changes as events are pumped, so the pad is as fresh as the last event poll.
    return Desktop_FoldKeys(Desktop.settings, SDL_GetKeyboardState(nullptr), alt) | Gamepad_Read();
}
