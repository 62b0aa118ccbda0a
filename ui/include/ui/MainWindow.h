#pragma once

#include <QCursor>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "conversion/ConversionRun.h"
#include "platform/Services.h"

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
class MainWindow final : public QWidget, public conversion::RunView {
    Q_OBJECT
public:
    // homePageAllowed: whether start-up may now and then open the maker's home page.
    MainWindow(cardpress::Services services, bool homePageAllowed, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The busy test of every handler: the window shows the wait cursor.
    bool isBusy() const;
    bool converting() const { return m_run.converting(); }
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
    void showFileProgress(int row, int rowCount) override;
    void clearProgress() override;
    conversion::ConversionMode conversionMode() const override;
    void setProgressText(const std::string& text) override;
    void tellAside(const std::string& line) override { setProgressText(line); }
    void setBusyCursor(bool busy) override;
    bool stopRequested() const override { return m_closed; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // MainWindow.cpp: the controls at their places.
    void createControls();
    void placeListAndButtons();
    void placeConversionFrames();
    void placeSaveFrame();
    void placeProgress();
    QPushButton* makePushButton(const char* name, const QString& caption, QWidget* container,
                                int left, int top, int width, int height);
    QList<QWidget*> pushButtons() const;

    // MainWindowStart.cpp: start-up and the options restored from the settings store.
    void start();
    void loadHandCursor();
    void maybeOpenHomePage();
    void restoreOptions(cardpress::Trap& trap);
    void restoreOptionButton(QRadioButton& option, const char* key, bool defaultValue);
    void restoreCheckBox(QCheckBox& box, const char* key, const char* defaultValue);
    void addListColumn();
    void wireFileList();
    void installPointers();

    // MainWindowActions.cpp: what the controls do.
    void connectHandlers();
    void storeCheckBox(const QCheckBox& box, const char* key);
    void modeChosen();
    void saveOptionChosen();
    void enableTableOption();
    void enableFolderChoice();
    void storeFolderText();
    void startConverting();
    void loadSamples();
    void explainFilters();
    void explainTableOption();
    void browseForFolder();

    cardpress::Services m_services;
    bool m_homePageAllowed;
    conversion::ConversionRun m_run;
    std::optional<std::string> m_startupPrinter;
    std::optional<QCursor> m_handCursor;
    std::vector<std::string> m_lastRunPdfs;
    bool m_closed = false;

    FileListView* m_fileList = nullptr;
    QPushButton* m_addFilesButton = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_loadSamplesButton = nullptr;
    QPushButton* m_filterHelpButton = nullptr;
    QPushButton* m_addFolderButton = nullptr;
    QPushButton* m_tableHelpButton = nullptr;
    QPushButton* m_clearListButton = nullptr;
    QPushButton* m_browseButton = nullptr;
    QGroupBox* m_filterFrame = nullptr;
    QGroupBox* m_modeFrame = nullptr;
    QGroupBox* m_tableFrame = nullptr;
    QGroupBox* m_saveFrame = nullptr;
    QGroupBox* m_folderFrame = nullptr;
    QRadioButton* m_oneToOneOption = nullptr;
    QRadioButton* m_manyToOneOption = nullptr;
    QRadioButton* m_saveToFolderOption = nullptr;
    QRadioButton* m_saveBesideOriginalOption = nullptr;
    QCheckBox* m_tableBox = nullptr;
    QCheckBox* m_emailsBox = nullptr;
    QCheckBox* m_phonesBox = nullptr;
    QCheckBox* m_namesBox = nullptr;
    QCheckBox* m_addressesBox = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    TextProgressBar* m_progressBar = nullptr;
};

} // namespace cardpress
