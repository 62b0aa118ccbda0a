/*
 * Provides the dialog service on Qt widgets parented to m_owner: message boxes, text input, and
 * choosing files, folders and save names. Text passes from std::string to QString with its line
 * breaks normalised, and results come back as std::string. A missing caption falls back to
 * appTitle(). Pipe-separated file filters are rewritten into Qt's ";;" form, and a cancelled
 * dialog yields an empty string or an empty list.
 */
#include "ui/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace cardpress {

namespace {

// None, and any value the switch does not list, maps to NoIcon.
QMessageBox::Icon qtIcon(cardpress::MsgIcon icon) {
    switch (icon) {
    case cardpress::MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case cardpress::MsgIcon::Information:
        return QMessageBox::Information;
    case cardpress::MsgIcon::Question:
        return QMessageBox::Question;
    case cardpress::MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString qtFilterEntry(const QString& description, const QString& pattern) {
    const QString patterns = QString(pattern).replace(';', ' ').trimmed();
    if (patterns.isEmpty() || description.endsWith('(' + patterns + ')'))
        return description;
    return description + " (" + patterns + ')';
}

std::vector<std::string> toStdStrings(const QStringList& list) {
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& text : list)
        result.push_back(text.toStdString());
    return result;
}

} // namespace

QString QtDialogs::withLineBreaks(const std::string& text) {
    QString result = QString::fromStdString(text);
    // "\r\n" is replaced first so that the pair gives one break, not two.
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

QString QtDialogs::qtFileFilter(const std::string& filter) {
    const QString text = QString::fromStdString(filter);
    // Text without a pipe is taken to be in Qt's form already and passes unchanged.
    if (!text.contains('|'))
        return text;
    const QStringList parts = text.split('|');
    QStringList entries;
    // Parts are read as description and pattern pairs. "VCF|*.vcf|All|*.*" becomes "VCF
    // (*.vcf);;All (*.*)". A final unpaired part is dropped, and a pair with an empty description
    // is skipped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            entries << qtFilterEntry(parts[i], parts[i + 1]);
    }
    return entries.join(";;");
}

QString QtDialogs::captionOf(const std::optional<std::string>& caption) const {
    return QString::fromStdString(caption.value_or(appTitle()));
}

cardpress::MsgAnswer QtDialogs::messageBox(const std::string& text, cardpress::MsgButtons buttons,
                                           cardpress::MsgIcon icon,
                                           const std::optional<std::string>& caption) {
    // Only YesNo gets two buttons; every other value gets a single Ok.
    const bool yesNo = buttons == cardpress::MsgButtons::YesNo;
    QMessageBox box(qtIcon(icon), captionOf(caption), withLineBreaks(text),
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, m_owner);
    // File names and contact data are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // Without Yes/No the answer is Ok, however the box was closed.
    if (!yesNo)
        return cardpress::MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? cardpress::MsgAnswer::Yes : cardpress::MsgAnswer::No;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& defaultText,
                                const std::optional<std::string>& caption) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(m_owner, captionOf(caption), withLineBreaks(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &accepted);
    // Cancel returns an empty string, the same result as accepting empty text.
    return accepted ? answer.toStdString() : std::string();
}

std::vector<std::string> QtDialogs::openFiles(const std::string& title, const std::string& filter) {
    return toStdStrings(QFileDialog::getOpenFileNames(m_owner, QString::fromStdString(title),
                                                      QString(), qtFileFilter(filter)));
}

std::string QtDialogs::browseForFolder(const std::string& prompt, const std::string& startFolder) {
    // An empty string on cancel, which MainWindow::browseForFolder checks for.
    return QFileDialog::getExistingDirectory(m_owner, withLineBreaks(prompt),
                                             QString::fromStdString(startFolder))
        .toStdString();
}

std::string QtDialogs::saveFileName(const std::string& title, const std::string& proposal) {
    return QFileDialog::getSaveFileName(m_owner, QString::fromStdString(title),
                                        QString::fromStdString(proposal))
        .toStdString();
}

} // namespace cardpress
