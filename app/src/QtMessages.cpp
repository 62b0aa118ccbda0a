/*
 * Routes Qt's log messages through one handler that writes to standard error only the lines
 * lineFor returns: critical and fatal messages in every case, the others only when the environment
 * variable is set. route installs writeMessage. The variable is read once, on the first message,
 * and a mutex keeps lines written from different threads from mixing.
 */
#include "QtMessages.h"

#include "app/StreamDialogs.h"
#include "core/Version.h"

#include <iostream>
#include <mutex>

namespace cardpress {

namespace QtMessages {

namespace {

constexpr const char* ShowAllVariable = "CARDPRESS_QT_MESSAGES";

// Any non-empty value shows all messages; an unset or empty variable leaves only critical and
// fatal ones.
bool showAllMessages() {
    return !qEnvironmentVariableIsEmpty(ShowAllVariable);
}

// Qt may speak from the page engine's worker thread too.
void writeMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static const bool showAll = showAllMessages();
    static std::mutex writing;
    const std::optional<std::string> line = lineFor(type, message, showAll);
    if (!line)
        return;
    const std::lock_guard lock(writing);
    std::cerr << *line << '\n' << std::flush;
}

} // namespace

std::optional<std::string> lineFor(QtMsgType type, const QString& message, bool showAll) {
    const bool qtCannotGoOn = type == QtCriticalMsg || type == QtFatalMsg;
    if (!qtCannotGoOn && !showAll)
        return std::nullopt;
    // A message of several lines is joined into one, so each message stays a single line of
    // standard error.
    return std::string(ProgramName) + ": " + StreamDialogs::oneLine(message.toStdString());
}

void route() {
    qInstallMessageHandler(writeMessage);
}

} // namespace QtMessages

} // namespace cardpress
