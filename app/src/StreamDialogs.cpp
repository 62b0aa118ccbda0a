#include "app/StreamDialogs.h"

#include <ostream>

namespace cardpress {

namespace {

constexpr const char* NoAnswerNote = " (no answer in a run without a window)";

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

StreamDialogs::StreamDialogs(std::ostream& stream, std::set<std::string> information)
    : m_stream(stream), m_information(std::move(information)) {}

cardpress::MsgAnswer StreamDialogs::messageBox(const std::string& text,
                                               cardpress::MsgButtons buttons, cardpress::MsgIcon,
                                               const std::optional<std::string>& caption) {
    if (buttons == cardpress::MsgButtons::YesNo) {
        // The question's default, since nobody can be asked.
        writeLine(caption, text + " - answered No" + NoAnswerNote, true);
        return cardpress::MsgAnswer::No;
    }
    writeLine(caption, text, !m_information.contains(text));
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

void StreamDialogs::writeLine(const std::optional<std::string>& caption, const std::string& text,
                              bool counts) {
    m_lines.push_back(caption.value_or(appTitle()) + ": " + oneLine(text));
    m_stream << m_lines.back() << '\n' << std::flush;
    if (counts)
        ++m_reports;
}

void StreamDialogs::writeUnanswered(const std::string& title) {
    writeLine(std::nullopt, title + " - cancelled" + NoAnswerNote, true);
}

} // namespace cardpress
