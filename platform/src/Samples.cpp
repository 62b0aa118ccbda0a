#include "platform/Samples.h"

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Main.h"
#include "platform/Settings.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace cardpress {

namespace Main {

namespace {

constexpr const char* OpenSamplesQuestion =
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?";

// Scrambled codes stay within 1..255, the range of one 8-bit character.
constexpr int HighestCode = 255;

void appendCodeAsCharacter(std::string& out, int code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The character codes of a scrambled text. Characters above 255 become "?", as a conversion to
// an 8-bit code page would have it; a byte that is not part of valid UTF-8 counts as its own code.
std::vector<int> characterCodes(const std::string& text) {
    std::vector<int> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        int code = lead;
        if (lead >= 0xC0 && lead < 0xF8) {
            length = lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
            code = lead & (0x3F >> (length - 1));
            bool valid = i + length <= text.size();
            for (int k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                valid = (next & 0xC0) == 0x80;
                code = (code << 6) | (next & 0x3F);
            }
            if (!valid) {
                length = 1;
                code = lead;
            } else if (code > HighestCode) {
                code = '?';
            }
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return codes;
}

int keyCode(const std::string& key, std::size_t position) {
    return static_cast<unsigned char>(key[position % key.size()]);
}

std::string programFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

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

std::string SamplesFolder() {
    return programFolder() + NativeSeparator + "Samples";
}

void RecordSampleFiles(cardpress::Settings& settings, const std::string& samplesFolder) {
    std::string joined;
    // A missing folder is no error: the list stays empty and is looked for again next start.
    if (FolderExists(samplesFolder)) {
        for (const std::string& name : ListFiles(samplesFolder, "*.*")) {
            joined += withTrailingSeparator(samplesFolder) + name;
            joined += SnapshotSeparator;
        }
    }
    if (!joined.empty())
        joined.pop_back();
    settings.write(SnapshotSettingKey, ScrambleText(joined, SnapshotScrambleKey));
}

void AddSampleFiles(RowList& list, cardpress::Settings& settings, cardpress::Dialogs& dialogs,
                    cardpress::Shell& shell, const std::string& samplesFolder) {
    const std::string plain =
        UnscrambleText(settings.read(SnapshotSettingKey, ""), SnapshotScrambleKey);
    for (const std::string& path : splitAtSeparator(plain)) {
        if (IsFilePresent(path) && !ListContainsText(list, path))
            list.appendRow(path);
    }
    const cardpress::MsgAnswer answer = dialogs.messageBox(
        OpenSamplesQuestion, cardpress::MsgButtons::YesNo, cardpress::MsgIcon::None);
    if (answer == cardpress::MsgAnswer::Yes)
        shell.open(withTrailingSeparator(samplesFolder));
}

bool ListContainsText(const RowList& list, const std::string& text) {
    bool found = false;
    const int count = list.rowCount();
    for (int row = 1; row <= count; ++row) {
        if (list.rowText(row) == text)
            found = true;
    }
    return found;
}

std::string ScrambleText(const std::string& text, const std::string& key) {
    std::string result;
    if (key.empty())
        return text;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        cardpress::pumpEvents();
        int code = static_cast<unsigned char>(text[i]) + keyCode(key, i);
        if (code > HighestCode)
            code -= HighestCode;
        appendCodeAsCharacter(result, code);
    }
    return result;
}

std::string UnscrambleText(const std::string& text, const std::string& key) {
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

} // namespace Main

} // namespace cardpress
