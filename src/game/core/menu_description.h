#pragma once
// Where the game menu's mode description and Back and Start below it go, and
// the size the description is drawn at. Where it must be read on a phone or
// tablet (a browser, or a narrow Android screen) the description is grown to
// 2 mm capitals and wrapped into as many lines as that takes; its box grows
// down into the page's free space and then into Back and Start, which give
// up height down to a fingertip's target; only then does the text give up
// size. Elsewhere box and buttons stay as laid out and the text shrinks to fit.
#include <string>

struct game_main;

struct MenuDescription {
    std::string text; // with its line breaks
    double scale;
    double y, height;           // the description box: centre and height, layout units
    double end_y, end_height;   // Back and Start
};

// The sizes a text to be read tries where its room runs out, largest first: 3 %
// of its readable size a step, down to a quarter.
inline constexpr double read_shrink_step = 0.03, read_least_shrink = 0.25;

// Whether the game menu is read on a phone or tablet (a browser, or a narrow
// Android screen): there its description grows to be read.
bool menu_read_on_phone();

// A fingertip's height, 44 CSS pixels, in layout units: the least a button gives up to.
double menu_fingertip();

// The box height (layout units, the description box's or more) the description
// `text` needs at `shrink` times its readable size, wrapped as it is drawn.
double menu_description_height(const game_main& gm, const std::string& text, double shrink);

// For the description `text` of a box laid out at `y`, with Back and Start at
// `end_y`, each keeping `margin` layout units from the page's bottom edge.
MenuDescription menu_description(const game_main& gm, const std::string& text, double y, double end_y, double margin);
