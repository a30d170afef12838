// Files that appear whole or not at all. The bytes go to a temporary file in the
// target's own folder, so that it can take the target's name without a copy, and only
// a complete, closed file is put in place: by a rename, which replaces what was there,
// or by a link, which never replaces an existing file. A failed write leaves neither a
// half file nor the temporary one behind.
//
// One implementation for every program that writes files: the tools' outputs
// (tools/content/output_file.h, also the windowless host's shots and traces) replace
// their targets; zorvan-desktop's settings file is written once and never over a file
// the player may have edited. Header-only, so that the game's hosts and the build
// machine's tools each compile it without linking the other's libraries.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

// A temporary file created beside its target: its descriptor (until the caller hands
// it to a stream or closes it, and sets it to -1) and its name.
struct SafeFile {
    int fd = -1;
    std::string temporary;
};

enum class SafePlace {
    kReplace,      // rename over the target, whatever is there
    kKeepExisting, // link to the target only where nothing is; an existing file stays
};

// Removes the temporary file, closing its descriptor if it is still open. Does nothing
// once the file has been placed.
inline void SafeFile_Discard(SafeFile& file) {
    if (file.fd >= 0) close(file.fd);
    file.fd = -1;
    if (!file.temporary.empty()) unlink(file.temporary.c_str());
    file.temporary.clear();
}

// Creates TARGET.tmp-XXXXXX with the permission bits `mode` (the umask does not apply).
// 0, or the errno of the failure.
inline int SafeFile_Create(const std::string& target, mode_t mode, SafeFile& file) {
    SafeFile_Discard(file);
    std::string name = target + ".tmp-XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return errno;
    if (fchmod(fd, mode) != 0) {
        const int error = errno;
        close(fd);
        unlink(name.c_str());
        return error;
    }
    file.fd = fd;
    file.temporary = name;
    return 0;
}

// Puts the finished temporary file, its descriptor closed, at `target`. With
// kKeepExisting a file already at `target` is kept and counts as success. 0, or the
// errno of the failure; either way the temporary name is gone afterwards.
inline int SafeFile_Place(SafeFile& file, const std::string& target, SafePlace how) {
    int error = 0;
    if (how == SafePlace::kReplace) {
        if (std::rename(file.temporary.c_str(), target.c_str()) == 0)
            file.temporary.clear();
        else
            error = errno;
    } else if (link(file.temporary.c_str(), target.c_str()) != 0 && errno != EEXIST) {
        error = errno;
    }
    SafeFile_Discard(file);
    return error;
}
