#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace cardpress {

namespace testing_support {

enum class DialogKind { Message, Input, OpenFiles, BrowseForFolder, SaveFileName };

// One question or message, exactly as the program composed it.
struct DialogRecord {
    DialogKind kind = DialogKind::Message;
    std::string text;    // message text, prompt or dialog title
    std::string caption; // message and input boxes: the caption shown (app title when unnamed)
    cardpress::MsgButtons buttons = cardpress::MsgButtons::Ok;
    cardpress::MsgIcon icon = cardpress::MsgIcon::None;
    std::string detail; // input default, file filter, start folder or proposed file name
    cardpress::MsgAnswer answer = cardpress::MsgAnswer::Ok; // message boxes: what was answered
};

// Scripted dialogs: records every call and answers from queues. An empty queue answers as
// a user who declines: No to a Yes/No question, OK to a message, cancel to every dialog.
class FakeDialogs : public cardpress::Dialogs {
public:
    cardpress::MsgAnswer
    messageBox(const std::string& text, cardpress::MsgButtons buttons, cardpress::MsgIcon icon,
               const std::optional<std::string>& caption = std::nullopt) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultText,
                         const std::optional<std::string>& caption = std::nullopt) override;
    std::vector<std::string> openFiles(const std::string& title,
                                       const std::string& filter) override;
    std::string browseForFolder(const std::string& prompt, const std::string& startFolder) override;
    std::string saveFileName(const std::string& title, const std::string& proposal) override;

    // Answers for the next Yes/No questions (message boxes with OK do not take from it).
    void queueAnswer(cardpress::MsgAnswer answer) { m_answers.push_back(answer); }
    void queueInput(const std::string& answer) { m_inputs.push_back(answer); }
    void queueOpenFiles(const std::vector<std::string>& files) { m_openFiles.push_back(files); }
    void queueFolder(const std::string& folder) { m_folders.push_back(folder); }
    void queueSaveFileName(const std::string& name) { m_saveNames.push_back(name); }
    // Called after each record is made (for a test that acts while the program waits).
    void onRecord(std::function<void(const DialogRecord&)> hook) { m_hook = std::move(hook); }

    // Every call in order.
    const std::vector<DialogRecord>& records() const { return m_records; }
    // Message boxes only, in order.
    std::vector<DialogRecord> messages() const;
    // The texts of the message boxes, in order.
    std::vector<std::string> texts() const;
    // The last message box; throws std::logic_error when none was shown.
    DialogRecord lastMessage() const;
    // Records of one kind.
    std::vector<DialogRecord> recordsOf(DialogKind kind) const;
    void clearRecords() { m_records.clear(); }

private:
    void record(DialogRecord rec);
    std::string resolveCaption(const std::optional<std::string>& caption) const;

    std::vector<DialogRecord> m_records;
    std::deque<cardpress::MsgAnswer> m_answers;
    std::deque<std::string> m_inputs;
    std::deque<std::vector<std::string>> m_openFiles;
    std::deque<std::string> m_folders;
    std::deque<std::string> m_saveNames;
    std::function<void(const DialogRecord&)> m_hook;
};

} // namespace testing_support

} // namespace cardpress
