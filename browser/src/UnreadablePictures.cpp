/*
 * Builds one warning that names the photos that could not be read, with paths in the platform's
 * separators, and shows it in a message box.
 */
#include "UnreadablePictures.h"

#include "platform/Dialogs.h"

#include <QDir>

namespace cardpress {

namespace {

std::string nativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

std::string unreadablePicturesText(const std::vector<QString>& pictures,
                                   const std::string& printed) {
    // One photo gets a sentence of its own, naming its path and the single empty box.
    if (pictures.size() == 1)
        return "The photo " + nativePath(pictures.front()) +
               " could not be read as a picture, so " + printed +
               " shows an empty box in its place.";
    // Several photos get a heading line followed by their paths.
    std::string text = "These photos could not be read as pictures, so " + printed +
                       " shows empty boxes in their place:";
    for (const QString& picture : pictures)
        text += "\r\n" + nativePath(picture);
    return text;
}

} // namespace

void reportUnreadablePictures(Dialogs& dialogs, const std::vector<QString>& pictures,
                              const std::string& printed) {
    if (pictures.empty())
        return;
    dialogs.messageBox(unreadablePicturesText(pictures, printed), MsgButtons::Ok,
                       MsgIcon::Exclamation);
}

} // namespace cardpress
