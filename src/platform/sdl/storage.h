#pragma once
// A folder of small files written atomically: a reader never sees a torn file,
// and a failed write leaves the old content in place. Writers in several
// processes take turns on an advisory lock of the folder.
#include <functional>
#include <optional>
#include <string>

namespace sdl {

// Largest file read at all; anything bigger reads as nothing.
inline constexpr std::size_t storage_max_bytes = 1024 * 1024;

class Storage {
public:
    using Merge = std::function<std::string(const std::optional<std::string>&)>;

    // dir empty: every read gives nothing and every write fails.
    explicit Storage(std::string dir) : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    // The file's content; nothing if absent, unreadable, too large, badly named
    // or not a regular file (a FIFO, device, socket or folder is never opened
    // for reading). A symbolic link to a regular file is read through.
    std::optional<std::string> read(const std::string& name) const;
    // Replaces the file (temp file, fsync, rename, fsync folder); false on any
    // failure. A replaced file keeps its permission bits; a new file is the
    // owner's alone (0600). A symbolic link is replaced by a regular file (0600):
    // what it pointed to is never written.
    bool write(const std::string& name, const std::string& data) const;
    // Reads the file and writes merge(content) while holding the folder's lock,
    // so no other process's write falls in between.
    bool update(const std::string& name, const Merge& merge) const;
    // When the folder's files last changed (every write renames one into it):
    // two equal answers mean nothing was written in between. 0 without a folder.
    long long changed_at() const;
    // Removes temporary files a killed writer left behind (".NAME.XXXXXX"),
    // waiting for writers still at work; the number removed.
    int remove_leftovers() const;

private:
    bool write_unlocked(const std::string& name, const std::string& data) const;

    std::string dir_;
};

} // namespace sdl
