#include "platform/sdl/storage.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sdl {

namespace {

// Only plain file names: no folder parts, so a name cannot reach outside the folder.
bool valid_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// mkstemp's six replaced characters.
constexpr std::size_t temp_suffix = 6;

bool temp_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// ".NAME.XXXXXX", as write makes them.
bool temp_name(const std::string& f) {
    if (f.size() < 2 + temp_suffix + 1 || f[0] != '.' || f[f.size() - temp_suffix - 1] != '.') return false;
    for (std::size_t i = f.size() - temp_suffix; i < f.size(); ++i)
        if (!temp_char(f[i])) return false;
    return valid_name(f.substr(1, f.size() - temp_suffix - 2));
}

bool write_all(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable.
void sync_dir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool make_dir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return !ec && std::filesystem::is_directory(dir, ec);
}

// An exclusive advisory lock on the folder, held while alive. Another copy of
// the game holds it for one write only, so waiting is short; a lock that is
// never given up (a stuck foreign process) is waited for at most ~2 s.
class FolderLock {
public:
    explicit FolderLock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        for (int tries = 0; tries < 200; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            const timespec pause{0, 10 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_); // closing gives the lock up
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

} // namespace

std::optional<std::string> Storage::read(const std::string& name) const {
    if (dir_.empty() || !valid_name(name)) return std::nullopt;
    const std::string path = dir_ + "/" + name;
    // Looked at before opening: opening a FIFO waits for a writer, a device may act.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Non-blocking too, in case it was swapped for something else in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) <= storage_max_bytes) {
        std::string data;
        char buf[16384];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            if (n == 0) break;
            data.append(buf, static_cast<std::size_t>(n));
            // The file may grow after fstat.
            if (data.size() > storage_max_bytes) {
                ok = false;
                break;
            }
        }
        if (ok) out = std::move(data);
    }
    ::close(fd);
    return out;
}

bool Storage::write(const std::string& name, const std::string& data) const {
    if (dir_.empty() || !valid_name(name) || !make_dir(dir_)) return false;
    const FolderLock lock(dir_);
    return write_unlocked(name, data);
}

bool Storage::update(const std::string& name, const Merge& merge) const {
    if (dir_.empty() || !valid_name(name) || !make_dir(dir_)) return false;
    const FolderLock lock(dir_);
    return write_unlocked(name, merge(read(name)));
}

bool Storage::write_unlocked(const std::string& name, const std::string& data) const {
    const std::string path = dir_ + "/" + name;
    std::string tmpl = dir_ + "/." + name + "." + std::string(temp_suffix, 'X');
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // A file replaced keeps its permissions (a folder two accounts share stays
    // readable to both); a new one, or one replacing a link, stays the owner's alone.
    struct stat old {};
    bool ok = ::lstat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || ::fchmod(fd, old.st_mode & 0777) == 0;
    ok = ok && write_all(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.data(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.data());
        return false;
    }
    sync_dir(dir_);
    return true;
}

long long Storage::changed_at() const {
    struct stat st {};
    if (dir_.empty() || ::stat(dir_.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

int Storage::remove_leftovers() const {
    if (dir_.empty()) return 0;
    DIR* d = ::opendir(dir_.c_str());
    if (!d) return 0;
    const FolderLock lock(dir_);
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string f = e->d_name;
        if (!temp_name(f)) continue;
        const std::string path = dir_ + "/" + f;
        struct stat st {};
        // Only regular files: mkstemp makes nothing else.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

} // namespace sdl
