#pragma once

#include <QString>

#include <string>
#include <vector>

namespace cardpress {

class Dialogs;

// Tells the user, in one message, which photos of a printed page could not be read as
// pictures and so show as empty boxes; `printed` names what was printed (the PDF's path).
// Nothing is shown when every picture was read.
void reportUnreadablePictures(Dialogs& dialogs, const std::vector<QString>& pictures,
                              const std::string& printed);

} // namespace cardpress
