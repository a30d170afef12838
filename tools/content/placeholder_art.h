// Stand-in patterns for art that has not been drawn yet: the stream still holds its
// exact pattern count and decodes like real art, and each pattern is recognisable on
// screen (a frame in the stream's own colour, its number in binary inside), so a
// missing picture is easy to spot and to place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/patterns.h"

namespace tools {

// `count` patterns; the colours follow from `seed` (a stream's name gives a stable seed).
std::vector<Pattern> Placeholder_Patterns(size_t count, const std::string& seed);

} // namespace tools
