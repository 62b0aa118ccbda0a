/*
 * Converts between a QCheckBox's check state and the numbers 0, 1 and 2 that the settings store
 * keeps. Reading accepts any state, but setting refuses any other number.
 */
#include "CheckBoxValue.h"

#include "core/AppError.h"

#include <QCheckBox>

namespace cardpress {

namespace {
constexpr int Unticked = 0;
constexpr int Ticked = 1;
constexpr int Greyed = 2;
constexpr int InvalidPropertyValueError = 380;
} // namespace

int checkBoxValue(const QCheckBox& box) {
    switch (box.checkState()) {
    case Qt::Checked:
        return Ticked;
    case Qt::PartiallyChecked:
        return Greyed;
    case Qt::Unchecked:
        break;
    }
    return Unticked;
}

void setCheckBoxValue(QCheckBox& box, int value) {
    switch (value) {
    case Unticked:
        box.setCheckState(Qt::Unchecked);
        return;
    case Ticked:
        box.setCheckState(Qt::Checked);
        return;
    case Greyed:
        // Greyed only until the user's next click makes it a plain box again.
        box.setCheckState(Qt::PartiallyChecked);
        return;
    default:
        // Any other number, such as 3 or -1, throws error 380 and leaves the box's state as it
        // was.
        throw AppError(InvalidPropertyValueError, "Invalid property value", "Form1");
    }
}

} // namespace cardpress
