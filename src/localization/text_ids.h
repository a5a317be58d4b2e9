#pragma once
// The game's texts by name. The number is the text's id in po/*.po (its
// msgctxt) and must never change: translations are matched by it. Gaps are
// ids the catalogue leaves empty.
enum TextId : int {
    // Menus and pages of the shell.
    txt_back = 0,
    txt_new_game = 1,
    txt_settings = 2,
    txt_yes = 7,
    txt_no = 8,
    txt_teaching = 11,
    txt_rate = 12,
    txt_sound_music = 14,
    txt_language = 15,
    txt_sfx_volume = 16,
    txt_help_translate = 17,
    txt_adjust_colors = 18,
    txt_blue = 19, // the theme's six colours follow in theme order
    txt_yellow = 20,
    txt_orange = 21,
    txt_green = 22,
    txt_purple = 23,
    txt_red = 24,
    txt_chosen = 25,
    txt_language_name = 26, // the language's name in itself
    txt_label_value = 27,   // "%s: %s": how a label and its value are joined

    // Reading aloud: the sound page's row and the spoken question.
    txt_read_aloud = 320,
    txt_on = 321,
    txt_off = 322,
    txt_no_voice = 323,
    txt_spoken_question = 324, // "%d times %d", as a teacher reads a question out

    // The browser page around the game.
    txt_turn_upright = 330, // over a phone held sideways

    // The parental lock's pages.
    txt_password = 100,
    txt_question = 101,
    txt_no_links = 102,
    txt_how_unlock = 104,
    txt_how_delete = 105,
    txt_forget_reinstall = 106, // kept in the catalogue; the pages say 111 or 112 instead
    txt_three_digits = 107,
    txt_enter_game = 108,
    txt_enter_unlock = 109,
    txt_next_start = 110,
    txt_forgot_desktop = 111,
    txt_forgot_browser = 112,
    txt_wait_wrong = 113, // the keypad waits after wrong codes
    txt_not_saved = 345,  // the code could not be stored: the set-up question again

    // The game menu: headings, options, modes and their descriptions.
    txt_game_style = 200,
    txt_choice = 201,
    txt_write = 202,
    txt_difficulty = 203,
    txt_small = 204,
    txt_large = 205,
    txt_game_modes = 206,
    txt_endless = 207,
    txt_duel = 208,
    txt_time_run = 209,
    txt_quiz = 210,
    txt_speed_run = 211,
    txt_practice = 212,
    txt_connecting = 213,
    txt_hard_speed_run = 214,
    txt_start = 215,
    txt_about_endless = 216, // the mode descriptions, in the modes' order
    txt_about_duel = 217,
    txt_about_time_run = 218,
    txt_about_quiz = 219,
    txt_about_speed_run = 220,
    txt_about_practice = 221,
    txt_about_connecting = 222,
    txt_about_hard_speed_run = 223,

    // Play and results.
    txt_continue = 224,
    txt_lost = 225,
    txt_victory = 226,
    txt_points = 227,
    txt_draw = 228,
    txt_seconds = 229,
    txt_finished = 230,
    txt_times_up = 231,
    txt_choose_multiplier = 232,
    txt_correct = 233,
    txt_wrong = 234,

    // Tricky facts: the mode, and the table of the run's facts.
    txt_tricky = 300,
    txt_about_tricky = 301,
    txt_your_table_today = 302, // the grid's title
    txt_your_table = 303,       // the game menu's box that opens it
    txt_fact_known = 304,       // the key to the grid's cells
    txt_fact_slow = 305,
    txt_fact_missed = 306,
    txt_fact_not_asked = 307,
};
