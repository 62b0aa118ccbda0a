#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace cardpress {

// The program's messages as lines on a text stream, for runs without a window: every message
// is one line that starts with the program's name, as the lines of command-line tools do,
// then names the file it is about and the message's own caption when it has one. Nobody is
// there to answer, so a question is answered No and every dialog is cancelled. Everything
// shown counts as reported except the texts named as plain information, which a quiet run
// does not write at all.
class StreamDialogs : public cardpress::Dialogs {
public:
    explicit StreamDialogs(std::ostream& stream, std::set<std::string> information = {},
                           bool writeInformation = true);

    cardpress::MsgAnswer messageBox(const std::string& text, cardpress::MsgButtons buttons,
                                    cardpress::MsgIcon icon,
                                    const std::optional<std::string>& caption) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultText,
                         const std::optional<std::string>& caption) override;
    std::vector<std::string> openFiles(const std::string& title,
                                       const std::string& filter) override;
    std::string browseForFolder(const std::string& prompt, const std::string& startFolder) override;
    std::string saveFileName(const std::string& title, const std::string& proposal) override;

    // The file being converted, which the next messages are about: a line whose message names
    // no full path of its own names this one. Empty text for none.
    void setSubject(std::string path) { m_subject = std::move(path); }

    // A line that is no report (a file of the user's kept): written even in a quiet run, since
    // it names where a PDF went, and not counted.
    void note(const std::string& text) { writeLine(std::nullopt, text, false); }
    int reportCount() const { return m_reports; }
    // Every line written, in order, without the line end.
    const std::vector<std::string>& lines() const { return m_lines; }

    // The text on one line: each run of CR and LF becomes "; " (a blank after a colon), and
    // none is kept at either end.
    static std::string oneLine(const std::string& text);
    // True when the text holds a full path, as messages about a file or folder name it.
    static bool namesFullPath(const std::string& text);

private:
    void writeLine(const std::optional<std::string>& caption, const std::string& text, bool counts);
    void writeUnanswered(const std::string& title);

    std::ostream& m_stream;
    std::set<std::string> m_information;
    bool m_writeInformation;
    std::string m_subject;
    std::vector<std::string> m_lines;
    int m_reports = 0;
};

} // namespace cardpress
