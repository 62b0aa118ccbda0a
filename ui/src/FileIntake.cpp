/*
 * Fills the window's file list in three ways: addFiles takes the files chosen in an open dialog,
 * addFolder asks for an extension and a folder and scans the folder's tree, and clearList empties
 * the list. Each action runs its work as numbered steps of a Trap. The chosen extension and the
 * last folder are written to the settings, so the next prompts propose them. Rows always arrive
 * through a sink that checks the list widget still exists, because window events keep running
 * during a scan.
 */
#include "ui/FileIntake.h"

#include "core/Utf8.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FolderScan.h"
#include "platform/Settings.h"
#include "ui/FileListView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>

namespace cardpress {

namespace FileIntake {

namespace {

constexpr const char* OpenFilesTitle = "Add File(s) - Hold Ctrl to select multiple files";
// The description names the pattern in brackets, which is how the dialog reads it.
constexpr const char* OpenFilesFilter = "VCF Files (*.vcf)";
constexpr const char* ExtensionPrompt =
    "Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all "
    "doc files, etc.)";
constexpr const char* FolderPrompt = "Please select folder:";
constexpr const char* ExtensionKey = "Extension";
constexpr const char* DefaultExtension = "vcf";
constexpr const char* LastFolderKey = "LastFolder";

// The two carriage returns leave an empty line between the two sentences, since each CR becomes
// its own line break in the message box.
std::string tooManyFilesMessage() {
    return std::string("You've selected too many files to add.") + "\r\r" +
           "Please try adding via the \"Add All\" button.";
}

// The folder as the dialog names it: without its trailing separator, except for a root.
std::string dialogFolder(const std::string& path, char sep) {
    std::string folder = files::folderOf(path, sep);
    // The result of folderOf loses its last character unless it is a root, so "C:\Docs\" gives
    // "C:\Docs" while "C:\" and "/" stay as they are.
    const bool isRoot = folder.size() == 1 || (folder.size() == 3 && folder[1] == ':');
    if (!folder.empty() && !isRoot)
        folder.pop_back();
    return folder;
}

// Appends to the list while it exists: window events run during a scan.
FolderScan::RowSink appenderTo(FileListView& list) {
    return [guarded = QPointer<FileListView>(&list)](const std::string& path) {
        if (guarded)
            guarded->appendRow(QString::fromStdString(path));
    };
}

} // namespace

// Measures a multiple selection as one joined text: the folder once, then each name after a
// one-character separator. A file from another folder counts with its full path. For example,
// "C:\A\x.vcf" and "C:\A\yy.vcf" give 4 + 6 + 7 = 17. Characters are counted, not UTF-8 bytes, and
// an empty selection counts 0.
std::size_t joinedSelectionLength(const std::vector<std::string>& chosen, char sep) {
    if (chosen.size() <= 1)
        return chosen.empty() ? 0 : utf8::characterCount(chosen.front());
    const std::string folder = files::folderOf(chosen.front(), sep);
    std::size_t length = utf8::characterCount(dialogFolder(chosen.front(), sep));
    for (const std::string& path : chosen) {
        const bool sameFolder = files::folderOf(path, sep) == folder;
        length += 1 + utf8::characterCount(sameFolder ? files::fileNameOf(path, sep) : path);
    }
    return length;
}

std::vector<std::string> rowsOfSelection(const std::vector<std::string>& chosen, char sep) {
    if (chosen.size() <= 1)
        return chosen;
    std::vector<std::string> rows;
    rows.reserve(chosen.size());
    for (const std::string& path : chosen) {
        // A root folder keeps its separator, so folder + separator + name doubles it.
        rows.push_back(files::normalizedPath(
            dialogFolder(path, sep) + sep + files::fileNameOf(path, sep), sep));
    }
    return rows;
}

void addFiles(cardpress::Dialogs& dialogs, FileListView& list) {
    cardpress::Trap trap(dialogs, {"Form1.PushButton1_Click"});
    std::vector<std::string> chosen;
    bool tooMany = false;
    trap.step(100, [&] { chosen = dialogs.openFiles(OpenFilesTitle, OpenFilesFilter); });
    // A selection over MaxSelectionLength shows the message and adds no rows at all, not even the
    // first ones.
    trap.step(102, [&] { tooMany = joinedSelectionLength(chosen) > MaxSelectionLength; });
    if (tooMany) {
        trap.step(104, [&] {
            dialogs.messageBox(tooManyFilesMessage(), cardpress::MsgButtons::Ok,
                               cardpress::MsgIcon::None);
        });
        return;
    }
    // A cancelled dialog returns no paths, so nothing is appended.
    if (chosen.empty())
        return;
    const FolderScan::RowSink appendRow = appenderTo(list);
    trap.step(106, [&] {
        for (const std::string& row : rowsOfSelection(chosen))
            appendRow(row);
    });
}

void addFolder(cardpress::Dialogs& dialogs, cardpress::Settings& settings, FileListView& list,
               QWidget& window) {
    cardpress::Trap trap(dialogs, {"Form1.PushButton5_Click"});
    std::string extension;
    trap.step(100, [&] {
        extension =
            dialogs.inputBox(ExtensionPrompt, settings.read(ExtensionKey, DefaultExtension));
    });
    // An empty answer stops here, before the write, so the stored extension stays as it was.
    if (extension.empty())
        return;
    // The extension is stored before the folder is asked for, so it is kept even when the folder
    // dialog is cancelled.
    trap.step(102, [&] { settings.write(ExtensionKey, extension); });
    std::string folder;
    trap.step(104, [&] {
        folder = dialogs.browseForFolder(FolderPrompt, settings.read(LastFolderKey, ""));
    });
    if (folder.empty())
        return;
    trap.step(106, [&] { settings.write(LastFolderKey, folder); });
    // The window may be destroyed while the scan lets events run, so the guard lets the cursor be
    // reset only if the window still exists.
    const QPointer<QWidget> guardedWindow(&window);
    trap.step(108, [&] { window.setCursor(Qt::WaitCursor); });
    trap.step(110, [&] {
        // A folder that cannot be listed is reported here and the scan goes on.
        FolderScan::addFolderTree(folder, FolderScan::patternForExtension(extension), dialogs,
                                  appenderTo(list), [&](std::exception_ptr error) {
                                      // Each scan error is rethrown inside its own nested step
                                      // 110, so that one failure is handled there and the outer
                                      // scan step goes on.
                                      trap.step(110, [&] { std::rethrow_exception(error); });
                                  });
    });
    trap.step(112, [&] {
        if (guardedWindow)
            guardedWindow->setCursor(Qt::ArrowCursor);
    });
}

void clearList(cardpress::Dialogs& dialogs, FileListView& list, bool busy) {
    cardpress::Trap trap(dialogs, {"Form1.PushButton7_Click"});
    trap.step(100, [&] {
        // A busy window keeps its rows, and the call then does nothing.
        if (!busy)
            list.clear();
    });
}

} // namespace FileIntake

} // namespace cardpress
