/*
 * Wires the main window's controls to their handlers and carries out the button actions. Each
 * check box and radio pair writes its state to settings under a StoredOption key as it changes,
 * and the mode and save-location choices then enable the controls that depend on them. The
 * file-list buttons hand off to FileIntake, and sample loading goes through FileListRows, which
 * adapts the list to files::RowList. Conversion runs through m_run. The startup printer is put
 * back when the window closes, and again when a run that outlasted the window returns.
 */
#include "ui/MainWindow.h"

#include "CheckBoxValue.h"
#include "StoredOption.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/PrinterSelection.h"
#include "platform/Samples.h"
#include "platform/Settings.h"
#include "ui/FileIntake.h"
#include "ui/FileListView.h"
#include "ui/SettingValues.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cardpress {

namespace {

// Shown by explainFilters through the dialogs service.
constexpr const char* FilterHelp =
    "Leave these unchecked if you do not want to filter / change the original file.";

// The window's file list as the sample routines see it.
class FileListRows : public files::RowList {
public:
    // Holds a reference to the list, so it must not outlive it; loadSamples creates it on the
    // stack inside one step. Text crosses between QString and std::string through toStdString and
    // fromStdString.
    explicit FileListRows(FileListView& list) : m_list(list) {}
    int rowCount() const override { return m_list.rowCount(); }
    std::string rowText(int row) const override { return m_list.rowText(row).toStdString(); }
    void appendRow(const std::string& text) override {
        m_list.appendRow(QString::fromStdString(text));
    }

private:
    FileListView& m_list;
};

} // namespace

void MainWindow::connectHandlers() {
    // Pairs each stored check box with its key, so one loop wires the same two signals for all
    // five boxes.
    const std::pair<QCheckBox*, const char*> storedBoxes[] = {
        {m_tableBox, StoredOption::Table},
        {m_emailsBox, StoredOption::EmailsOnly},
        {m_phonesBox, StoredOption::PhonesOnly},
        {m_namesBox, StoredOption::NamesOnly},
        {m_addressesBox, StoredOption::AddressesOnly}};
    for (const auto& stored : storedBoxes) {
        // Named copies: lambdas cannot capture a structured binding with every compiler.
        QCheckBox* box = stored.first;
        const char* key = stored.second;
        // stateChanged also fires for changes made in code, so values set by restoreCheckBox at
        // start-up are written straight back.
        connect(box, &QCheckBox::stateChanged, this,
                [this, box, key] { storeCheckBox(*box, key); });
        // A box restored greyed becomes a plain two-state box with the user's first click.
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    }
    // An option's handler runs when it becomes selected (by the user or by start-up), never
    // when it is cleared: a cleared option would store a half-changed pair.
    for (QRadioButton* option : {m_oneToOneOption, m_manyToOneOption})
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                modeChosen();
        });
    for (QRadioButton* option : {m_saveToFolderOption, m_saveBesideOriginalOption})
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                saveOptionChosen();
        });
    // Writes on every keystroke, and also when start-up or browseForFolder sets the text.
    connect(m_folderEdit, &QLineEdit::textChanged, this, &MainWindow::storeFolderText);

    connect(m_addFilesButton, &QPushButton::clicked, this,
            [this] { FileIntake::addFiles(m_services.dialogs, *m_fileList); });
    connect(m_addFolderButton, &QPushButton::clicked, this, [this] {
        FileIntake::addFolder(m_services.dialogs, m_services.settings, *m_fileList, *this);
    });
    // isBusy() is evaluated at click time, not when the connection is made.
    connect(m_clearListButton, &QPushButton::clicked, this,
            [this] { FileIntake::clearList(m_services.dialogs, *m_fileList, isBusy()); });
    connect(m_startButton, &QPushButton::clicked, this, &MainWindow::startConverting);
    connect(m_loadSamplesButton, &QPushButton::clicked, this, &MainWindow::loadSamples);
    connect(m_filterHelpButton, &QPushButton::clicked, this, &MainWindow::explainFilters);
    connect(m_tableHelpButton, &QPushButton::clicked, this, &MainWindow::explainTableOption);
    connect(m_browseButton, &QPushButton::clicked, this, &MainWindow::browseForFolder);
}

