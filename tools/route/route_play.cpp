// Entering an act as a game does and playing it one game-loop frame at a time.
#include "route/route_play.h"

#include <cstdio>
#include <cstdlib>

#include "content/demo_script.h"
#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/player/player.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/mode_table.h"
#include "platform/system_config.h"
#include "vdp/vdp.h"

namespace {
constexpr uint8_t kPlayMode = 3;
constexpr uint8_t kDemoMode = 2;

uint8_t Pad;       // what the pad read sees in the frame being built
uint32_t FrontEnd; // frames presented while passing the front end
uint16_t EndX;     // the x_pos that ends the act entered last

// Demo input: after the frame routine's pad read, everything held counts as pressed.
bool DemoInput;
// During the fade: the buttons of each fade frame, the frame being built, and whether
// the hero was seen dying.
const uint8_t* FadeButtons;
uint32_t FadeFrame;
bool FadeLost;
std::vector<RoutePoint>* FadePath;
// The attract cycle is followed until the title starts this demo.
uint16_t WantedDemo;
bool DemoReached;
// A game mode without a routine: the mode loop hands back at once.
constexpr uint8_t kNoRoutine = 0x7F;

// Zone 1 act 3 is narrower than its limits: its last layout column is a wall, and the act
// ends with the hero against that wall's face, its centre this far left of it.
constexpr uint16_t kWallEndAct = 0x0103;
constexpr int kWallGap = 11;

// The left face of the act's last layout column (the last drawn cell of row 0), less the
// hero's half width: where the hero stops against the wall there.
uint16_t WallEndX() {
    constexpr int kChunkPx = 256;
    int last = kLayoutBgColumn - 1;
    while (last > 0 && LevelLayout[last] == 0)
        --last;
    return uint16_t(last * kChunkPx - kWallGap);
}

void NoPresent(const uint32_t*) {}
bool NoQuit() {
    return false;
}
void NoShutdown() {}
uint8_t ReadPad() {
    return Pad;
}
bool NoPicture() {
    return false;
}
// Start goes down every other frame on the logo, the intro and the title, so that each
// press is new wherever the front end looks for one.
void CountFrontEndFrame() {
    Pad = (++FrontEnd & 1) ? kPadStart : 0;
}
void NoPresentCounting(const uint32_t*) {
    CountFrontEndFrame();
}

bool HeroDying() {
    return ObjectTable[0].routine >= kPlayerRoutineDying;
}

// Runs after the frame routine has read the pad and before the game logic of the frame:
// where the demo playback puts its buttons into both pad bytes. In the fade it also sets
// up the next frame's pad and looks at what the frame before left.
void DemoPresent(const uint32_t*) {
    if (!DemoInput) return;
    PadPressed = PadHeld;
    if (FadeButtons == nullptr) return;
    if (FadeFrame > 0) {
        FadeLost = FadeLost || HeroDying();
        if (FadePath != nullptr)
            FadePath->push_back({ObjectTable[0].x_pos(), ObjectTable[0].y_pos()});
    }
    ++FadeFrame;
    Pad = FadeButtons[FadeFrame < kDemoFadeFrames ? FadeFrame : kDemoFadeFrames - 1];
}

// The attract demo's mode routine while the cycle is followed: the demo wanted stops
// the mode loop as soon as the title has picked it; any other plays as in the game.
void DemoOrStop() {
    if (ZoneAct == WantedDemo) {
        DemoReached = true;
        GameMode = kNoRoutine;
        return;
    }
    Level_Main();
}

// Power-on, then the game's modes from the logo on, as the game runs them, with the
// host's `present` and `demo` as the attract demo's routine; play has none. Returns when
// the mode loop reaches a mode without a routine.
void RunFrontEnd(void (*present)(const uint32_t*), ModeRoutine demo) {
    GameRam_Clear();
    ActiveHost = {present, NoQuit, NoShutdown, ReadPad, NoPicture};
    DemoInput = false;
    FadeButtons = nullptr;
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    ModeRoutine modes[kGameModeCount];
    for (size_t i = 0; i < kGameModeCount; ++i)
        modes[i] = GameModeTable[i];
    modes[kPlayMode] = nullptr;
    modes[kDemoMode] = demo;
    Pad = 0;
    Game_RunModes(modes, kGameModeCount);
}
} // namespace

void Route_EnterAct(uint16_t zone_act) {
    FrontEnd = 0;
    // Play and the attract demo have no routine here, so the mode loop hands back as
    // soon as one of them is asked for.
    RunFrontEnd(NoPresentCounting, nullptr);
    if ((GameMode & 0x7F) != kPlayMode) {
        std::fprintf(stderr, "route: the front end led to game mode %u, not to play\n",
                     unsigned(GameMode));
        std::exit(1);
    }
    ActiveHost.present = NoPresent;
    Pad = 0;
    ZoneAct = zone_act;
    Level_StartSequence();
    EndX = zone_act == kWallEndAct ? WallEndX() : uint16_t(LimitRight + 438);
}

uint16_t Route_EndX() {
    return EndX;
}

