#pragma once

namespace cardpress {

namespace conversion {

// What a run makes of the listed files: a PDF per contact, or one contacts.pdf of all their
// contacts as a list or as a table. None is the window with neither mode option selected: the
// run converts nothing and still ends with "Done.".
enum class ConversionMode { None, EachContact, List, Table };

} // namespace conversion

} // namespace cardpress
