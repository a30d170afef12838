// Entering an act as a game does and playing it one game-loop frame at a time.
#include "route/route_play.h"

#include <cstdio>
#include <cstdlib>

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
} // namespace

void Route_EnterAct(uint16_t zone_act) {
    GameRam_Clear();
    ActiveHost = {NoPresentCounting, NoQuit, NoShutdown, ReadPad, NoPicture};
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    // The front end's modes as the game runs them; play and the attract demo have no
    // routine here, so the mode loop hands back as soon as one of them is asked for.
    ModeRoutine modes[kGameModeCount];
    for (size_t i = 0; i < kGameModeCount; ++i)
        modes[i] = GameModeTable[i];
    modes[kPlayMode] = nullptr;
    modes[kDemoMode] = nullptr;
    FrontEnd = 0;
    Pad = 0;
    Game_RunModes(modes, kGameModeCount);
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
    return {hero.x_pos(), hero.y_pos(), hero.x_vel, hero.ground_vel, hero.routine, Rings, Lives};
}

bool Route_AtEnd() {
    return uint16_t(ObjectTable[0].x_pos()) >= EndX;
}

bool Route_Lost(LevelStep step) {
    return step != LevelStep::kContinue || ObjectTable[0].routine >= kPlayerRoutineDying;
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
