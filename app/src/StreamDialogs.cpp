/*
 * Answers the program's dialogs on a text stream for a run without a window. Each message becomes
 * one line starting with the program name, then a subject when the text names no full path, then a
 * caption when the caption adds something. A yes/no question is answered No; input, file and
 * folder requests are written as cancelled and return empty. Every written line is also kept in
 * m_lines. A line that counts raises m_reports; information texts given at construction do not
 * count outside questions, and they are written only when asked for.
 */
#include "app/StreamDialogs.h"

#include "core/Version.h"

#include <cctype>
#include <ostream>

namespace cardpress {

namespace {

constexpr const char* NoAnswerNote = " (no answer in a run without a window)";

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// A path begins the text or follows a blank, a colon or a line break; a separator inside a
// word ("2021/08/31") begins none. "C:\" and "C:/" begin a path too.
bool beginsPathAt(const std::string& text, std::size_t at) {
    // Needs three characters from `at`: a letter, a colon and a separator. The bounds check keeps
    // text[at + 2] inside the string. For example, "see C:\a" at 4 gives true.
    if (at + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) &&
        text[at + 1] == ':' && isSeparator(text[at + 2]))
        return true;
    return isSeparator(text[at]);
}

bool startsWord(const std::string& text, std::size_t at) {
    if (at == 0)
        return true;
    const char before = text[at - 1];
    return before == ' ' || before == ':' || isLineBreak(before);
}

} // namespace

StreamDialogs::StreamDialogs(std::ostream& stream, std::set<std::string> information,
                             bool writeInformation)
    : m_stream(stream), m_information(std::move(information)),
      m_writeInformation(writeInformation) {}

cardpress::MsgAnswer StreamDialogs::messageBox(const std::string& text,
                                               cardpress::MsgButtons buttons, cardpress::MsgIcon,
                                               const std::optional<std::string>& caption) {
    if (buttons == cardpress::MsgButtons::YesNo) {
        // The question's default, since nobody can be asked.
        writeLine(caption, text + " - answered No" + NoAnswerNote, true);
        return cardpress::MsgAnswer::No;
    }
    // Only an exact match of the whole text marks it as information.
    const bool information = m_information.contains(text);
    if (!information || m_writeInformation)
        writeLine(caption, text, !information);
    return cardpress::MsgAnswer::Ok;
}

std::string StreamDialogs::inputBox(const std::string& prompt, const std::string&,
                                    const std::optional<std::string>&) {
    writeUnanswered(prompt);
    return {};
}

std::vector<std::string> StreamDialogs::openFiles(const std::string& title, const std::string&) {
    writeUnanswered(title);
    return {};
}

std::string StreamDialogs::browseForFolder(const std::string& prompt, const std::string&) {
    writeUnanswered(prompt);
    return {};
}

std::string StreamDialogs::saveFileName(const std::string& title, const std::string&) {
    writeUnanswered(title);
    return {};
}

std::string StreamDialogs::oneLine(const std::string& text) {
    std::string line;
    // pendingBreak marks a run of line breaks that follows some text. Breaks at the start are
    // dropped, and breaks at the end never appear, because a separator is added only before the
    // next character. For example, "Cannot read:\nphoto.jpg\r\nskipped" gives "Cannot read:
    // photo.jpg; skipped".
    bool pendingBreak = false;
    for (const char c : text) {
        if (isLineBreak(c)) {
            pendingBreak = !line.empty();
            continue;
        }
        // A break after a colon only introduces what follows.
        if (pendingBreak)
            line += line.back() == ':' ? " " : "; ";
        pendingBreak = false;
        line += c;
    }
    return line;
}

// A path that begins any word counts. "Saved to /tmp/out.pdf" is true, so the subject prefix is
// left out, while "and/or" is false because its separator follows a letter.
bool StreamDialogs::namesFullPath(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsWord(text, at) && beginsPathAt(text, at))
            return true;
    return false;
}

void StreamDialogs::writeLine(const std::optional<std::string>& caption, const std::string& text,
                              bool counts) {
    // The subject goes in only when the text does not name its own full path, so a path is never
    // followed by a second, repeated name.
    std::string line = std::string(ProgramName) + ": ";
    if (!m_subject.empty() && !namesFullPath(text))
        line += m_subject + ": ";
    // The application title is the program's own name already; a caption the text repeats
    // says nothing more.
    if (caption && *caption != appTitle() && !text.starts_with(*caption))
        line += *caption + ": ";
    // The line is stored first, so the line written is exactly the stored one. The flush after
    // each line makes it appear at once.
    m_lines.push_back(line + oneLine(text));
    m_stream << m_lines.back() << '\n' << std::flush;
    if (counts)
        ++m_reports;
}

// Each unanswered request counts as a report.
void StreamDialogs::writeUnanswered(const std::string& title) {
    writeLine(std::nullopt, title + " - cancelled" + NoAnswerNote, true);
}

} // namespace cardpress
