#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

namespace cardpress {

// Qt's own messages, kept from the user's standard error: the program reports in its own
// words what matters to the user (a photo that cannot be read, a PDF not written), so Qt's
// warnings and notes would only repeat it in a library's terms. A critical or fatal message
// means Qt itself cannot go on and is shown. Setting CARDPRESS_QT_MESSAGES shows them all,
// for finding a fault in the surroundings (fonts, plugins, the display).
namespace QtMessages {

// The line standard error shows for a message of Qt's, or none.
std::optional<std::string> lineFor(QtMsgType type, const QString& message, bool showAll);

// From now on Qt's messages go through lineFor; call before the application object exists.
void route();

} // namespace QtMessages

} // namespace cardpress
