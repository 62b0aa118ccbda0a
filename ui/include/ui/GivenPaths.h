#pragma once

#include <string>
#include <vector>

class QWidget;

namespace cardpress {

class Dialogs;

// Files and folders named when the program starts enter the window's list (m_fileList) as a
// drop onto it adds them: files as given, folders scanned for all their files.
void listGivenPaths(QWidget& window, cardpress::Dialogs& dialogs,
                    const std::vector<std::string>& paths);

} // namespace cardpress
