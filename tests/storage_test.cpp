// The storage folder: atomic replacement, soft failure, limits on what is read,
// files that are no regular files, leftovers of killed writers, two writers.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/app.h"
#include "platform/offscreen/offscreen_host.h"
#include "platform/sdl/storage.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder of its own with a store on it. The order of the two fields
// matters: members are initialised as declared, and the store is built from dir. The destructor
// removes the whole tree, also after a failed assertion.
class StorageTest : public ::testing::Test {
protected:
    std::string dir = harness::temp_dir();
    sdl::Storage store{dir};
    ~StorageTest() override { fs::remove_all(dir); }

    // Goes round the store, so a test can place names and sizes that the store itself would
    // refuse. The temporary stream closes at the end of the statement, so the bytes are on file
    // when put returns.
    void put(const std::string& name, std::size_t bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << std::string(bytes, 'x');
    }
    // Files in the folder other than the given one (left-over temp files).
    int strays(const std::string& keep) {
        int n = 0;
        // The iterator also lists names with a leading dot, so hidden temp files count; each
        // comparison adds 0 or 1.
        for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename() != keep;
        return n;
    }
};

TEST_F(StorageTest, WriteReplacesTheFileAndLeavesNoTempFiles) {
    EXPECT_FALSE(store.read("config.ini"));
    ASSERT_TRUE(store.write("config.ini", "[a]\nb=1\n"));
    ASSERT_TRUE(store.write("config.ini", "[a]\nb=2\n"));
    EXPECT_EQ(store.read("config.ini"), "[a]\nb=2\n");
    EXPECT_EQ(strays("config.ini"), 0);
}

TEST_F(StorageTest, WriteCreatesAMissingFolder) {
    // Neither a nor a/b exists yet, so the write has to make both levels.
    sdl::Storage deep(dir + "/a/b");
    ASSERT_TRUE(deep.write("config.ini", "x"));
    EXPECT_EQ(deep.read("config.ini"), "x");
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldContent) {
    ASSERT_TRUE(store.write("config.ini", "old"));
    // The disk "fills up" mid-write: files may grow to 64 bytes only.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that the store can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit drops. The hard one stays, so an unprivileged process may raise the soft
    // limit again afterwards.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = store.write("config.ini", std::string(4096, 'n'));
    // The limit holds for the whole process, so it is lifted before any check can report or read.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(store.read("config.ini"), "old");
    EXPECT_EQ(strays("config.ini"), 0);
}

