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

// For the description `text` of a box laid out at `y`, with Back and Start at
// `end_y`, each keeping `margin` layout units from the page's bottom edge.
MenuDescription menu_description(const game_main& gm, const std::string& text, double y, double end_y, double margin);
