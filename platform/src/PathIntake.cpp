#include "platform/PathIntake.h"

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

#include <exception>

namespace cardpress {

namespace PathIntake {

namespace {

// A drop has no error report of its own; a failure names the path in a plain message.
void reportFailure(cardpress::Dialogs& dialogs, std::exception_ptr error) {
    dialogs.messageBox(cardpress::describeException(error), cardpress::MsgButtons::Ok,
                       cardpress::MsgIcon::Exclamation);
}

bool isFolder(const std::string& path) {
    try {
        return (files::attributesOf(path) & files::Attribute::Directory) != 0;
    } catch (...) {
        // What cannot be looked up is taken as a file and appended as given.
        return false;
    }
}

} // namespace

void addPaths(cardpress::Dialogs& dialogs, const std::vector<std::string>& paths,
              const FolderScan::RowSink& appendRow) {
    const FolderScan::FailureSink report = [&](std::exception_ptr error) {
        reportFailure(dialogs, error);
    };
    for (const std::string& path : paths) {
        try {
            if (isFolder(path))
                FolderScan::addFolderTree(path, FolderScan::patternForExtension("*"), dialogs,
                                          appendRow, report);
            else
                appendRow(path);
        } catch (...) {
            report(std::current_exception());
        }
    }
}

} // namespace PathIntake

} // namespace cardpress
