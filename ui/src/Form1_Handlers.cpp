/*
 * Connects the window's controls to their handlers. Check boxes and option pairs store their state
 * in settings whenever it changes, and the option handlers also enable the table box or the folder
 * frame. Buttons pass their work to file intake, the conversion run, sample loading or help
 * messages. Most button handlers run their work inside a cardpress::Trap built with the handler's
 * location. Closing the window and the end of a run both restore the startup printer; m_closed
 * tells a run that returns after the close to restore it once more.
 */
#include "ui/Form1.h"

#include "CheckBoxValue.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Main.h"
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

constexpr const char* FilterHelp =
    "Leave these unchecked if you do not want to filter / change the original file.";

// The window's file list as the sample routines see it.
class FileListRows : public Main::RowList {
public:
    // FileListRows holds a reference, so it must not outlive the list; PushButton3_Click builds it
    // on the stack for a single call.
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

void Form1::connectHandlers() {
    // Each box is stored under its own key: the filter boxes use descriptive keys, while the table
    // box keeps its object name.
    const std::pair<QCheckBox*, const char*> storedBoxes[] = {{Check1, "Check1"},
                                                              {Check3, "Emails Only"},
                                                              {Check4, "Phone Numbers Only"},
                                                              {Check6, "Names Only"},
                                                              {Check8, "Addresses Only"}};
    for (const auto& stored : storedBoxes) {
        // Named copies: lambdas cannot capture a structured binding with every compiler.
        QCheckBox* box = stored.first;
        const char* key = stored.second;
        // stateChanged fires on every state change, including changes made by code, so the stored
        // value follows the box at all times.
        connect(box, &QCheckBox::stateChanged, this,
                [this, box, key] { storeCheckBox(*box, key); });
        // A box restored greyed becomes a plain two-state box with the user's first click.
        connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
    }
    // An option's handler runs when it becomes selected (by the user or by start-up), never
    // when it is cleared: a cleared option would store a half-changed pair.
    for (QRadioButton* option : {Option1, Option2})
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                OptionMode_Click();
        });
    for (QRadioButton* option : {Option3, Option4})
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                OptionSave_Click();
        });
    // Every edit writes the whole text to the Text1 setting, including a setText from
    // PushButton9_Click.
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);

    connect(PushButton1, &QPushButton::clicked, this,
            [this] { FileIntake::PushButton1_Click(m_services.dialogs, *ListView1); });
    connect(PushButton5, &QPushButton::clicked, this, [this] {
        FileIntake::PushButton5_Click(m_services.dialogs, m_services.settings, *ListView1, *this);
    });
    connect(PushButton7, &QPushButton::clicked, this,
            [this] { FileIntake::PushButton7_Click(m_services.dialogs, *ListView1, isBusy()); });
    connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(PushButton3, &QPushButton::clicked, this, &Form1::PushButton3_Click);
    connect(PushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(PushButton6, &QPushButton::clicked, this, &Form1::PushButton6_Click);
    connect(PushButton9, &QPushButton::clicked, this, &Form1::PushButton9_Click);
}

void Form1::storeCheckBox(const QCheckBox& box, const char* key) {
    m_services.settings.write(key, std::to_string(checkBoxValue(box)));
}

void Form1::OptionMode_Click() {
    // Both options are written each time, so the stored pair matches the pair on screen.
    m_services.settings.write("Option1", SettingValues::booleanText(Option1->isChecked()));
    m_services.settings.write("Option2", SettingValues::booleanText(Option2->isChecked()));
    enableTableOption();
}

void Form1::OptionSave_Click() {
    m_services.settings.write("Option3", SettingValues::booleanText(Option3->isChecked()));
    m_services.settings.write("Option4", SettingValues::booleanText(Option4->isChecked()));
    enableFolderChoice();
}

// Only the many-to-one mode offers the table layout.
void Form1::enableTableOption() {
    // With neither option checked, the table box keeps its current enabled state.
    if (Option1->isChecked())
        Check1->setEnabled(false);
    else if (Option2->isChecked())
        Check1->setEnabled(true);
}

void Form1::enableFolderChoice() {
    // Disabling the frame also disables the folder field and browse button inside it.
    Frame6->setEnabled(Option3->isChecked());
}

void Form1::Text1_Change() {
    m_services.settings.write("Text1", Text1->text().toStdString());
}

void Form1::PushButton2_Click() {
    modVCF::RunResult result = m_run.start(*this);
    // An AlreadyRunning result leaves the previous run's PDFs in m_lastRunPdfs; any other outcome
    // replaces them, even with an empty list.
    if (result.outcome != modVCF::RunOutcome::AlreadyRunning)
        m_lastRunPdfs = std::move(result.producedPdfs);
    // Every file of a run makes the PDF writer the default printer: a window closed during the
    // run gets the user's own printer back once the run has let go.
    if (m_closed && result.outcome != modVCF::RunOutcome::AlreadyRunning)
        Main::restoreStartupPrinter(m_services.printers, m_services.registry, m_StartupPrinter);
}

void Form1::PushButton3_Click() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton3_Click"});
    trap.step(100, [&] {
        FileListRows rows(*ListView1);
        Main::AddSampleFiles(rows, m_services.settings, m_services.dialogs, m_services.shell);
    });
}

void Form1::PushButton4_Click() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton4_Click"});
    trap.step(100, [&] { m_services.dialogs.tell(FilterHelp); });
}

void Form1::PushButton6_Click() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton6_Click"});
    trap.step(100, [&] {
        m_services.dialogs.tell("Please use Filter with " + Check1->text().toStdString() + ".");
    });
}

void Form1::PushButton9_Click() {
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton9_Click",
                                              .form = cardpress::ReportForm::Short});
    std::string startFolder, chosen;
    trap.step(100, [&] { startFolder = m_services.settings.read("LastFolderDot", ""); });
    trap.step(102, [&] {
        chosen = m_services.dialogs.browseForFolder("Please select folder:", startFolder);
    });
    // An empty choice stores nothing and leaves the folder field as it was.
    if (chosen.empty())
        return;
    trap.step(104, [&] { m_services.settings.write("LastFolderDot", chosen); });
    // setText fires textChanged, so Text1_Change also stores the new folder under the Text1 key.
    trap.step(106,
              [&] { Text1->setText(QString::fromStdString(Main::withTrailingSeparator(chosen))); });
}

void Form1::closeEvent(QCloseEvent* event) {
    // The flag is set before the printer is restored. A PushButton2_Click still inside m_run.start
    // when the window closes then restores the printer again after the run returns.
    m_closed = true;
    Main::restoreStartupPrinter(m_services.printers, m_services.registry, m_StartupPrinter);
    event->accept();
}

} // namespace cardpress
