#pragma once

#include <QPointer>
#include <QString>

#include "platform/Dialogs.h"

class QWidget;

namespace cardpress {

// The program's questions and messages as Qt dialogs, owned by the main window once it exists.
class QtDialogs : public cardpress::Dialogs {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }

    cardpress::MsgAnswer messageBox(const std::string& text, cardpress::MsgButtons buttons,
                                    cardpress::MsgIcon icon,
                                    const std::optional<std::string>& caption) override;
    std::string inputBox(const std::string& prompt, const std::string& defaultText,
                         const std::optional<std::string>& caption) override;
    std::vector<std::string> openFiles(const std::string& title,
                                       const std::string& filter) override;
    std::string browseForFolder(const std::string& prompt, const std::string& startFolder) override;
    std::string saveFileName(const std::string& title, const std::string& proposal) override;

    // CR LF, CR and LF each become one line break.
    static QString withLineBreaks(const std::string& text);
    // "description|pattern|description|pattern" filters become Qt's "description (pattern);;…".
    static QString qtFileFilter(const std::string& filter);

private:
    QString captionOf(const std::optional<std::string>& caption) const;

    QPointer<QWidget> m_owner;
};

} // namespace cardpress
