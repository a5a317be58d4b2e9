// The box-size table, in layout units: width and height of each kind of game box.
#include "game/core/game_main.h"

namespace {
struct BoxSize {
    double game_main::*width;
    double width_value;
    double game_main::*height;
    double height_value;
};

constexpr BoxSize box_sizes[] = {
    {&game_main::RWW, 2700, &game_main::RHW, 160},    // wide
    {&game_main::RWB, 1300, &game_main::RHB, 420},    // big
    {&game_main::RWS, 1300, &game_main::RHS, 200},    // small
    {&game_main::RWT, 2700, &game_main::RHT, 300},    // text
    {&game_main::RWL, 1300, &game_main::RHL, 500},    // largest
    {&game_main::RWD, 800, &game_main::RHD, 200},     // dial
    {&game_main::RWCH, 800, &game_main::RHCH, 800},   // choose
    {&game_main::RWR, 2600, &game_main::RHR, 400},    // result
    {&game_main::RWE, 250, &game_main::RHE, 250},     // end
    {&game_main::RWDL, 800, &game_main::RHDL, 300},   // dial_large
    {&game_main::RWRL, 2700, &game_main::RHRL, 800},  // result_large
    {&game_main::RWM, 500, &game_main::RHM, 500},     // multiplies
    {&game_main::RWQ, 700, &game_main::RHQ, 300},     // quiz
    {&game_main::RWV, 2700, &game_main::RHV, 800},    // victory
    {&game_main::RWTU, 1100, &game_main::RHTU, 300},  // tutorial
    {&game_main::RWTS, 1100, &game_main::RHTS, 150},  // tutorial_smaller
    {&game_main::RWTD, 300, &game_main::RHTD, 300},   // tutorial_dial
};
} // namespace

void sc_box_sizes(game_main& gm) {
    for (const BoxSize& b : box_sizes) {
        gm.*b.width = b.width_value;
        gm.*b.height = b.height_value;
    }
}
