/*
 * Runs the window's start-up sequence: skin, title, icon, hand cursor, the occasional home page, a
 * first-run snapshot of sample files, options restored from settings, and finally the startup
 * printer and a PDF-printer check. Every stage is a numbered step of one Trap, from 100 to 142,
 * and restoreOptions continues that numbering with the same trap. Restoring sets controls whose
 * change handlers write the values back to settings. wireFileList hands the file list its busy
 * test, drop handler and drag cursor, and installPointers applies the hand cursor if one was
 * loaded and the arrow otherwise.
 */
#include "ui/MainWindow.h"

#include "CheckBoxValue.h"
#include "StoredOption.h"
#include "core/AppError.h"
#include "platform/Desktop.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/PathIntake.h"
#include "platform/PrinterSelection.h"
#include "platform/Printers.h"
#include "platform/Samples.h"
#include "platform/Settings.h"
#include "ui/FileListView.h"
#include "ui/PointerRules.h"
#include "ui/SettingValues.h"
#include "ui/Startup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>

namespace cardpress {

namespace {

constexpr const char* ProductTitle = "Cardpress";
constexpr const char* HomePageAddress = "https://cardpress.example/";
// Now and then (one start in a hundred) the maker's home page opens.
constexpr int HomePageDraws = 100;
// The page opens when a draw from 1 to HomePageDraws equals this number, so any number in that
// range gives the same one-in-a-hundred chance.
constexpr int HomePageNumber = 7;
constexpr const char* HandCursorFile = "/HAND-M.CUR";
constexpr const char* DragCursorFile = "/drag.ico";
constexpr const char* ListColumnHeader = " VCF File(s)";
constexpr int ListColumnWidth = 480;
// Error number for the AppError raised when the hand cursor file exists but does not load.
constexpr int InvalidPictureError = 481;

// Selecting is simply checking. Clearing needs the detour below, because Qt will not clear an
// auto-exclusive button that is the group's checked one.
void selectOption(QRadioButton& option, bool selected) {
    if (selected) {
        option.setChecked(true);
        return;
    }
    // A selected option of a group cannot be cleared while the group keeps one selected, and
    // stored settings may select neither.
    option.setAutoExclusive(false);
    option.setChecked(false);
    // Exclusivity comes back at once, so later user clicks behave as a group again.
    option.setAutoExclusive(true);
}

} // namespace

void MainWindow::start() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.Form_Load"});
    trap.step(100, [&] {
        Startup::applySkin(*this,
                           Startup::skinFilePath(QString::fromStdString(files::programFolder())));
    });
    trap.step(102, [&] { setWindowTitle(ProductTitle); });
    trap.step(104, [&] { setWindowIcon(applicationIcon()); });
    trap.step(106, [&] { Startup::setAppTitle(m_services.dialogs, ProductTitle); });
    trap.step(108, [&] { loadHandCursor(); });
    trap.step(110, [&] { maybeOpenHomePage(); });
    trap.step(112, [&] {
        // The snapshot is recorded only while its key is empty, which is the case on a first run.
        if (m_services.settings.read(files::SnapshotSettingKey, "").empty())
            files::recordSampleFiles(m_services.settings);
    });
    // Options are restored before the printer steps, so the numbering stays in order from 114 to
    // 138 and then 140.
    restoreOptions(trap);
    // The stored printer is what closeEvent and startConverting restore.
    trap.step(140, [&] { m_startupPrinter = files::findStartupPrinter(m_services.printers); });
    trap.step(142, [&] { files::checkPdfPrinter(m_services.printers, m_services.dialogs); });
}

void MainWindow::loadHandCursor() {
    const QString path = QString::fromStdString(files::programFolder()) + HandCursorFile;
    // A missing file is not an error: m_handCursor stays empty and installPointers falls back to
    // the arrow.
    if (!files::isFilePresent(path.toStdString()))
        return;
    m_handCursor = loadCursorFile(path);
    if (!m_handCursor)
        throw AppError(InvalidPictureError, "Invalid picture", "Cardpress");
}

