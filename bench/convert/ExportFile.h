#pragma once

#include <string>

namespace cardpress {

namespace bench {

// One export of `count` cards in every form the reader decodes, about 600 bytes a card as a
// phone's or mail client's "export all contacts" writes them: vCard 2.1 with quoted-printable
// values in UTF-8 and in ISO-8859-1 with soft line breaks, 3.0 with folded lines, escapes and
// grouped properties, 4.0 with quoted parameters, tel: addresses and photos as data: URIs;
// names in Latin, Greek, Cyrillic, Arabic, Devanagari and CJK script; a small JPEG photo on one
// card in ten. Written once into `folder`; the same count always gives the same file.
std::string writeExportFile(const std::string& folder, int count);

} // namespace bench

} // namespace cardpress
