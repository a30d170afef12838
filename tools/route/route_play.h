// Playing an act frame by frame from outside the game, for the route finder, the demo
// finder and their replays. The act is entered the way a game starts: from power-on through the
// logo, the intro and the title with Start pressed, so everything the front end leaves
// behind (the title's art list, the counters of a new game) is as in play; then ZoneAct
// names the act, as the act skip sets it, and the level's start sequence runs. From there
// each Route_Frame is one game-loop frame with the given pad held, read by the frame
// routine as the keyboard is: a button held on from the frame before is not newly pressed.
// An attract demo is entered and played as the attract cycle plays it (below). No
// picture is drawn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/level_mode.h"
#include "platform/headless/headless_options.h"

// Where the hero stands after a game-loop frame.
struct RouteState {
    int16_t x, y;
    int16_t x_vel, ground_vel;
    uint8_t routine;
    uint16_t rings;
    uint8_t lives;
    uint32_t score;
};

// Power-on, the front end with Start, then the act's start sequence. Ends the process
// with a message if the front end does not lead into a game.
void Route_EnterAct(uint16_t zone_act);
// One game-loop frame with `keys` held (pad bits).
LevelStep Route_Frame(uint8_t keys);
RouteState Route_State();
// The x_pos that ends the act entered last: as far right as the boundary check lets the
// hero go (LimitRight + 438), except in zone 1 act 3, whose layout is narrower than its
// limits and ends with a wall: there the hero's end is against that wall.
uint16_t Route_EndX();
// The hero stands at the act's end.
bool Route_AtEnd();
// The hero is dying or the level asked for anything but the next frame: a life is lost.
bool Route_Lost(LevelStep step);

// What a replay of a route did.
struct RouteReplay {
    bool reached = false; // the end was reached
    bool lost = false;    // a life was lost first
    uint64_t frames = 0;  // frames played until the end, the loss or the script's end
    RouteState last{};    // after the last frame played
};
// Where the hero stood after one frame of a replay.
struct RoutePoint {
    int16_t x, y;
};
// Plays `steps` from the act's start and stops at the end, at a loss or after the last
// step; with `path`, adds the hero's position after every frame played.
RouteReplay Route_Replay(uint16_t zone_act, const std::vector<HeadlessInputStep>& steps,
                         std::vector<RoutePoint>* path = nullptr);

// The route file of an act: its header, then COUNT KEYS lines.
std::string Route_Format(uint16_t zone_act, const std::vector<HeadlessInputStep>& steps,
                         const RouteReplay& result);
// The route as its script lines: one step per run of equal keys.
std::vector<HeadlessInputStep> Route_Steps(const std::vector<uint8_t>& frames);

// Attract demos. A demo is entered the way the attract cycle starts it: from power-on
// with nothing pressed through the logo, the intro and the title to the title's time-out
// that picks the zone's demo (the demos before it in the cycle play as the game plays
// them, from their compiled streams), then the demo level's start sequence. Its frames
// are then played as the demo's playback plays them: the buttons of a frame count as
// held and as newly pressed, whatever the frame before held. A demo runs 1,796 game-loop
// frames, until its countdown is out, and then 60 frames of fade with the input going on.
constexpr uint32_t kDemoLoopFrames = 1796;
constexpr uint32_t kDemoFadeFrames = 60;
constexpr uint32_t kDemoFrames = kDemoLoopFrames + kDemoFadeFrames;

// The zones the attract cycle plays demos of, in the cycle's order.
constexpr uint8_t kDemoZones[] = {0, 2, 4};

// Power-on, the attract cycle up to the demo of `zone` (0, 2 or 4: act 0 of the zone),
// and its start sequence. Ends the process with a message if the cycle does not lead
// there.
void Route_EnterDemo(uint8_t zone);
// One game-loop frame of the demo with `buttons` pressed. The last of the 1,796 frames
// answers LevelStep::kDemoEnd.
LevelStep Route_DemoFrame(uint8_t buttons);
// After the last game-loop frame: the 60 frames of the fade, `buttons[f]` pressed in
// fade frame f. With `path`, adds the hero's position after every fade frame. True when
// the hero is alive throughout.
bool Route_DemoFade(const uint8_t* buttons, std::vector<RoutePoint>* path = nullptr);

// What a replay of a demo did.
struct DemoReplay {
    bool lost = false;   // the hero died (or the level restarted) before the end
    uint32_t frames = 0; // frames played: kDemoFrames when nothing went wrong
    RouteState last{};   // after the last frame played
};
// Plays the demo of `zone` with `buttons[f]` pressed in frame f (at least kDemoFrames
// of them), its game-loop frames and its fade; with `path`, adds the hero's position
// after every frame played.
DemoReplay Route_ReplayDemo(uint8_t zone, const std::vector<uint8_t>& buttons,
                            std::vector<RoutePoint>* path = nullptr);
// The buttons of the first `frames` frames of a compiled demo stream (button byte,
// duration byte pairs).
std::vector<uint8_t> Route_DemoButtons(const uint8_t* stream, uint32_t frames);