TEST_F(StorageTest, UnusableFolderOrNameFailsSoftly) {
    put("file", 3);
    const sdl::Storage through_file(dir + "/file/sub"); // a folder path running through a regular file
    EXPECT_FALSE(through_file.write("config.ini", "x"));
    EXPECT_FALSE(through_file.read("config.ini"));
    const sdl::Storage none{std::string{}}; // no settings folder could be made
    EXPECT_FALSE(none.write("config.ini", "x"));
    EXPECT_FALSE(none.read("config.ini"));
    for (const char* bad : {"", ".", "..", "../escape", "a/b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(store.write(bad, "x"));
        EXPECT_FALSE(store.read(bad));
    }
    // The name ../escape would have landed beside the test folder, where the fixture's clean-up
    // does not reach.
    EXPECT_FALSE(fs::exists(fs::path(dir).parent_path() / "escape"));
}

TEST_F(StorageTest, OversizedFileReadsAsNothing) {
    // The limit is inclusive: one byte more reads as nothing, exactly the limit reads in full.
    put("big", sdl::storage_max_bytes + 1);
    put("limit", sdl::storage_max_bytes);
    fs::create_directory(dir + "/folder");
    EXPECT_FALSE(store.read("big"));
    EXPECT_EQ(store.read("limit").value_or("").size(), sdl::storage_max_bytes);
    EXPECT_FALSE(store.read("folder"));
}

// A name that is not a regular file reads as absent at once (a FIFO would
// block a plain open until some writer came), and a write replaces the name
// itself, never writing into what it was or pointed to.
TEST_F(StorageTest, NonRegularFilesReadAsAbsentAndAreNeverWrittenThrough) {
    // A second folder holds the link targets, so a write that followed a link would show up there.
    const std::string outside = harness::temp_dir();
    ASSERT_EQ(::mkfifo((outside + "/fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sock_path = dir + "/socket";
    // The path has to fit sun_path; snprintf would cut a longer one, and the socket would get
    // another name.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock_path.c_str());
    // Binding alone creates the socket's name in the folder; nobody needs to listen.
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    fs::create_symlink(outside + "/fifo", dir + "/link-to-fifo");
    // This device never reaches an end of file, so a reader that waited for one would not return.
    fs::create_symlink("/dev/zero", dir + "/link-to-device");
    fs::create_symlink(outside + "/missing", dir + "/dangling");
    for (const char* name : {"fifo", "link-to-fifo", "link-to-device", "socket", "dangling"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store.read(name));
        EXPECT_TRUE(store.write(name, "[a]\nb=1\n"));
        EXPECT_EQ(store.read(name), "[a]\nb=1\n");
        // symlink_status looks at the name itself; plain status would accept a link to a regular
        // file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/" + name)));
    }
    EXPECT_TRUE(fs::is_fifo(outside + "/fifo"));
    EXPECT_FALSE(fs::exists(outside + "/missing"));
    ::close(sock);
    fs::remove_all(outside);
}

// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type:
// 0100600 becomes 0600. A missing file gives 0.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A replaced file keeps the permissions it had (a folder two accounts share);
// a new one is the owner's alone, whatever the umask.
TEST_F(StorageTest, AReplacedFileKeepsItsModeANewOneIsTheOwnersAlone) {
    // With a umask of 0 nothing is masked out, so the 0600 below must come from the store's own
    // request.
    const mode_t umask_was = ::umask(0);
    ASSERT_TRUE(store.write("config.ini", "[a]\nb=1\n"));
    EXPECT_EQ(mode_of(dir + "/config.ini"), 0600u);
    // Mode 0400 forbids even the owner to open the file for writing, yet replacing it needs write
    // permission on the folder only.
    for (const mode_t mode : {0664, 0644, 0640, 0600, 0400}) {
        ASSERT_EQ(::chmod((dir + "/config.ini").c_str(), mode), 0);
        ASSERT_TRUE(store.write("config.ini", "[a]\nb=2\n")) << std::oct << mode;
        ASSERT_TRUE(store.update("config.ini", [](const auto& now) { return now.value_or("") + "c=3\n"; }));
        EXPECT_EQ(mode_of(dir + "/config.ini"), mode) << std::oct << mode;
    }
    ::umask(umask_was);
}

TEST_F(StorageTest, ALinkToARegularFileIsReadThroughAndReplacedOnWrite) {
    const std::string outside = harness::temp_dir();
    std::ofstream(outside + "/dotfile") << "[a]\nb=1\n";
    fs::create_symlink(outside + "/dotfile", dir + "/config.ini");
    EXPECT_EQ(store.read("config.ini"), "[a]\nb=1\n");
    ASSERT_TRUE(store.write("config.ini", "[a]\nb=2\n"));
    EXPECT_EQ(store.read("config.ini"), "[a]\nb=2\n");
    EXPECT_FALSE(fs::is_symlink(dir + "/config.ini"));
    EXPECT_EQ(mode_of(dir + "/config.ini"), 0600u) << "the link's target lends no mode";
    std::ifstream in(outside + "/dotfile");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[a]\nb=1\n") << "the linked file is never written";
    fs::remove_all(outside);
}

TEST_F(StorageTest, OnlyTheWritersOwnLeftoversAreRemoved) {
    const char* leftovers[] = {".config.ini.Ab12Zx", ".config.ini.000000", ".other.qwerty"};
    // Near misses that must stay: suffixes of five and eight characters, one with other characters
    // than letters and digits, no leading dot, and an empty name between the dots.
    const char* kept[] = {"config.ini", ".config.ini.short", ".config.ini.toolong7", ".config.ini.ab-cd_",
                          "config.ini.Ab12Zx", "..Ab12Zx", "notes.txt"};
    for (const char* f : leftovers) put(f, 10);
    for (const char* f : kept) put(f, 10);
    // The name fits the pattern, but it is a folder, so it stays and is not among the 3 counted.
    fs::create_directory(dir + "/.folder.Ab12Zx");
    EXPECT_EQ(store.remove_leftovers(), 3);
    for (const char* f : leftovers) EXPECT_FALSE(fs::exists(dir + "/" + f)) << f;
    for (const char* f : kept) EXPECT_TRUE(fs::exists(dir + "/" + f)) << f;
    EXPECT_TRUE(fs::is_directory(dir + "/.folder.Ab12Zx"));

    put(".config.ini.Q1w2E3", 10); // a start-up clears them
    { offscreen::OffscreenHost host(rt::AssetTable{}, offscreen::phone(), dir); }
    // A host leaves a given folder in place when it goes, so the file is missing because start-up
    // cleared it.
    EXPECT_FALSE(fs::exists(dir + "/.config.ini.Q1w2E3"));
}

// Two processes counting in one file through read-merge-write: none of the
// other's updates is lost.
TEST_F(StorageTest, UpdatesOfTwoProcessesAllLand) {
    constexpr int each = 150;
    const auto count_up = [this] {
        for (int i = 0; i < each; ++i)
            if (!store.update("count", [](const std::optional<std::string>& now) {
                    // The new value must come from the content handed in here; a value read before
                    // the call could already be out of date.
                    return std::to_string((now ? std::stoi(*now) : 0) + 1);
                }))
                return false;
        return true;
    };
    ASSERT_TRUE(store.write("count", "0"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors; a normal return would run the fixture's in the child and delete the
    // folder under the parent.
    if (child == 0) ::_exit(count_up() ? 0 : 1);
    EXPECT_TRUE(count_up());
    int status = 0;
    // The child must have ended before the total is read: 150 from each process make 300, and a
    // lost update would leave less.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(store.read("count"), std::to_string(2 * each));
    EXPECT_EQ(strays("count"), 0);
}

TEST(OffscreenStorage, OwnTempFolderGoesWithTheHostAGivenOneStays) {
    rt::AssetTable none;
    std::string own;
    {
        offscreen::OffscreenHost host(none, offscreen::phone());
        // The path is copied out, as it is needed after the host is gone.
        own = host.storage_dir();
        ASSERT_TRUE(host.storage_write("config.ini", "x"));
        EXPECT_EQ(host.storage_read("config.ini"), "x");
    }
    EXPECT_FALSE(fs::exists(own));

    const std::string given = harness::temp_dir();
    {
        offscreen::OffscreenHost host(none, offscreen::phone(), given);
        ASSERT_TRUE(host.storage_write("config.ini", "y"));
    }
    {
        offscreen::OffscreenHost again(none, offscreen::phone(), given);
        EXPECT_EQ(again.storage_read("config.ini"), "y");
    }
    // No host removes a given folder, so the test does.
    fs::remove_all(given);
}

} // namespace
