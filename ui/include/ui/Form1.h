#pragma once

#include <QCursor>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"
#include "render/ConversionRun.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cardpress {

class Trap;
class FileListView;
class TextProgressBar;

// The main window: the file list, the conversion options, the buttons that add files and start
// the conversion, and the progress bar. Every option is stored the moment it changes; the
// conversion routines read the options through the run view this window implements.
class Form1 final : public QWidget, public modVCF::RunView {
    Q_OBJECT
public:
    // homePageAllowed: whether start-up may now and then open the maker's home page.
    Form1(cardpress::Services services, bool homePageAllowed, QWidget* parent = nullptr);
    ~Form1() override;

    // The busy test of every handler: the window shows the wait cursor.
    bool isBusy() const;
    bool Converting() const { return m_run.Converting(); }
    // The PDF files of the last conversion run, in order.
    const std::vector<std::string>& lastRunPdfs() const { return m_lastRunPdfs; }

    // What the conversion run reads and drives.
    bool emailsChecked() const override;
    bool phonesChecked() const override;
    bool namesChecked() const override;
    bool addressesChecked() const override;
    bool saveToFolderSelected() const override;
    bool saveBesideOriginalSelected() const override;
    std::string folderText() const override;
    int rowCount() const override;
    std::string rowText(int row) const override;
    void setProgressValue(double percent) override;
    bool oneFilePerPdfSelected() const override;
    bool manyToOnePdfSelected() const override;
    int tableCheckValue() const override;
    void setProgressText(const std::string& text) override;
    void tellAside(const std::string& line) override { setProgressText(line); }
    void setBusyCursor(bool busy) override;
    bool stopRequested() const override { return m_closed; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Form1.cpp: the controls at their places.
    void createControls();
    void placeListAndButtons();
    void placeConversionFrames();
    void placeSaveFrame();
    void placeProgress();
    QPushButton* makePushButton(const char* name, const QString& caption, QWidget* container,
                                int left, int top, int width, int height);
    QList<QWidget*> pushButtons() const;

    // Form1_Load.cpp: start-up and the options restored from the settings store.
    void Form_Load();
    void loadHandCursor();
    void maybeOpenHomePage();
    void restoreOptions(cardpress::Trap& trap);
    void restoreOptionButton(QRadioButton& option, const char* key, bool defaultValue);
    void restoreCheckBox(QCheckBox& box, const char* key, const char* defaultValue);
    void addListColumn();
    void wireFileList();
    void installPointers();

    // Form1_Handlers.cpp: what the controls do.
    void connectHandlers();
    void storeCheckBox(const QCheckBox& box, const char* key);
    void OptionMode_Click();
    void OptionSave_Click();
    void enableTableOption();
    void enableFolderChoice();
    void Text1_Change();
    void PushButton2_Click();
    void PushButton3_Click();
    void PushButton4_Click();
    void PushButton6_Click();
    void PushButton9_Click();

    cardpress::Services m_services;
    bool m_homePageAllowed;
    modVCF::ConversionRun m_run;
    std::optional<std::string> m_StartupPrinter;
    std::optional<QCursor> m_handCursor;
    std::vector<std::string> m_lastRunPdfs;
    bool m_closed = false;

    FileListView* ListView1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton9 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLineEdit* Text1 = nullptr;
    TextProgressBar* ProgressBar1 = nullptr;
};

} // namespace cardpress
