// Output files written safely, for the tools and the windowless host. When the target
// is a regular file or does not exist yet, the output goes to a temporary file beside
// it, which replaces the target only after a complete, checked write (flush, close and
// the stream's error flag), so a failed run leaves the old file untouched and no half
// file behind. A target that exists and is no regular file (/dev/null, a pipe, a
// terminal) is written in place and checked, and is never renamed over or removed.
// A symbolic link is followed: the file it names is replaced, the link stays.
#pragma once
#include <cstdio>
#include <string>

#include "platform/safe_file.h"

namespace tools {

// Whether `path` can be written, without writing it: not a directory, and its folder
// exists and may be written (or, for an existing non-regular target, it may be
// written). Checked before a run starts, so that a bad path fails before any work.
bool Output_Check(const std::string& path, std::string& error);

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An output that was opened but not committed is discarded.
    ~OutputFile() { Discard(); }

    // Opens the output for `path`; false with the reason in error.
    bool Open(const std::string& path, std::string& error);
    std::FILE* Stream() const { return stream_; }
    // Finishes the write and, for a temporary file, renames it onto the target; false
    // with the reason in error (the temporary file is then removed).
    bool Commit(std::string& error);
    // Closes without keeping anything: a temporary file is removed, the target is
    // left as it was.
    void Discard();

  private:
    std::FILE* stream_ = nullptr;
    std::string target_;
    SafeFile temporary_; // without a temporary name: written in place
};

// Writes `bytes` to `path` safely; throws ContentError naming the file on failure.
void Output_Write(const std::string& path, const std::string& bytes);

} // namespace tools
