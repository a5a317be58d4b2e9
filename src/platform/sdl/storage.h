#pragma once
// A folder of small files written atomically: a reader never sees a torn file,
// and a failed write leaves the old content in place.
#include <optional>
#include <string>

namespace sdl {

// Largest file read at all; anything bigger reads as nothing.
inline constexpr std::size_t storage_max_bytes = 1024 * 1024;

class Storage {
public:
    // dir empty: every read gives nothing and every write fails.
    explicit Storage(std::string dir) : dir_(std::move(dir)) {}

    const std::string& dir() const { return dir_; }
    // The file's content; nothing if absent, unreadable, too large or badly named.
    std::optional<std::string> read(const std::string& name) const;
    // Replaces the file (temp file, fsync, rename, fsync folder); false on any failure.
    bool write(const std::string& name, const std::string& data) const;

private:
    std::string dir_;
};

} // namespace sdl
