#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/BatchConvert.h"

namespace cardpress {

// What the program's arguments ask for: the window with files listed, a conversion without a
// window, the usage text or the version.
namespace CommandLine {

enum class Action { OpenWindow, Convert, ShowHelp, ShowVersion };

struct Arguments {
    Action action = Action::OpenWindow;
    // Paths and the output folder are full paths, taken against the current folder.
    BatchConvert::Request request;
    bool operator==(const Arguments&) const = default;
};

// The error number of arguments the program does not understand ("Invalid procedure call or
// argument").
inline constexpr int WrongArgumentError = 5;

// The arguments after the program's name. Throws AppError (WrongArgumentError) naming the
// argument at fault.
Arguments parse(const std::vector<std::string>& arguments);

std::string usageText();
// The problem, then the usage text, for arguments that parse refused.
void printWrongArguments(std::ostream& err, const std::string& problem);

// Before the application object exists: Qt is told to draw offscreen, unless the user chose a
// platform, when the arguments ask for no window (a conversion, the usage, the version), or
// when they cannot be understood on a machine without a display, so that the refusal still
// reaches the user. Arguments the program does not know may be Qt's own, meant for the
// window. A conversion that opens its PDFs keeps the desktop's platform where there is one:
// only that one can hand a file to the desktop's viewer.
void preferOffscreenWithoutWindow(int argc, char** argv);

} // namespace CommandLine

} // namespace cardpress
