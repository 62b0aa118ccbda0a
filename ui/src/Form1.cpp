/*
 * Builds the fixed-size main window and exposes its controls' state as plain values for the
 * conversion run. The controls are the file list, the add, clear, sample and start buttons, the
 * conversion, table, filter and save frames, and the progress bar, each placed from twip
 * coordinates and given an object name. The constructor creates every control first, then connects
 * handlers, wires the file list, runs Form_Load and installs pointers, so each later step finds
 * all controls in place. Busy state lives in the window's own cursor: setBusyCursor writes it and
 * isBusy reads it back.
 */
#include "ui/Form1.h"

#include "TextProgressBar.h"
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
// The client size is in pixels and the twip layout fits inside it. For example, the progress bar's
// bottom edge is qRound(8800/15) + qRound(405/15) = 587 + 27 = 614, below 621.
constexpr int ClientWidth = 536;
constexpr int ClientHeight = 621;
constexpr const char* ListToolTip = "Drag and drop files here. Double-click item to remove it. "
                                    "Move | line to right and out of window to reveal full names.";

// Each value is divided by 15 and rounded separately, e.g. left 120 becomes 8 and width 7800
// becomes 520, so the list's right edge is at 528 of 536.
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

// The control is parented to container, so Qt deletes it with the window. The object name set here
// is what findChild lookups such as listGivenPaths match.
template <typename Control>
Control* makeControl(const char* name, const QString& caption, QWidget* container, int left,
                     int top, int width, int height) {
    auto* control = new Control(caption, container);
    control->setObjectName(name);
    placeTwips(*control, left, top, width, height);
    return control;
}

} // namespace

// Handlers are connected before Form_Load, so any control change Form_Load makes goes through the
// same storing and enabling handlers as a user's change.
Form1::Form1(cardpress::Services services, bool homePageAllowed, QWidget* parent)
    : QWidget(parent), m_services(services), m_homePageAllowed(homePageAllowed), m_run(m_services) {
    setObjectName("Form1");
    createControls();
    connectHandlers();
    wireFileList();
    Form_Load();
    installPointers();
}

Form1::~Form1() = default;

void Form1::createControls() {
    setFont(windowFont());
    setFixedSize(ClientWidth, ClientHeight);
    placeListAndButtons();
    placeConversionFrames();
    placeSaveFrame();
    placeProgress();
}

QPushButton* Form1::makePushButton(const char* name, const QString& caption, QWidget* container,
                                   int left, int top, int width, int height) {
    auto* button = makeControl<QPushButton>(name, caption, container, left, top, width, height);
    button->setFont(buttonFont());
    button->setAutoDefault(false);
    return button;
}

void Form1::placeListAndButtons() {
    // The list gets the shared cursor-position service, which it reads to decide when a drag swap
    // should scroll one more row.
    ListView1 = new FileListView(m_services.cursorPosition, this);
    ListView1->setObjectName("ListView1");
    ListView1->setToolTip(ListToolTip);
    placeTwips(*ListView1, 120, 120, 7800, 2535);

    PushButton1 = makePushButton("PushButton1", "Add VCF File(s)", this, 120, 2745, 3840, 405);
    PushButton5 =
        makePushButton("PushButton5", "Add All VCF File(s) In Folder", this, 4080, 2745, 3840, 405);
    PushButton7 = makePushButton("PushButton7", "Clear List", this, 120, 3255, 3840, 405);
    PushButton3 =
        makePushButton("PushButton3", "Load Sample/Example Files", this, 4080, 3255, 3840, 405);
}

void Form1::placeConversionFrames() {
    Frame2 = makeControl<QGroupBox>("Frame2", "Conversion Option", this, 120, 3705, 7800, 1035);
    Option1 =
        makeControl<QRadioButton>("Option1", "One VCF to one PDF", Frame2, 240, 300, 4380, 225);
    Option2 =
        makeControl<QRadioButton>("Option2", "Many VCFs to one PDF", Frame2, 240, 650, 3405, 225);
    // This start-up default is set before connectHandlers runs, so it stores no setting.
    Option1->setChecked(true);

    Frame3 = makeControl<QGroupBox>("Frame3", "Table View Option", this, 120, 4815, 7800, 700);
    Check1 = makeControl<QCheckBox>("Check1", "Show the output in table format instead of list",
                                    Frame3, 240, 300, 6000, 255);
    PushButton6 = makePushButton("PushButton6", "?", Frame3, 6840, 230, 720, 345);

    Frame1 = makeControl<QGroupBox>("Frame1", "Filter: Keep Only These Fields", this, 120, 5595,
                                    7800, 700);
    Check6 = makeControl<QCheckBox>("Check6", "Names", Frame1, 240, 300, 1065, 255);
    Check8 = makeControl<QCheckBox>("Check8", "Addresses", Frame1, 1440, 300, 1320, 255);
    Check3 = makeControl<QCheckBox>("Check3", "E-mails", Frame1, 3000, 300, 1305, 255);
    Check4 = makeControl<QCheckBox>("Check4", "Phone Numbers", Frame1, 4320, 300, 2415, 255);
    PushButton4 = makePushButton("PushButton4", "?", Frame1, 6840, 230, 720, 345);
}

