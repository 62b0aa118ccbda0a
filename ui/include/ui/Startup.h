#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace cardpress {

class Dialogs;

// Start-up routines of the main window that do not depend on its controls.
namespace Startup {

// The skin beside the program: "x/o.cjs", a Qt style sheet.
QString skinFilePath(const QString& programFolder);
// When the skin file exists: gives the window and its frames, option buttons, check boxes and
// labels the button-face colour and applies the style sheet to the window. False when absent.
bool applySkin(QWidget& window, const QString& skinFile);

// The title message boxes show: the product title without its last word, and without further
// words while longer than 40 characters; a title of one word stays whole.
std::string appTitleFrom(const std::string& productTitle);
void setAppTitle(cardpress::Dialogs& dialogs, const std::string& productTitle);

} // namespace Startup

// A mouse cursor from a cursor (.cur) or icon (.ico) file, with the hot spot the file names;
// nullopt when the file cannot be read as one.
std::optional<QCursor> loadCursorFile(const QString& path);

// The program's icon, drawn: a contact card with a PDF corner.
QIcon applicationIcon();

} // namespace cardpress
