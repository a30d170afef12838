// Sprites from a sprite sheet: an indexed PNG and a JSON frame list become the object's
// sprite mappings (a big-endian offset per frame, then per frame a piece count and
// 5-byte pieces: top offset, size, big-endian pattern word, left offset), its patterns
// (the pieces' cells, column by column, identical pieces sharing patterns), its
// animation scripts (a big-endian offset per animation, then scripts: a duration byte
// and step bytes) and, for a sprite whose patterns are loaded frame by frame, its
// pattern cues (per frame a big-endian offset, then a count and big-endian words of
// (patterns - 1) << 12 | first pattern).
//
// The JSON, paths relative to it:
// {
//   "sheet": "crab.png", "line": 0, "priority": false,
//   "grid": { "cell": [32, 32], "origin": [16, 16], "count": 6 },   frames from a grid
//   "frames": [ { "rect": [x, y, w, h], "origin": [ox, oy] }, { "empty": true } ],
//   "animations": [ { "duration": 7, "steps": [0, 1, "2x", "loop"] }, null ]
// }
// The origin is the object's position within the frame. Step strings: "N", "Nx", "Ny",
// "Nxy" (mirrored frames), "loop", "back N", "goto A", "routine", "routine2 reset",
// "routine2 next". The sheet is required, and keys other than these are refused. A script ends with
// a command; "back N" lands on a frame step of its own script, N counted in bytes; "loop" needs a
// frame step first; "goto A" names a listed animation. A null animation is the same script as
// animation 0. For the player
// ("frame_cues": true, at most 128 frames), steps are whole frame numbers and a
// duration may be "walk", "roll" or "push".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/patterns.h"
#include "content/source_json.h"

namespace tools {

struct SpriteOutput {
    std::vector<uint8_t> mappings;
    std::vector<Pattern> patterns;
    std::vector<uint8_t> animations; // empty when the JSON has none
    std::vector<uint8_t> cues;       // only with "frame_cues"
    size_t frame_count = 0;
};

// `read` collects the files read (for depfiles).
SpriteOutput Sprite_Build(const std::string& json_file, std::vector<std::string>* read);

// The animation table from the "animations" list; `frame_count` bounds the frame steps.
std::vector<uint8_t> Anim_Build(const JsonAt& animations, size_t frame_count, bool player);

} // namespace tools