LevelStep Route_Frame(uint8_t keys) {
    Pad = keys;
    return Level_GameFrame();
}

RouteState Route_State() {
    const ObjectSlot& hero = ObjectTable[0];
    return {hero.x_pos(), hero.y_pos(), hero.x_vel, hero.ground_vel,
            hero.routine, Rings,        Lives,      Score};
}

bool Route_AtEnd() {
    return uint16_t(ObjectTable[0].x_pos()) >= EndX;
}

bool Route_Lost(LevelStep step) {
    return step != LevelStep::kContinue || HeroDying();
}

RouteReplay Route_Replay(uint16_t zone_act, const std::vector<HeadlessInputStep>& steps,
                         std::vector<RoutePoint>* path) {
    Route_EnterAct(zone_act);
    RouteReplay result;
    for (const HeadlessInputStep& step : steps)
        for (uint64_t i = 0; i < step.count; ++i) {
            const LevelStep next = Route_Frame(step.keys);
            ++result.frames;
            result.last = Route_State();
            if (path != nullptr) path->push_back({result.last.x, result.last.y});
            if (Route_Lost(next)) {
                result.lost = true;
                return result;
            }
            if (Route_AtEnd()) {
                result.reached = true;
                return result;
            }
        }
    return result;
}

std::vector<HeadlessInputStep> Route_Steps(const std::vector<uint8_t>& frames) {
    std::vector<HeadlessInputStep> steps;
    for (uint8_t keys : frames) {
        if (!steps.empty() && steps.back().keys == keys)
            ++steps.back().count;
        else
            steps.push_back({1, keys});
    }
    return steps;
}

std::string Route_Format(uint16_t zone_act, const std::vector<HeadlessInputStep>& steps,
                         const RouteReplay& result) {
    char header[512];
    std::snprintf(header, sizeof header,
                  "# A route through zone %u act %u, found by zorvan-route: play input, one\n"
                  "# game-loop frame per count from the end of the act's start sequence.\n"
                  "# frames %llu, rings %u, end at x %d y %d\n",
                  unsigned(zone_act >> 8), unsigned(zone_act & 0xFF),
                  static_cast<unsigned long long>(result.frames), unsigned(result.last.rings),
                  int(result.last.x), int(result.last.y));
    std::string text = header;
    for (const HeadlessInputStep& step : steps)
        text += std::to_string(step.count) + " " + Headless_KeysText(step.keys) + "\n";
    return text;
}

void Route_EnterDemo(uint8_t zone) {
    WantedDemo = uint16_t(zone << 8);
    DemoReached = false;
    RunFrontEnd(DemoPresent, DemoOrStop);
    if (!DemoReached) {
        std::fprintf(stderr,
                     "route: the attract cycle led to game mode %u, not to the demo of zone %u\n",
                     unsigned(GameMode), unsigned(zone));
        std::exit(1);
    }
    // Where the mode loop would have called the demo's routine.
    GameMode = kDemoMode;
    Level_StartSequence();
    // The demo's buttons come through the pad from here on, so the playback of the
    // compiled stream stands aside; nothing else in the game looks at DemoMode.
    DemoMode = 0;
    DemoInput = true;
}

LevelStep Route_DemoFrame(uint8_t buttons) {
    Pad = buttons;
    return Level_GameFrame();
}

bool Route_DemoFade(const uint8_t* buttons, std::vector<RoutePoint>* path) {
    FadeButtons = buttons;
    FadeFrame = 0;
    FadeLost = false;
    FadePath = path;
    Pad = buttons[0];
    Level_DemoEnd();
    FadeLost = FadeLost || HeroDying();
    if (path != nullptr) path->push_back({ObjectTable[0].x_pos(), ObjectTable[0].y_pos()});
    FadeButtons = nullptr;
    FadePath = nullptr;
    return !FadeLost;
}

DemoReplay Route_ReplayDemo(uint8_t zone, const std::vector<uint8_t>& buttons,
                            std::vector<RoutePoint>* path) {
    Route_EnterDemo(zone);
    DemoReplay result;
    for (uint32_t f = 0; f < kDemoLoopFrames; ++f) {
        const LevelStep step = Route_DemoFrame(buttons[f]);
        ++result.frames;
        result.last = Route_State();
        if (path != nullptr) path->push_back({result.last.x, result.last.y});
        const LevelStep expected =
            f + 1 < kDemoLoopFrames ? LevelStep::kContinue : LevelStep::kDemoEnd;
        if (step != expected || HeroDying()) {
            result.lost = true;
            return result;
        }
    }
    result.lost = !Route_DemoFade(&buttons[kDemoLoopFrames], path);
    result.frames += kDemoFadeFrames;
    result.last = Route_State();
    return result;
}

std::vector<uint8_t> Route_DemoButtons(const uint8_t* stream, uint32_t frames) {
    std::vector<uint8_t> buttons;
    for (size_t entry = 0; buttons.size() < frames; ++entry)
        buttons.insert(buttons.end(), tools::Demo_EntryFrames(entry, stream[2 * entry + 1]),
                       stream[2 * entry]);
    buttons.resize(frames);
    return buttons;
}
