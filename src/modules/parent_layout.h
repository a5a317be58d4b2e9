#pragma once
// Sizes and places of the lock pages' texts and panels. On a phone every text
// is grown to 2 mm capitals: a text too wide for its panel then wraps onto
// more lines and its panel grows taller, and the panels of a column move
// apart into the page's free space in their order, so none covers another.
// Tablets and desktops keep the panels as laid out, moved apart only where
// they would overlap.
#include <string>
#include <vector>

// A text of the page in the panel it sits in (GUI units before GS).
struct LockPlaced {
    std::string text; // as drawn: upper-cased where the panel kind upper-cases
    double width, height;
};

// The same texts fitted: one factor on the panel kind's scale for all of them
// (they belong together), each text with its line breaks and its panel's
// height (before GS).
struct LockFitted {
    double grow = 1;
    std::vector<std::string> texts;
    std::vector<double> heights;
};
// On a phone `shrink` below 1 asks for smaller texts where the page cannot hold
// them at 2 mm (a short screen, a phone held sideways).
LockFitted lock_fit(const std::vector<LockPlaced>& texts, double kind_scale, double shrink = 1);
// The steps of shrinking a page's texts tries, largest first, until its column
// fits: fine ones, so a short screen gives up no more size than it must.
inline constexpr double lock_shrink_steps[] = {1,   0.97, 0.94, 0.91, 0.88, 0.85, 0.82, 0.79, 0.76, 0.73, 0.7,
                                               0.67, 0.64, 0.6, 0.56, 0.52, 0.48, 0.44, 0.4, 0.36, 0.32, 0.28};
// The margin the page's panels keep from the screen's sides, kept at the top and bottom too.
double lock_page_margin();
// The gap kept between two panels of a column (GUI units after GS).
double lock_panel_gap();

// Whether the page is laid out for a phone: a browser on a layer narrower than the design's.
bool lock_in_browser();
// The text scale of the main font at which capitals are 2 mm tall on a phone.
double lock_readable_scale();

// A panel of a column: its centre as laid out and its height (GUI units after GS).
struct LockSlot {
    double y, height;
};
// Moves the slots down, each at least a gap below the one above it and the
// first a margin below the top; returns their centres.
std::vector<double> lock_stack_down(const std::vector<LockSlot>& slots);
// Moves the slots up, each at least a gap above the one below it; the last
// keeps its place.
std::vector<double> lock_stack_up(const std::vector<LockSlot>& slots);
// The height (before GS) of a panel laid out `laid_out` tall that may give up
// height on a short screen: as laid out, or as low as a fingertip's target
// (44 CSS pixels on a phone) where the room left is less.
double lock_tappable_height(double laid_out, double room);
// How far Yes and No stand from the centre: as laid out, or nearer where the
// screen is too narrow for their outer edges to keep the panels' margin.
double lock_answer_offset();
// The keypad's width factor: as laid out, or narrower so its keys keep the
// margin the panels keep from the screen's sides.
double lock_keypad_narrowing();
