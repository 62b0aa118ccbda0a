#pragma once

#include <set>
#include <string>

namespace cardpress {

class Dialogs;

// Tells the user, in one message, which characters of a printed page no installed font has,
// so that they show as empty boxes; `printed` names what was printed (the PDF's path).
// Nothing is shown when there are none.
void reportMissingCharacters(Dialogs& dialogs, const std::set<char32_t>& characters,
                             const std::string& printed);

} // namespace cardpress
