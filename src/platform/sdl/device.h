#pragma once
// What the desktop reports about itself: language and network connectivity.
#include <cstdint>
#include <string>

namespace sdl {

// The first preferred locale's language as two lower-case letters; "en" if none.
std::string preferred_language();

// Whether any interface other than loopback is up; read from the OS at most once a second.
class Connectivity {
public:
    bool connected();

private:
    bool value_ = false;
    uint64_t checked_ms_ = 0;
    bool ever_ = false;
};

} // namespace sdl
