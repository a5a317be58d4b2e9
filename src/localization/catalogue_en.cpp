/*
 * Fills row 0 of the text table with the English texts, which the other languages fall back on and
 * take their length from. Row 0 has to exist before this runs, since the code reads a cell back
 * from it directly; Kestro_set_default_language creates it first. Ids left out between two calls
 * become empty strings, so looking up id 3 in English gives "".
 */
#include "localization/catalogue.h"

#include <string>

#include "localization/language.h"
#include "shell/global.h"

void Kestro_default_text_language() {
    // Besides storing the English text, each call resets that id to a placeholder in the other
    // registered languages. Running this after translations are filled would therefore wipe them.
    const auto create = Kestro_default_text_language_create;
    // Framework pages: menus, settings, sound, colours
    create(0, "Back");
    create(1, "New Game");
    create(2, "Settings");
    create(7, "Yes");
    create(8, "No");
    create(11, "Teaching");
    create(12, "Rate this app");
    create(14, "Sound & Music");
    create(15, "Language");
    create(16, "SFX Volume");
    create(17, "Help with translation");
    create(18, "Adjust colors");
    // Keep ids 19 to 24 in theme order: the colour page computes the label as txt_blue + i for
    // ColorTheme[i].
    create(19, "Blue");
    create(20, "Yellow");
    create(21, "Orange");
    create(22, "Green");
    create(23, "Purple");
    create(24, "Red");
    create(25, "Choosen");

    // Parental lock
    create(100, "Password");
    create(101, "Do you want to setup parent approval?");
    create(102, "Child cannot be linked anywhere else.");
    create(104, "To unlock the parent mode hit lock icon in menu (Bottom left)");
    // Joined now, while the row is English whatever language is current.
    const std::string english_no = global.TXT[0][8];
    // Needs text 8 stored beforehand. With "No" there, the sentence ends in "hit No"; it is a
    // joined copy, so a later change of text 8 does not reach it.
    create(105, "To delete parent mode repeat previous step and hit " + english_no);
    create(106, "If you will forget your password just uninstall and install game again.");
    create(107, "Password must be 3 digits long");
    create(108, "Insert password to enter the game");
    create(109, "Insert password to unlock parent mode");
    create(110, "Next game start will require your password!");
    // What clears a forgotten code where the game runs: on the desktop, and in a browser.
    create(111, "Forgot the password? Delete the file config.ini in ~/.local/share/times-tables.");
    create(112, "Forgot the password? Clear this site's data in the browser settings.");

    // Game
    create(200, "Game Style");
    create(201, "Choice");
    create(202, "Write");
    create(203, "Difficulty");
    create(204, "Small multiplier");
    create(205, "Large multiplies");
    create(206, "Game modes");
    create(207, "Endless game");
    create(208, "Duel");
    create(209, "Time run");
    create(210, "Quiz");
    create(211, "Speed run");
    create(212, "Practice");
    create(213, "Connecting");
    create(214, "Hard speed run");
    create(215, "Start");
    // Mode descriptions: one sentence a line.
    create(216, "Practise random multiplications. \n Right answer: +1 point, wrong: -1 point. \n Finish it before you get hooked :)");
    // Descriptions run in the order of the mode names, 9 ids further on: 208 is the duel and 217
    // describes it.
    create(217, "Two players race to think faster. \n Right answer: +1 point, wrong: -1 point. \n The player with more points wins.");
    create(218, "Each right answer restarts the clock. \n Right answer: +1 point, wrong: -1 point.");
    create(219, "No right or wrong marks while you play. \n You see them when all rounds are done.");
    create(220, "Finish every round in time or you lose. \n You choose the multiplier. \n Right answer: +1 point, wrong: -1 point.");
    create(221, "Practise your multiplier in mixed order. \n Right answer: +1 point, wrong: -1 point.");
    create(222, "Connect two answers of specific multiple.");
    create(223, "Finish every round in time or you lose. \n The numbers are picked at random. \n Right answer: +1 point, wrong: -1 point.");
    create(224, "Continue");
    create(225, "Lost!");
    create(226, "Victory!");
    create(227, "Number of points");
    create(228, "Draw!");
    create(229, "Seconds");
    create(230, "Finished!");
    create(231, "Time´s up");
    create(232, "Choose multiplier to practice");
    create(233, "Correct");
    create(234, "Wrong");

    // Called last, when the English row is complete; the hook's body is empty.
    Kestro_save_ini_translate();
}
