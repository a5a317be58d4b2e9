// Lock-code digests move between hosts: what the browser's Argon2id wrote
// opens on the desktop, and the desktop writes the form the browser reads.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "runtime/digest.h"

namespace {

// Checks lock-code digests in both directions: stored ones must open with their own code and
// refuse two near misses, while a new one must have the exact text layout and differ from the next
// made from the same code.
TEST(Digest, TextsOfEitherHostVerifyHere) {
    const struct {
        const char* by;
        const char* digest;
        const char* code;
    } cases[] = {
        {"browser", "$argon2id$v=19$m=8192,t=2,p=1$QBb2mkbeJwrf7wAEbxZ2dg$NFf+vD6SNJ5cL4xjzpGsLbAMyT4ms7Bbo9u6WStYbAs",
         "042"},
        {"browser", "$argon2id$v=19$m=8192,t=2,p=1$2ERKGbrADvjLEiN796Szjg$uKRUB1M86+zTDVbBNTnMkWuFTYqsZCF5KogW4YaBFv0",
         "907"},
        {"earlier browser build",
         "$argon2id$v=19$m=8192,t=2,p=1$uHqoBAn8HEQLuRSo61O5ag$lhFc7+w/jylaj1q0WI0TNBkZrovgb8EWgB9AB7OP5y4", "042"},
        {"desktop", "$argon2id$v=19$m=8192,t=2,p=1$0Cap/NKdpuYe3VYGnANaIg$silRujahyuA8Hb0aHtNBVHl31wbfnOxIwQerwT1q1jk",
         "042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.by) + " " + c.code);
        EXPECT_TRUE(rt::digest_verify(c.digest, c.code));
        std::string other = c.code;
        // Moves the last digit up by one, 042 to 043 and 907 to 908; a 9 becomes 0, so the wrong
        // code keeps three digits.
        other[2] = other[2] == '9' ? '0' : static_cast<char>(other[2] + 1);
        EXPECT_FALSE(rt::digest_verify(c.digest, other));
        // Without its first digit 042 is 42, the same number, so this fails if codes are compared
        // by value.
        EXPECT_FALSE(rt::digest_verify(c.digest, std::string(c.code).substr(1)));
    }
}

TEST(Digest, DesktopWritesTheFormAndCostsTheBrowserReads) {
    rt::digest_prepare();
    const std::string d = rt::digest_create("042");
    // Unpadded base64 writes a 16-byte salt as 22 characters and a 32-byte hash as 43.
    EXPECT_TRUE(std::regex_match(d, std::regex(R"(\$argon2id\$v=19\$m=8192,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})")))
        << d;
    EXPECT_NE(d, rt::digest_create("042")) << "each digest has its own salt";
}

} // namespace
