// The storage folder: atomic replacement, soft failure, limits on what is read.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include "harness/app.h"
#include "platform/offscreen/offscreen_host.h"
#include "platform/sdl/storage.h"

namespace fs = std::filesystem;

namespace {

class StorageTest : public ::testing::Test {
protected:
    std::string dir = harness::temp_dir();
    sdl::Storage store{dir};
    ~StorageTest() override { fs::remove_all(dir); }

    void put(const std::string& name, std::size_t bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << std::string(bytes, 'x');
    }
    // Files in the folder other than the given one (left-over temp files).
    int strays(const std::string& keep) {
        int n = 0;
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
    sdl::Storage deep(dir + "/a/b");
    ASSERT_TRUE(deep.write("config.ini", "x"));
    EXPECT_EQ(deep.read("config.ini"), "x");
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldContent) {
    ASSERT_TRUE(store.write("config.ini", "old"));
    // The disk "fills up" mid-write: files may grow to 64 bytes only.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = store.write("config.ini", std::string(4096, 'n'));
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
    EXPECT_FALSE(fs::exists(fs::path(dir).parent_path() / "escape"));
}

TEST_F(StorageTest, OversizedFileReadsAsNothing) {
    put("big", sdl::storage_max_bytes + 1);
    put("limit", sdl::storage_max_bytes);
    fs::create_directory(dir + "/folder");
    EXPECT_FALSE(store.read("big"));
    EXPECT_EQ(store.read("limit").value_or("").size(), sdl::storage_max_bytes);
    EXPECT_FALSE(store.read("folder"));
}

TEST(OffscreenStorage, OwnTempFolderGoesWithTheHostAGivenOneStays) {
    rt::AssetTable none;
    std::string own;
    {
        offscreen::OffscreenHost host(none, offscreen::phone());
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
    fs::remove_all(given);
}

} // namespace
