/*
 * Builds the fixed-size main window from twip coordinates and passes the run plain values: box
 * states, the save choice, the folder, list rows and a conversion mode. The window holds the file
 * list with its four buttons, the conversion option pair, the table and filter boxes, the save
 * options with their folder field, and the start button with the progress bar. Controls get object
 * names such as Form1, ListView1 and PushButton1, which lookups like listGivenPaths rely on. The
 * constructor creates every control before connecting handlers, wiring the list, running start and
 * installing pointers. In return it takes progress values and busy state.
 */
#include "ui/MainWindow.h"

#include "TextProgressBar.h"
#include "conversion/ListProgress.h"
#include "ui/FileListView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace cardpress {

namespace {

// The layout is given in twips; the window has 15 twips to a pixel.
constexpr double TwipsPerPixel = 15.0;
// The client size is in pixels. For example, the list's left edge 120/15 = 8 plus its width
// 7800/15 = 520 ends at 528, inside the 536-pixel width.
constexpr int ClientWidth = 536;
constexpr int ClientHeight = 621;
constexpr const char* ListToolTip = "Drag and drop files here. Double-click item to remove it. "
                                    "Move | line to right and out of window to reveal full names.";

// Each twip value is divided by 15 and rounded separately, e.g. top 2745 becomes 183 and height
// 405 becomes 27.
void placeTwips(QWidget& widget, int left, int top, int width, int height) {
    const auto pixels = [](int twips) {
        return qRound(twips / TwipsPerPixel);
    };
    widget.setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

QFont windowFont() {
    QFont font("Arial");
    font.setPointSizeF(9.0);
    font.setBold(true);
    return font;
}

QFont buttonFont() {
    QFont font("Arial");
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

template <typename Control>
Control* makeControl(const char* name, const QString& caption, QWidget* container, int left,
                     int top, int width, int height) {
    // The control is parented to container, so Qt deletes it with the window; the object name set
    // here is what findChild lookups match.
    auto* control = new Control(caption, container);
    control->setObjectName(name);
    placeTwips(*control, left, top, width, height);
    return control;
}

} // namespace

// Handlers are connected before start, so control changes made during start reach them like a
// user's change. The defaults set in createControls do not reach them.
MainWindow::MainWindow(cardpress::Services services, bool homePageAllowed, QWidget* parent)
    : QWidget(parent), m_services(services), m_homePageAllowed(homePageAllowed), m_run(m_services) {
    setObjectName("Form1");
    createControls();
    connectHandlers();
    wireFileList();
    start();
    installPointers();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    setFont(windowFont());
    setFixedSize(ClientWidth, ClientHeight);
    placeListAndButtons();
    placeConversionFrames();
    placeSaveFrame();
    placeProgress();
}

QPushButton* MainWindow::makePushButton(const char* name, const QString& caption,
                                        QWidget* container, int left, int top, int width,
                                        int height) {
    auto* button = makeControl<QPushButton>(name, caption, container, left, top, width, height);
    button->setFont(buttonFont());
    button->setAutoDefault(false);
    return button;
}

void MainWindow::placeListAndButtons() {
    // The list reads the shared cursor-position service to decide when a drag swap should scroll
    // one more row.
    m_fileList = new FileListView(m_services.cursorPosition, this);
    m_fileList->setObjectName("ListView1");
    m_fileList->setToolTip(ListToolTip);
    placeTwips(*m_fileList, 120, 120, 7800, 2535);

    m_addFilesButton = makePushButton("PushButton1", "Add VCF File(s)", this, 120, 2745, 3840, 405);
    m_addFolderButton =
        makePushButton("PushButton5", "Add All VCF File(s) In Folder", this, 4080, 2745, 3840, 405);
    m_clearListButton = makePushButton("PushButton7", "Clear List", this, 120, 3255, 3840, 405);
    m_loadSamplesButton =
        makePushButton("PushButton3", "Load Sample/Example Files", this, 4080, 3255, 3840, 405);
}

void MainWindow::placeConversionFrames() {
    m_modeFrame =
        makeControl<QGroupBox>("Frame2", "Conversion Option", this, 120, 3705, 7800, 1035);
    m_oneToOneOption = makeControl<QRadioButton>("Option1", "One VCF to one PDF", m_modeFrame, 240,
                                                 300, 4380, 225);
    m_manyToOneOption = makeControl<QRadioButton>("Option2", "Many VCFs to one PDF", m_modeFrame,
                                                  240, 650, 3405, 225);
    // This start-up default is set before any handler is connected, so it stores no setting.
    m_oneToOneOption->setChecked(true);

    m_tableFrame =
        makeControl<QGroupBox>("Frame3", "Table View Option", this, 120, 4815, 7800, 700);
    m_tableBox = makeControl<QCheckBox>("Check1", "Show the output in table format instead of list",
                                        m_tableFrame, 240, 300, 6000, 255);
    m_tableHelpButton = makePushButton("PushButton6", "?", m_tableFrame, 6840, 230, 720, 345);

    m_filterFrame = makeControl<QGroupBox>("Frame1", "Filter: Keep Only These Fields", this, 120,
                                           5595, 7800, 700);
    m_namesBox = makeControl<QCheckBox>("Check6", "Names", m_filterFrame, 240, 300, 1065, 255);
    m_addressesBox =
        makeControl<QCheckBox>("Check8", "Addresses", m_filterFrame, 1440, 300, 1320, 255);
    m_emailsBox = makeControl<QCheckBox>("Check3", "E-mails", m_filterFrame, 3000, 300, 1305, 255);
    m_phonesBox =
        makeControl<QCheckBox>("Check4", "Phone Numbers", m_filterFrame, 4320, 300, 2415, 255);
    m_filterHelpButton = makePushButton("PushButton4", "?", m_filterFrame, 6840, 230, 720, 345);
}

void MainWindow::placeSaveFrame() {
    m_saveFrame = makeControl<QGroupBox>("Frame5", "Save Option", this, 120, 6350, 7800, 1815);
    m_saveToFolderOption = makeControl<QRadioButton>(
        "Option3", "Save results to this folder:", m_saveFrame, 240, 300, 3615, 255);
    // Like the one-to-one option, this default is set before handlers exist.
    m_saveToFolderOption->setChecked(true);
    // An untitled frame holds the folder field and browse button, so one enable call switches
    // both.
    m_folderFrame = makeControl<QGroupBox>("Frame6", QString(), m_saveFrame, 480, 510, 6840, 810);
    m_folderEdit = new QLineEdit(m_folderFrame);
    m_folderEdit->setObjectName("Text1");
    placeTwips(*m_folderEdit, 240, 300, 5670, 345);
    m_browseButton = makePushButton("PushButton9", "...", m_folderFrame, 6000, 300, 600, 345);
    m_saveBesideOriginalOption = makeControl<QRadioButton>(
        "Option4", "Save results in folder of original file", m_saveFrame, 240, 1410, 3615, 255);
}

void MainWindow::placeProgress() {
    m_startButton = makePushButton("PushButton2", "Start Converting", this, 120, 8280, 7800, 405);
    m_progressBar = new TextProgressBar(this);
    m_progressBar->setObjectName("ProgressBar1");
    placeTwips(*m_progressBar, 120, 8800, 7800, 405);
}

// Returns eight buttons, listed in object-name order PushButton1 to PushButton9; there is no
// PushButton8.
QList<QWidget*> MainWindow::pushButtons() const {
    return {m_addFilesButton,  m_startButton,     m_loadSamplesButton, m_filterHelpButton,
            m_addFolderButton, m_tableHelpButton, m_clearListButton,   m_browseButton};
}

// WA_SetCursor is on only after setCursor has been called on this window, so a window never set
// busy, or set back to the arrow, reads false.
bool MainWindow::isBusy() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::WaitCursor;
}

// What the conversion run reads and drives.

bool MainWindow::emailsChecked() const {
    return m_emailsBox->checkState() == Qt::Checked;
}
bool MainWindow::phonesChecked() const {
    return m_phonesBox->checkState() == Qt::Checked;
}
bool MainWindow::namesChecked() const {
    return m_namesBox->checkState() == Qt::Checked;
}
bool MainWindow::addressesChecked() const {
    return m_addressesBox->checkState() == Qt::Checked;
}
bool MainWindow::saveToFolderSelected() const {
    return m_saveToFolderOption->isChecked();
}
bool MainWindow::saveBesideOriginalSelected() const {
    return m_saveBesideOriginalOption->isChecked();
}
std::string MainWindow::folderText() const {
    return m_folderEdit->text().toStdString();
}
int MainWindow::rowCount() const {
    return m_fileList->rowCount();
}
// Rows are numbered from 1; a row outside 1 to rowCount() gives an empty string.
std::string MainWindow::rowText(int row) const {
    return m_fileList->rowText(row).toStdString();
}
// row and rowCount go to conversion::progressPercent, and the result is rounded to a whole
// percent.
void MainWindow::showFileProgress(int row, int rowCount) {
    m_progressBar->setValue(qRound(conversion::progressPercent(row, rowCount)));
}
void MainWindow::clearProgress() {
    m_progressBar->setValue(0);
}
// The table box counts only with "Many VCFs to one PDF", and only when fully ticked.
conversion::ConversionMode MainWindow::conversionMode() const {
    // The one-to-one option takes precedence: with it selected, the result is EachContact whatever
    // the table box shows. With Option2 selected and the box greyed, the result is List.
    if (m_oneToOneOption->isChecked())
        return conversion::ConversionMode::EachContact;
    // Reached only when neither conversion option is selected.
    if (!m_manyToOneOption->isChecked())
        return conversion::ConversionMode::None;
    return m_tableBox->checkState() == Qt::Checked ? conversion::ConversionMode::Table
                                                   : conversion::ConversionMode::List;
}

void MainWindow::setProgressText(const std::string& text) {
    m_progressBar->setDisplayText(QString::fromStdString(text));
}

// Setting the arrow instead of unsetting keeps WA_SetCursor on, but isBusy reads false because the
// shape is no longer the wait cursor.
void MainWindow::setBusyCursor(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        setCursor(Qt::ArrowCursor);
}

} // namespace cardpress
