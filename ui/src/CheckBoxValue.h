#pragma once

class QCheckBox;

namespace cardpress {

// A check box's value as the settings store keeps it: 0 unticked, 1 ticked, 2 greyed.
int checkBoxValue(const QCheckBox& box);
// Throws AppError "Invalid property value" for any other value.
void setCheckBoxValue(QCheckBox& box, int value);

} // namespace cardpress