// The stored text is the decimal form of checkBoxValue's integer; restoreCheckBox reads it back
// with toInteger16, so any stored value must fit in a short.
void MainWindow::storeCheckBox(const QCheckBox& box, const char* key) {
    m_services.settings.write(key, std::to_string(checkBoxValue(box)));
}

// Writes both buttons, so both keys stay in step. After switching to many-to-one, OneToOne holds
// "False" and ManyToOne holds "True".
void MainWindow::modeChosen() {
    m_services.settings.write(StoredOption::OneToOne,
                              SettingValues::booleanText(m_oneToOneOption->isChecked()));
    m_services.settings.write(StoredOption::ManyToOne,
                              SettingValues::booleanText(m_manyToOneOption->isChecked()));
    enableTableOption();
}

void MainWindow::saveOptionChosen() {
    m_services.settings.write(StoredOption::SaveToFolder,
                              SettingValues::booleanText(m_saveToFolderOption->isChecked()));
    m_services.settings.write(StoredOption::SaveBesideOriginal,
                              SettingValues::booleanText(m_saveBesideOriginalOption->isChecked()));
    enableFolderChoice();
}

// Only the many-to-one mode offers the table layout.
void MainWindow::enableTableOption() {
    // If neither option is selected, which start-up can leave (see selectOption), the table box
    // keeps whatever enabled state it had.
    if (m_oneToOneOption->isChecked())
        m_tableBox->setEnabled(false);
    else if (m_manyToOneOption->isChecked())
        m_tableBox->setEnabled(true);
}

void MainWindow::enableFolderChoice() {
    // Saving beside the original, or neither option selected, disables the folder frame.
    m_folderFrame->setEnabled(m_saveToFolderOption->isChecked());
}

void MainWindow::storeFolderText() {
    m_services.settings.write(StoredOption::Folder, m_folderEdit->text().toStdString());
}

void MainWindow::startConverting() {
    // start receives the window itself, and its result carries the outcome and the PDFs produced.
    conversion::RunResult result = m_run.start(*this);
    // For any outcome but AlreadyRunning, the produced list replaces the previous one, even if it
    // is empty.
    if (result.outcome != conversion::RunOutcome::AlreadyRunning)
        m_lastRunPdfs = std::move(result.producedPdfs);
    // Every file of a run makes the PDF writer the default printer: a window closed during the
    // run gets the user's own printer back once the run has let go.
    if (m_closed && result.outcome != conversion::RunOutcome::AlreadyRunning)
        files::restoreStartupPrinter(m_services.printers, m_services.registry, m_startupPrinter);
}

void MainWindow::loadSamples() {
    // The adapter is built inside the step, so the sample routine appends directly to the window's
    // list.
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton3_Click"});
    trap.step(100, [&] {
        FileListRows rows(*m_fileList);
        files::addSampleFiles(rows, m_services.settings, m_services.dialogs, m_services.shell);
    });
}

void MainWindow::explainFilters() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton4_Click"});
    trap.step(100, [&] { m_services.dialogs.tell(FilterHelp); });
}

void MainWindow::explainTableOption() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton6_Click"});
    trap.step(100, [&] {
        // The message names the table box by its current label text.
        m_services.dialogs.tell("Please use Filter with " + m_tableBox->text().toStdString() + ".");
    });
}

void MainWindow::browseForFolder() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton9_Click",
                                              .form = cardpress::ReportForm::Short});
    // Both strings stay empty unless their steps assign them.
    std::string startFolder, chosen;
    trap.step(100, [&] { startFolder = m_services.settings.read("LastFolderDot", ""); });
    trap.step(102, [&] {
        chosen = m_services.dialogs.browseForFolder("Please select folder:", startFolder);
    });
    // An empty result, which the dialog returns on cancel, leaves both the stored folder and the
    // edit unchanged.
    if (chosen.empty())
        return;
    // The folder is stored as chosen, and the edit gets it with a trailing separator; setText then
    // fires storeFolderText, which also writes the Folder key.
    trap.step(104, [&] { m_services.settings.write("LastFolderDot", chosen); });
    trap.step(106, [&] {
        m_folderEdit->setText(QString::fromStdString(files::withTrailingSeparator(chosen)));
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Set first, so a conversion still running returns to startConverting and restores the printer
    // once more.
    m_closed = true;
    files::restoreStartupPrinter(m_services.printers, m_services.registry, m_startupPrinter);
    // Accepting lets the window close.
    event->accept();
}

} // namespace cardpress
