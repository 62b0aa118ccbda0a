#include "ui/Startup.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// The images the skin refers to live in the program itself; a static library has to ask for
// them to be registered, from outside any namespace.
static void registerSkinImages() {
    Q_INIT_RESOURCE(skin);
}

namespace cardpress {

namespace Startup {

namespace {

void useButtonFace(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

template <typename Control> void useButtonFaceOnAll(QWidget& window) {
    for (Control* control : window.findChildren<Control*>())
        useButtonFace(*control);
}

} // namespace

QString skinFilePath(const QString& programFolder) {
    return programFolder + "/x/o.cjs";
}

bool applySkin(QWidget& window, const QString& skinFile) {
    QFile file(skinFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    registerSkinImages();
    useButtonFace(window);
    useButtonFaceOnAll<QRadioButton>(window);
    useButtonFaceOnAll<QCheckBox>(window);
    useButtonFaceOnAll<QGroupBox>(window);
    useButtonFaceOnAll<QLabel>(window);
    window.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace Startup

} // namespace cardpress