void MainWindow::maybeOpenHomePage() {
    if (!m_homePageAllowed)
        return;
    // Seeded from the clock. bounded(1, 101) has an exclusive upper bound, so the draw runs from 1
    // to 100.
    QRandomGenerator generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    if (generator.bounded(1, HomePageDraws + 1) == HomePageNumber)
        m_services.shell.open(HomePageAddress);
}

// Each restored value that differs from the control's state raises its change handler, which
// stores it back, as a user's change would.
void MainWindow::restoreOptions(cardpress::Trap& trap) {
    // With no stored settings, one-to-one is selected ("1") and many-to-one is not ("0").
    trap.step(114, [&] { restoreOptionButton(*m_oneToOneOption, StoredOption::OneToOne, true); });
    trap.step(116,
              [&] { restoreOptionButton(*m_manyToOneOption, StoredOption::ManyToOne, false); });
    trap.step(118, [&] { addListColumn(); });
    trap.step(120, [&] {
        // With no stored folder, the desktop folder is used.
        m_folderEdit->setText(QString::fromStdString(
            m_services.settings.read(StoredOption::Folder, files::desktopFolder())));
    });
    // The table box defaults to checked, and the four filter boxes default to unchecked.
    trap.step(122, [&] { restoreCheckBox(*m_tableBox, StoredOption::Table, "1"); });
    // Runs after both mode buttons and the table box are restored, so the enabled state matches
    // the restored mode.
    trap.step(124, [&] { enableTableOption(); });
    trap.step(126, [&] { restoreCheckBox(*m_emailsBox, StoredOption::EmailsOnly, "0"); });
    trap.step(128, [&] { restoreCheckBox(*m_phonesBox, StoredOption::PhonesOnly, "0"); });
    trap.step(130, [&] { restoreCheckBox(*m_namesBox, StoredOption::NamesOnly, "0"); });
    trap.step(132, [&] { restoreCheckBox(*m_addressesBox, StoredOption::AddressesOnly, "0"); });
    trap.step(
        134, [&] { restoreOptionButton(*m_saveToFolderOption, StoredOption::SaveToFolder, true); });
    trap.step(136, [&] {
        restoreOptionButton(*m_saveBesideOriginalOption, StoredOption::SaveBesideOriginal, false);
    });
    trap.step(138, [&] { enableFolderChoice(); });
}

void MainWindow::restoreOptionButton(QRadioButton& option, const char* key, bool defaultValue) {
    // Reads back "True" and "False" as written by modeChosen, or a number such as "1"; any other
    // text makes toBoolean throw, and the enclosing step receives the error.
    const std::string stored = m_services.settings.read(key, defaultValue ? "1" : "0");
    selectOption(option, SettingValues::toBoolean(stored));
}

void MainWindow::restoreCheckBox(QCheckBox& box, const char* key, const char* defaultValue) {
    // Non-numeric text, or a value outside the short range, makes toInteger16 throw.
    setCheckBoxValue(box, SettingValues::toInteger16(m_services.settings.read(key, defaultValue)));
}

void MainWindow::addListColumn() {
    m_fileList->setHeaderLabels({ListColumnHeader});
    // The user widens the column by its right edge to reveal long paths.
    m_fileList->header()->setStretchLastSection(false);
    m_fileList->setColumnWidth(0, ListColumnWidth);
}

void MainWindow::wireFileList() {
    // The lambda is stored and evaluated whenever the list asks, so it sees the current busy
    // state.
    m_fileList->setBusyTest([this] { return isBusy(); });
    // Dropped paths go through PathIntake, which appends each path it accepts as a new row.
    m_fileList->setDropHandler([this](const std::vector<std::string>& paths) {
        PathIntake::addPaths(m_services.dialogs, paths, [this](const std::string& path) {
            m_fileList->appendRow(QString::fromStdString(path));
        });
    });
    m_fileList->setDragCursorFile(QString::fromStdString(files::programFolder()) + DragCursorFile);
}

void MainWindow::installPointers() {
    installPointerRules(
        *this, pushButtons(), {this, m_filterFrame, m_modeFrame, m_saveFrame, m_folderFrame},
        m_handCursor.value_or(QCursor(Qt::ArrowCursor)), [this] { return isBusy(); });
}

} // namespace cardpress
