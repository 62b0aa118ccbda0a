#pragma once

#include <string>

namespace cardpress {

class Dialogs;
class Settings;
class Shell;

// The example vCards installed in the "Samples" folder beside the program, and the scrambled
// list of their paths kept in the setting "Snapshot".
namespace files {

inline constexpr const char* SnapshotSettingKey = "Snapshot";
// The fixed key the sample list is scrambled with.
inline constexpr const char* SnapshotScrambleKey = "marigold";
inline constexpr char SnapshotSeparator = '|';

// Rows of a list of texts, numbered from 1, that can be appended to; lets the sample routines
// fill the window's file list (or any other list) without knowing widgets.
class RowList {
public:
    virtual ~RowList() = default;
    virtual int rowCount() const = 0;
    virtual std::string rowText(int row) const = 0;
    virtual void appendRow(const std::string& text) = 0;
};

// The program's folder followed by the separator and "Samples".
std::string samplesFolder();

// Stores the scrambled list of the files in the samples folder under "Snapshot" (empty when
// the folder is missing or empty).
void recordSampleFiles(cardpress::Settings& settings, const std::string& folder = samplesFolder());

// Appends each recorded sample that still exists and is not yet listed, then offers to open
// the samples folder.
void addSampleFiles(RowList& list, cardpress::Settings& settings, cardpress::Dialogs& dialogs,
                    cardpress::Shell& shell, const std::string& folder = samplesFolder());

// True when some row has exactly this text (case-sensitive, whole text).
bool listContainsText(const RowList& list, const std::string& text);

// Each byte of the UTF-8 text is shifted by the matching key byte within the codes 1..255, and
// the shifted code is written as the character of that code (U+0001..U+00FF, in UTF-8), so the
// result is valid text for the settings store. Unscrambling gives back the original bytes, so
// paths with any characters round-trip; only the byte 0, which no path holds, does not.
std::string scrambleText(const std::string& text, const std::string& key);
std::string unscrambleText(const std::string& text, const std::string& key);

} // namespace files

} // namespace cardpress
