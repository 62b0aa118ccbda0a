/*
 * Scripted dialogs for tests. Each dialog call builds a DialogRecord and stores it through record,
 * which also runs the optional hook. The call then takes its answer from that kind's queue,
 * falling back to a declining answer when the queue is empty. The query methods filter the stored
 * records by kind, in call order.
 */
#include "FakeDialogs.h"

#include <stdexcept>
#include <utility>

namespace cardpress {

using cardpress::MsgAnswer;
using cardpress::MsgButtons;
using cardpress::MsgIcon;

namespace testing_support {

namespace {

// The front of the queue, or the fallback when the queue is empty.
template <typename T> T takeOr(std::deque<T>& queue, T fallback) {
    // An empty queue gives the fallback, so a test need queue only the answers it cares about.
    if (queue.empty())
        return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

std::string FakeDialogs::resolveCaption(const std::optional<std::string>& caption) const {
    // A missing caption is recorded as appTitle().
    return caption.value_or(appTitle());
}

void FakeDialogs::record(DialogRecord rec) {
    m_records.push_back(std::move(rec));
    // The hook runs after the push, so the record is already in records() and the hook can act
    // while the program waits on the dialog.
    if (m_hook)
        m_hook(m_records.back());
}

MsgAnswer FakeDialogs::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                  const std::optional<std::string>& caption) {
    // Only Yes/No boxes take from the answer queue, defaulting to No; every other box answers Ok
    // and leaves queued answers in place.
    const MsgAnswer answer =
        buttons == MsgButtons::YesNo ? takeOr(m_answers, MsgAnswer::No) : MsgAnswer::Ok;
    record({DialogKind::Message, text, resolveCaption(caption), buttons, icon, {}, answer});
    return answer;
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& defaultText,
                                  const std::optional<std::string>& caption) {
    record({DialogKind::Input, prompt, resolveCaption(caption), MsgButtons::Ok, MsgIcon::None,
            defaultText, MsgAnswer::Ok});
    // The record is made before the answer is taken, so a hook can queue the answer for this very
    // call.
    return takeOr(m_inputs, std::string());
}

std::vector<std::string> FakeDialogs::openFiles(const std::string& title,
                                                const std::string& filter) {
    record(
        {DialogKind::OpenFiles, title, {}, MsgButtons::Ok, MsgIcon::None, filter, MsgAnswer::Ok});
    return takeOr(m_openFiles, std::vector<std::string>());
}

std::string FakeDialogs::browseForFolder(const std::string& prompt,
                                         const std::string& startFolder) {
    record({DialogKind::BrowseForFolder,
            prompt,
            {},
            MsgButtons::Ok,
            MsgIcon::None,
            startFolder,
            MsgAnswer::Ok});
    return takeOr(m_folders, std::string());
}

std::string FakeDialogs::saveFileName(const std::string& title, const std::string& proposal) {
    record({DialogKind::SaveFileName,
            title,
            {},
            MsgButtons::Ok,
            MsgIcon::None,
            proposal,
            MsgAnswer::Ok});
    return takeOr(m_saveNames, std::string());
}

std::vector<DialogRecord> FakeDialogs::recordsOf(DialogKind kind) const {
    std::vector<DialogRecord> found;
    for (const DialogRecord& rec : m_records)
        if (rec.kind == kind)
            found.push_back(rec);
    return found;
}

std::vector<DialogRecord> FakeDialogs::messages() const {
    return recordsOf(DialogKind::Message);
}

std::vector<std::string> FakeDialogs::texts() const {
    std::vector<std::string> found;
    for (const DialogRecord& rec : messages())
        found.push_back(rec.text);
    return found;
}

DialogRecord FakeDialogs::lastMessage() const {
    const std::vector<DialogRecord> shown = messages();
    // With no message shown, back() would be undefined, so the call throws std::logic_error
    // instead.
    if (shown.empty())
        throw std::logic_error("no message box was shown");
    return shown.back();
}

} // namespace testing_support

} // namespace cardpress
