#pragma once
// The INI settings store: open a named file of the application's storage, read
// and write numbers and texts, delete a section, close. A file that cannot be
// parsed, is binary or too large reads as empty, so every read gives its
// default; a key given twice reads as its last value. Closing writes the
// changes back atomically, merged into the file as it then is, so another
// running game's changes survive. Where the host asks
// for it, a burst of changes (a slider drag) is written once, a few frames
// after it ends; a later ini_open already sees it.
#include <string>

namespace rt {

// Opens (reads) the named file; a missing or broken file counts as empty.
void ini_open(const std::string& name);
// A number, or the default when the key is missing or not a number.
double ini_read_real(const std::string& section, const std::string& key, double def);
// A text, or the default when the key is missing.
std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def);
// Stores a number (written in its shortest exact form, so 0.3 reads "0.3").
void ini_write_real(const std::string& section, const std::string& key, double value);
// Stores a text.
void ini_write_string(const std::string& section, const std::string& key, const std::string& value);
// Removes a whole section.
void ini_section_delete(const std::string& section);
// Closes the file, writing or queueing its changes; false if the write failed
// (or, while queued, the last write did).
bool ini_close();
// Writes queued changes now (the hosts call it when the game ends); false if that failed.
bool ini_flush();

// Largest settings file that is read at all; larger ones count as broken.
inline constexpr std::size_t ini_max_bytes = 64 * 1024;
// Queued changes are written once no change came for this many frames ...
inline constexpr long ini_quiet_frames = 6;
// ... or once the oldest has waited this long, so a long drag is saved as it goes.
inline constexpr long ini_longest_wait_frames = 30;

} // namespace rt
