#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cardpress {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Exclamation, Information, Question };
enum class MsgAnswer { Ok, Yes, No };

// Every question and message the program puts to the user. Texts are UTF-8 and are passed
// exactly as the program composed them (CR, LF and CR LF included).
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Caption nullopt means the application title.
    virtual MsgAnswer messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::optional<std::string>& caption = std::nullopt) = 0;
    // Returns empty text when the user cancels.
    virtual std::string inputBox(const std::string& prompt, const std::string& defaultText,
                                 const std::optional<std::string>& caption = std::nullopt) = 0;
    // The chosen files in dialog order; empty when cancelled.
    virtual std::vector<std::string> openFiles(const std::string& title,
                                               const std::string& filter) = 0;
    // The chosen folder, or empty text when cancelled.
    virtual std::string browseForFolder(const std::string& prompt,
                                        const std::string& startFolder) = 0;
    // A file name for saving, or empty text when cancelled.
    virtual std::string saveFileName(const std::string& title, const std::string& proposal) = 0;

    // A plain message with an OK button and no icon.
    void tell(const std::string& text) { messageBox(text, MsgButtons::Ok, MsgIcon::None); }

    void setAppTitle(const std::string& title) { m_appTitle = title; }
    const std::string& appTitle() const { return m_appTitle; }

private:
    std::string m_appTitle = "Cardpress";
};

} // namespace cardpress
