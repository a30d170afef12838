// The one failure of the content tools: a message that names the file and the place in
// it (pixel, line, entry) where the content is wrong. Tools print it and exit non-zero,
// which stops the build at the first bad source.
#pragma once
#include <stdexcept>
#include <string>

namespace tools {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "file: place: what", or "file: what" when the place is empty.
[[noreturn]] inline void Content_Fail(const std::string& file, const std::string& place,
                                      const std::string& what) {
    throw ContentError(place.empty() ? file + ": " + what : file + ": " + place + ": " + what);
}

} // namespace tools
