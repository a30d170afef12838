// Safe output files: see output_file.h.
#include "content/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "content/content_error.h"

namespace tools {
namespace {

// Writes an output through a temporary file, so that a regular target is replaced only once its
// content is complete. Open checks the path and opens the stream, the caller writes to it, and
// Commit flushes, closes and places the file, while Discard drops it. Targets that exist but are
// not regular files, such as devices and pipes, are written directly, and there Discard cannot
// take back what was written.
std::string Folder(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// The file a symbolic link names, or the path itself.
std::string Resolved(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    // The weak form also resolves a link whose target does not exist yet. Using the target's own
    // path means the link survives and the file behind it is replaced.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

} // namespace

bool Output_Check(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "empty file name";
        return false;
    }
    std::string target = Resolved(path);
    struct stat st {};
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = "'" + path + "' is a directory";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            // Written in place, so the target's own permission matters here, not its folder's.
            if (access(target.c_str(), W_OK) != 0) {
                error = "cannot write '" + path + "': " + std::strerror(errno);
                return false;
            }
            return true;
        }
    }
    std::string dir = Folder(target);
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "cannot write '" + path + "': no folder '" + dir + "'";
        return false;
    }
    // Replacing a file changes its folder, so the folder needs write and search permission; the
    // old file's own write permission is not consulted.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

bool OutputFile::Open(const std::string& path, std::string& error) {
    // Reopening abandons any output that was not committed.
    Discard();
    if (!Output_Check(path, error)) return false;
    target_ = Resolved(path);
    struct stat st {};
    bool exists = stat(target_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        stream_ = std::fopen(target_.c_str(), "wb");
        if (!stream_) {
            error = "cannot write '" + path + "': " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // A new file gets the usual permissions; a replaced one keeps the old file's.
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        // umask can be read only by setting it, so it is put back at once. With a mask of 022 the
        // mode becomes 0666 & ~022 = 0644.
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (int e = SafeFile_Create(target_, mode, temporary_); e != 0) {
        error = "cannot write '" + path + "': " + std::strerror(e);
        return false;
    }
    stream_ = fdopen(temporary_.fd, "wb");
    if (!stream_) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        SafeFile_Discard(temporary_);
        return false;
    }
    temporary_.fd = -1; // the stream closes it
    return true;
}

bool OutputFile::Commit(std::string& error) {
    if (!stream_) {
        error = "not open";
        return false;
    }
    // Cleared so that a value of 0 afterwards means no cause was reported; ferror can flag an
    // earlier failed write whose errno is long gone, and the message is then "write failed".
    errno = 0;
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
    int saved = errno;
    // fclose stands first so that it runs even after a failed flush; it can also report a write
    // error of its own.
    ok = std::fclose(stream_) == 0 && ok;
    if (!ok && saved == 0) saved = errno;
    stream_ = nullptr;
    // Placed only after a clean close, so a failed write leaves the old file as it was. An empty
    // temporary name means the target was written directly.
    if (ok && !temporary_.temporary.empty()) {
        saved = SafeFile_Place(temporary_, target_, SafePlace::kReplace);
        ok = saved == 0;
    }
    if (!ok)
        error =
            "cannot write '" + target_ + "': " + (saved ? std::strerror(saved) : "write failed");
    SafeFile_Discard(temporary_);
    return ok;
}

void OutputFile::Discard() {
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    SafeFile_Discard(temporary_);
}

void Output_Write(const std::string& path, const std::string& bytes) {
    OutputFile out;
    std::string error;
    bool ok = out.Open(path, error);
    if (ok && !bytes.empty() &&
        std::fwrite(bytes.data(), 1, bytes.size(), out.Stream()) != bytes.size()) {
        ok = false;
        error = "cannot write '" + path + "': " + std::strerror(errno);
    }
    // Commit is reached only when every byte was accepted, so a short write never replaces a
    // regular file.
    if (ok) ok = out.Commit(error);
    if (!ok) throw ContentError(error);
}

} // namespace tools
