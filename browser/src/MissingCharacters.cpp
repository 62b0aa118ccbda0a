/*
 * Builds and shows the message about characters no installed font has, naming each one by its code
 * point and by the character itself. A single character gets one sentence; several are listed one
 * per line after a heading sentence.
 */
#include "MissingCharacters.h"

#include "platform/Dialogs.h"

#include <QString>

namespace cardpress {

namespace {

// "U+0D9E (ඞ)": the code tells the reader what the box stands for, whatever their fonts.
std::string characterName(char32_t c) {
    // Writes the code in upper-case hex, padded to at least four digits. U+E9 is written U+00E9,
    // while U+1F600 keeps its five digits.
    const QString code =
        QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
    // fromUcs4 takes the one code point, which becomes a surrogate pair above U+FFFF, and
    // toStdString turns it into UTF-8.
    return "U+" + code.toStdString() + " (" + QString::fromUcs4(&c, 1).toStdString() + ")";
}

std::string missingCharactersText(const std::set<char32_t>& characters,
                                  const std::string& printed) {
    if (characters.size() == 1)
        return "No installed font has the character " + characterName(*characters.begin()) +
               ", so " + printed + " shows an empty box in its place.";
    std::string text = "No installed font has these characters, so " + printed +
                       " shows empty boxes in their place:";
    // Characters come out in code point order, since the set is ordered.
    for (const char32_t c : characters)
        text += "\r\n" + characterName(c);
    return text;
}

} // namespace

void reportMissingCharacters(Dialogs& dialogs, const std::set<char32_t>& characters,
                             const std::string& printed) {
    if (characters.empty())
        return;
    dialogs.messageBox(missingCharactersText(characters, printed), MsgButtons::Ok,
                       MsgIcon::Exclamation);
}

} // namespace cardpress
