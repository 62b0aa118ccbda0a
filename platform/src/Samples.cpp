/*
 * Keeps a scrambled list of the sample files found beside the program and adds them to a row list
 * on request. recordSampleFiles joins the full paths of the files in the samples folder with
 * SnapshotSeparator, scrambles the result with SnapshotScrambleKey and writes it to the settings.
 * addSampleFiles reads that setting back, unscrambles and splits it, appends each listed file that
 * still exists and is not already a row, then offers to open the folder. scrambleText and
 * unscrambleText shift each character code by the matching key character in opposite directions,
 * wrapping within 1..255.
 */
#include "platform/Samples.h"

#include "core/Utf8.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <string>
#include <vector>

namespace cardpress {

namespace files {

namespace {

constexpr const char* OpenSamplesQuestion =
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?";

// Scrambled codes stay within 1..255, the range of one 8-bit character.
constexpr int HighestCode = 255;

// The character codes of a scrambled text. Characters above 255 become "?", as a conversion to
// an 8-bit code page would have it; a byte that is not part of valid UTF-8 counts as its own code.
std::vector<int> characterCodes(const std::string& text) {
    std::vector<int> codes;
    codes.reserve(text.size());
    // Each step consumes one whole UTF-8 sequence, so the index lands on the first byte of the
    // next character.
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Character character = utf8::next(text, i);
        codes.push_back(character.code > HighestCode ? '?' : static_cast<int>(character.code));
        i += character.length;
    }
    return codes;
}

// Key characters repeat in turn: with a 3-character key, position 4 uses key[1]. The key must not
// be empty; both callers return early on an empty key.
int keyCode(const std::string& key, std::size_t position) {
    return static_cast<unsigned char>(key[position % key.size()]);
}

// An empty text yields no parts rather than one empty part, and a trailing separator yields an
// empty last part.
std::vector<std::string> splitAtSeparator(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find(SnapshotSeparator, start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return parts;
}

} // namespace

std::string samplesFolder() {
    return programFolder() + NativeSeparator + "Samples";
}

void recordSampleFiles(cardpress::Settings& settings, const std::string& folder) {
    std::string joined;
    // A missing folder is no error: the list stays empty and is looked for again next start.
    if (folderExists(folder)) {
        for (const std::string& name : listFiles(folder, "*.*")) {
            joined += withTrailingSeparator(folder) + name;
            joined += SnapshotSeparator;
        }
    }
    // Drops the separator after the last path; an empty folder leaves an empty string, which
    // scrambles to itself.
    if (!joined.empty())
        joined.pop_back();
    settings.write(SnapshotSettingKey, scrambleText(joined, SnapshotScrambleKey));
}

void addSampleFiles(RowList& list, cardpress::Settings& settings, cardpress::Dialogs& dialogs,
                    cardpress::Shell& shell, const std::string& folder) {
    const std::string plain =
        unscrambleText(settings.read(SnapshotSettingKey, ""), SnapshotScrambleKey);
    for (const std::string& path : splitAtSeparator(plain)) {
        // Files removed since the list was recorded, and paths already in the list, are skipped.
        if (isFilePresent(path) && !listContainsText(list, path))
            list.appendRow(path);
    }
    const cardpress::MsgAnswer answer = dialogs.messageBox(
        OpenSamplesQuestion, cardpress::MsgButtons::YesNo, cardpress::MsgIcon::None);
    if (answer == cardpress::MsgAnswer::Yes)
        shell.open(withTrailingSeparator(folder));
}

bool listContainsText(const RowList& list, const std::string& text) {
    bool found = false;
    const int count = list.rowCount();
    for (int row = 1; row <= count; ++row) {
        if (list.rowText(row) == text)
            found = true;
    }
    return found;
}

std::string scrambleText(const std::string& text, const std::string& key) {
    std::string result;
    if (key.empty())
        return text;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        cardpress::pumpEvents();
        // Example: byte 65 with key code 200 gives 265, which wraps to 10; unscrambling gives 10 -
        // 200 = -190, which wraps back to 65.
        int code = static_cast<unsigned char>(text[i]) + keyCode(key, i);
        if (code > HighestCode)
            code -= HighestCode;
        utf8::append(result, code);
    }
    return result;
}

std::string unscrambleText(const std::string& text, const std::string& key) {
    if (key.empty())
        return text;
    const std::vector<int> codes = characterCodes(text);
    std::string result;
    result.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        cardpress::pumpEvents();
        int code = codes[i] - keyCode(key, i);
        if (code < 1)
            code += HighestCode;
        result += static_cast<char>(code);
    }
    return result;
}

} // namespace files

} // namespace cardpress