void Form1::placeSaveFrame() {
    Frame5 = makeControl<QGroupBox>("Frame5", "Save Option", this, 120, 6350, 7800, 1815);
    Option3 = makeControl<QRadioButton>("Option3", "Save results to this folder:", Frame5, 240, 300,
                                        3615, 255);
    // Like Option1, this default is set before any handler is connected.
    Option3->setChecked(true);
    // An untitled frame holds the folder field and its browse button, so enableFolderChoice can
    // switch both with one call.
    Frame6 = makeControl<QGroupBox>("Frame6", QString(), Frame5, 480, 510, 6840, 810);
    Text1 = new QLineEdit(Frame6);
    Text1->setObjectName("Text1");
    placeTwips(*Text1, 240, 300, 5670, 345);
    PushButton9 = makePushButton("PushButton9", "...", Frame6, 6000, 300, 600, 345);
    Option4 = makeControl<QRadioButton>("Option4", "Save results in folder of original file",
                                        Frame5, 240, 1410, 3615, 255);
}

void Form1::placeProgress() {
    PushButton2 = makePushButton("PushButton2", "Start Converting", this, 120, 8280, 7800, 405);
    ProgressBar1 = new TextProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    placeTwips(*ProgressBar1, 120, 8800, 7800, 405);
}

// Returns eight buttons in object-name order from PushButton1 to PushButton9; there is no
// PushButton8.
QList<QWidget*> Form1::pushButtons() const {
    return {PushButton1, PushButton2, PushButton3, PushButton4,
            PushButton5, PushButton6, PushButton7, PushButton9};
}

// WA_SetCursor is on only after setCursor has been called on this window. A window that never
// called setBusyCursor reads as not busy, and so does one set back to the arrow.
bool Form1::isBusy() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::WaitCursor;
}

// What the conversion run reads and drives.

bool Form1::emailsChecked() const {
    return Check3->checkState() == Qt::Checked;
}
bool Form1::phonesChecked() const {
    return Check4->checkState() == Qt::Checked;
}
bool Form1::namesChecked() const {
    return Check6->checkState() == Qt::Checked;
}
bool Form1::addressesChecked() const {
    return Check8->checkState() == Qt::Checked;
}
bool Form1::saveToFolderSelected() const {
    return Option3->isChecked();
}
bool Form1::saveBesideOriginalSelected() const {
    return Option4->isChecked();
}
std::string Form1::folderText() const {
    return Text1->text().toStdString();
}
int Form1::rowCount() const {
    return ListView1->rowCount();
}
// Rows are numbered from 1; a row outside 1 to rowCount() gives an empty string.
std::string Form1::rowText(int row) const {
    return ListView1->rowText(row).toStdString();
}
// The value is rounded to a whole percent, e.g. 33.5 becomes 34.
void Form1::setProgressValue(double percent) {
    ProgressBar1->setValue(qRound(percent));
}
bool Form1::oneFilePerPdfSelected() const {
    return Option1->isChecked();
}
bool Form1::manyToOnePdfSelected() const {
    return Option2->isChecked();
}
// A greyed, partly checked box gives 0, the same as an unchecked one.
int Form1::tableCheckValue() const {
    return Check1->checkState() == Qt::Checked ? 1 : 0;
}

void Form1::setProgressText(const std::string& text) {
    ProgressBar1->setDisplayText(QString::fromStdString(text));
}

// Setting the arrow instead of unsetting keeps WA_SetCursor on; isBusy still reads false because
// the shape is no longer the wait cursor.
void Form1::setBusyCursor(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        setCursor(Qt::ArrowCursor);
}

} // namespace cardpress
