#pragma once
// The parts of the single-player game screen that the endless game, the time
// run, the speed runs and practice share: top bar, question box, seconds line
// and result overlay. Positions follow the view (XX = half its width).
#include <string>

#include "runtime/assets.h"

struct game_main;

// Round icon and counter, points icon and score (unless left out), the end
// button; true when the end button was tapped.
bool sc_single_top_bar(game_main& gm, const std::string& counter, rt::FontId font, double text_scale,
                       bool with_score = true);
// An end button (kind `end`, Color4) with its "=" turned to read as two bars,
// centred at (x, y) in scene units; true when tapped.
bool sc_end_button(game_main& gm, double x, double y, double size = 1); // size: a share of the full size
// The question box with "a x b= answer" at `text_scale` times the base text scale.
void sc_question_box(game_main& gm, double text_scale);
// Centre of the question box in scene units.
double sc_question_box_y();
// The remaining whole seconds of a countdown in frames, below the question box.
void sc_seconds_line(game_main& gm, int frames);
// The result overlay of `Win` 1 (finished, with the points) or 2 (time is up).
void sc_result_overlay(game_main& gm);
// The screen of a course against a countdown (time run, speed runs): the
// countdown steps until it has passed 0, then the course is lost; top bar,
// seconds line, question box at `question_scale`, answer area or overlay.
void sc_countdown_course(game_main& gm, int& countdown, double question_scale);
