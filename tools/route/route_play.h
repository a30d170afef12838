// Playing an act frame by frame from outside the game, for the route finder and the
// route replays. The act is entered the way a game starts: from power-on through the
// logo, the intro and the title with Start pressed, so everything the front end leaves
// behind (the title's art list, the counters of a new game) is as in play; then ZoneAct
// names the act, as the act skip sets it, and the level's start sequence runs. From there
// each Route_Frame is one game-loop frame with the given pad held, read by the frame
// routine as the keyboard is: a button held on from the frame before is not newly pressed.
// No picture is drawn.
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
