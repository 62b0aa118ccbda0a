/*
 * Writes one export file of `count` vCards that mixes versions 2.1, 3.0 and 4.0 in turn by index.
 * The index also picks the name and city from small tables and decides whether a photo is
 * attached. Each version has its own writer with that version's encodings. 2.1 uses
 * quoted-printable text with charset parameters, 3.0 uses escaped commas, semicolons and newlines
 * with folded lines, and 4.0 uses URI values and a data-URL photo. writeFileOnce writes the
 * result, so an existing file of that count is reused.
 */
#include "ExportFile.h"

#include <QByteArray>
#include <array>
#include <cstdio>
#include <filesystem>
#include <ostream>

#include "Corpus.h"

namespace cardpress {

namespace bench {

namespace {

struct Name {
    const char* first;
    const char* last;
};

// UTF-8, each in its own script.
const std::array<Name, 10> Names = {
    {{"Ann", "Lee"},
     {"Zo\xC3\xAB", "M\xC3\xBCller"},
     {"\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82", "\xCE\xA0\xCE\xB1\xCF\x80\xCE\xAC\xCF\x82"},
     {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"},
     {"\xD9\x84\xD9\x8A\xD9\x84\xD9\x89", "\xD8\xAD\xD8\xAF\xD8\xA7\xD8\xAF"},
     {"\xE0\xA4\xAA\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xBF\xE0\xA4\xAF"
      "\xE0\xA4\xBE",
      "\xE0\xA4\xB6\xE0\xA4\xB0\xE0\xA5\x8D\xE0\xA4\xAE\xE0\xA4\xBE"},
     {"\xE5\xA4\xAA\xE9\x83\x8E", "\xE5\xB1\xB1\xE7\x94\xB0"},
     {"\xE8\x8A\xB3", "\xE7\x8E\x8B"},
     {"Farid", "Haddad"},
     {"Ines", "Silva"}}};
// ISO-8859-1 bytes, as older phones wrote them.
const std::array<Name, 4> Latin1Names = {{{"J\xFCrgen", "M\xFCller"},
                                          {"Ren\xE9", "Fran\xE7ois"},
                                          {"S\xF8ren", "\xC5strand"},
                                          {"In\xE9s", "N\xFA\xF1"
                                                      "ez"}}};
const std::array<const char*, 6> Cities = {
    "Lyon", "Krak\xC3\xB3w", "Malm\xC3\xB6", "S\xC3\xA3o Paulo", "Osaka", "Lagos"};

// Quoted-printable as 2.1 exporters write it: every byte outside printable ASCII (and "=")
// as =XX, lines broken softly with "=" before 76 characters.
std::string quotedPrintable(const std::string& bytes) {
    std::string out;
    std::size_t lineLength = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char piece[4];
        // Printable ASCII except "=" stays as it is. Space, tab, CR and LF become =XX too, so "a
        // b" gives "a=20b".
        if (byte >= 33 && byte <= 126 && byte != '=')
            std::snprintf(piece, sizeof piece, "%c", c);
        else
            std::snprintf(piece, sizeof piece, "=%02X", byte);
        // The break comes before a piece would take the line past 73 characters. With its trailing
        // "=" a line never passes 74, and an =XX code is never split.
        if (lineLength + std::char_traits<char>::length(piece) > 73) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += std::char_traits<char>::length(piece);
    }
    return out;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// A 3.0/4.0 content line folded at 75 bytes, never inside a character.
std::string folded(const std::string& line) {
    std::string out;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        // The break goes before the first character that starts 74 or more bytes into the segment.
        // A plain ASCII line breaks after bytes 0 to 73, and each continuation is a space plus the
        // next 74 bytes. A multi-byte character that crosses the mark stays whole and moves the
        // break after it.
        if (at - lineStart >= 74 && startsCharacter(line[at])) {
            out += "\r\n ";
            lineStart = at;
        }
        out += line[at];
    }
    // Ends the line with CRLF itself, so callers pass the line without one.
    return out + "\r\n";
}

// The first piece gets no indent, because the caller writes whatever begins that line; every later
// piece gets `indent`.
std::string base64Lines(const QByteArray& jpeg, const char* indent, std::size_t width) {
    const std::string base64 = jpeg.toBase64().toStdString();
    std::string out;
    for (std::size_t at = 0; at < base64.size(); at += width)
        out += (at == 0 ? "" : indent) + base64.substr(at, width) + "\r\n";
    return out;
}

std::string card21(int index, const std::string& number, const QByteArray* photo) {
    // Only 2.1 cards with index % 8 == 1 use the ISO-8859-1 names and charset. Since 2.1 cards are
    // those with index % 3 == 0, these are indices 9, 33, 57 and so on.
    const bool latin1 = index % 8 == 1;
    const Name name =
        latin1 ? Latin1Names[index % Latin1Names.size()] : Names[index % Names.size()];
    const std::string charset = latin1 ? "ISO-8859-1" : "UTF-8";
    const std::string coded = ";CHARSET=" + charset + ";ENCODING=QUOTED-PRINTABLE:";
    const std::string first = name.first, last = name.last;
    std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
    card += "N" + coded + quotedPrintable(last + ";" + first + ";;;") + "\r\n";
    card += "FN" + coded + quotedPrintable(first + " " + last) + "\r\n";
    card += "TEL;CELL:+1 555 4" + number + "\r\nTEL;HOME;VOICE:+1 555 " + number + "\r\n";
    card += "EMAIL;INTERNET:contact" + number + "@example.com\r\n";
    // The ISO-8859-1 card keeps its address in ASCII, whose bytes are the same in either charset.
    // The UTF-8 card's street and city carry multi-byte characters.
    const std::string street =
        latin1 ? " rue de la Paix;Lyon"
               : " rue de la R\xC3\xA9publique;" + std::string(Cities[index % Cities.size()]);
    card += "ADR;HOME" + coded +
            quotedPrintable(";;" + std::to_string(1 + index % 300) + street + ";;" + number +
                            ";France") +
            "\r\n";
    // The note's CRLF is encoded as =0D=0A, so the line break stays inside one property.
    card += "NOTE;ENCODING=QUOTED-PRINTABLE:" +
            quotedPrintable("Met at the fair\r\nAsked for the autumn catalogue and a call "
                            "back about the order of " +
                            number) +
            "\r\n";
    if (photo)
        card += "PHOTO;TYPE=JPEG;ENCODING=BASE64:\r\n " + base64Lines(*photo, " ", 76) + "\r\n";
    return card + "END:VCARD\r\n";
}

std::string card30(int index, const std::string& number, const QByteArray* photo) {
    const Name name = Names[index % Names.size()];
    const std::string first = name.first, last = name.last;
    std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    card += "N:" + last + ";" + first + ";;;\r\nFN:" + first + " " + last + "\r\n";
    // The escaped comma stays inside the organisation's name; the plain semicolon separates the
    // unit.
    card += "ORG:Lindqvist\\, Berg & Partners;Sales\r\n";
    // The item1 group ties the phone to its X-ABLabel line, which gives the number its own label.
    card += "item1.TEL;TYPE=WORK,VOICE:+1 555 3" + number + "\r\nitem1.X-ABLabel:Office\r\n";
    card += "item2.EMAIL;TYPE=INTERNET,WORK:c" + number + "@work.example\r\n";
    // The escaped \n is a newline inside the street component, and the escaped comma is a comma
    // inside a component.
    card +=
        folded("ADR;TYPE=WORK:;Building 4\\, floor 2;Storgatan " + std::to_string(index % 90) +
               "\\nBackyard entrance;" + Cities[index % Cities.size()] + ";;" + number + ";Sweden");
    card += folded("NOTE:Prefers calls\\; not texts. Met " + first + " at the spring fair\\, " +
                   "where we spoke about the new catalogue and the delivery times for order " +
                   number + ".");
    if (photo)
        card += "PHOTO;ENCODING=b;TYPE=JPEG:" + base64Lines(*photo, " ", 74);
    return card + "END:VCARD\r\n";
}

std::string card40(int index, const std::string& number, const QByteArray* photo) {
    const Name name = Names[index % Names.size()];
    const std::string first = name.first, last = name.last;
    std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    card += "FN:" + first + " " + last + "\r\nN:" + last + ";" + first + ";;;\r\n";
    // 4.0 writes phones as tel: URIs, and the TYPE list is quoted because it holds a comma.
    card += "TEL;VALUE=uri;TYPE=\"work,voice\":tel:+1-555-3" + number + "\r\n";
    card += "TEL;VALUE=uri;TYPE=cell:tel:+1-555-4" + number + "\r\n";
    card += "EMAIL;PREF=1;TYPE=home:contact" + number + "@example.com\r\n";
    // LABEL repeats the street and city as a quoted parameter. The house number is 1 + index %
    // 300, so index 305 gives 6.
    card += folded("ADR;TYPE=home;LABEL=\"" + std::to_string(1 + index % 300) + " Elm Street\\n" +
                   Cities[index % Cities.size()] + "\":;;" + std::to_string(1 + index % 300) +
                   " Elm Street;" + Cities[index % Cities.size()] + ";;" + number + ";");
    // Uses the date form without hyphens: index 2 gives 19520612.
    card += "BDAY:19" + std::to_string(50 + index % 50) + "0612\r\n";
    if (photo)
        card += folded("PHOTO:data:image/jpeg;base64," + photo->toBase64().toStdString());
    return card + "END:VCARD\r\n";
}

std::string exportCard(int index, const std::array<QByteArray, 8>& photos) {
    const std::string number = std::to_string(10000 + index);
    // Indices ending in 3 carry a photo. The photo changes every ten indices and repeats after
    // eight: index 3 and index 83 both use photo 0. With the version taken from index % 3, the
    // photo cards 3, 13 and 23 are 2.1, 3.0 and 4.0.
    const QByteArray* photo = index % 10 == 3 ? &photos[(index / 10) % photos.size()] : nullptr;
    switch (index % 3) {
    case 0:
        return card21(index, number, photo);
    case 1:
        return card30(index, number, photo);
    default:
        return card40(index, number, photo);
    }
}

} // namespace

// The name carries the count, so exports of different sizes can share a folder. The eight photos
// are made before writeFileOnce, even when the file already exists.
std::string writeExportFile(const std::string& folder, int count) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/export-" + std::to_string(count) + ".vcf";
    std::array<QByteArray, 8> photos;
    for (std::size_t seed = 0; seed < photos.size(); ++seed)
        photos[seed] = makePhoto(static_cast<int>(seed));
    return writeFileOnce(path, [&](std::ostream& out) {
        for (int index = 0; index < count; ++index)
            out << exportCard(index, photos);
    });
}

} // namespace bench

} // namespace cardpress
