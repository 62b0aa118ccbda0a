/*
 * Writes the document information dictionary and the XMP packet from the same DocumentInfo, so
 * both give the same title, author, creator and creation date. One Moment is formatted twice: as a
 * PDF date string and as an XMP date, both ending in the UTC offset. The information dictionary is
 * packed with other objects, while the XMP packet goes out as an uncompressed stream.
 */
#include "Metadata.h"

#include "ObjectFile.h"
#include "PdfSyntax.h"
#include "core/MarkupText.h"

#include <cstdlib>

namespace cardpress::pdf {

namespace {

// Pads with a leading zero, so 5 gives "05" and 12 stays "12".
std::string twoDigits(int value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

// The offset from UTC as sign, hours, `separator` and minutes ("+01'00", "+01:00").
std::string utcOffset(const Moment& moment, char separator) {
    // The sign comes from the signed value and the digits from its magnitude. For example, -90
    // minutes gives "-01" followed by the separator and "30", while zero gives a "+" sign.
    const int offset = std::abs(moment.utcOffsetMinutes);
    return (moment.utcOffsetMinutes < 0 ? "-" : "+") + twoDigits(offset / 60) + separator +
           twoDigits(offset % 60);
}

// "D:20261213233900+01'00'", as the document information writes dates.
std::string pdfDate(const Moment& moment) {
    // The PDF form adds an apostrophe after the minutes, which the XMP form does not.
    return "D:" + std::to_string(moment.year) + twoDigits(moment.month) + twoDigits(moment.day) +
           twoDigits(moment.hour) + twoDigits(moment.minute) + twoDigits(moment.second) +
           utcOffset(moment, '\'') + '\'';
}

// "2026-12-13T23:39:00+01:00", as XMP writes dates.
std::string xmpDate(const Moment& moment) {
    return std::to_string(moment.year) + '-' + twoDigits(moment.month) + '-' +
           twoDigits(moment.day) + 'T' + twoDigits(moment.hour) + ':' + twoDigits(moment.minute) +
           ':' + twoDigits(moment.second) + utcOffset(moment, ':');
}

// Empty fields are left out of the packet, field text is escaped as markup, and the format and
// creation date are always written.
std::string xmpPacket(const DocumentInfo& info) {
    std::string xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "<dc:format>application/pdf</dc:format>\n";
    if (!info.title.empty())
        xmp += "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + escapeMarkup(info.title) +
               "</rdf:li></rdf:Alt></dc:title>\n";
    if (!info.author.empty())
        xmp += "<dc:creator><rdf:Seq><rdf:li>" + escapeMarkup(info.author) +
               "</rdf:li></rdf:Seq></dc:creator>\n";
    if (!info.language.empty())
        xmp += "<dc:language><rdf:Bag><rdf:li>" + escapeMarkup(info.language) +
               "</rdf:li></rdf:Bag></dc:language>\n";
    if (!info.creator.empty())
        xmp += "<xmp:CreatorTool>" + escapeMarkup(info.creator) + "</xmp:CreatorTool>\n";
    xmp += "<xmp:CreateDate>" + xmpDate(info.created) + "</xmp:CreateDate>\n";
    return xmp + "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>\n";
}

} // namespace

Metadata writeMetadata(ObjectFile& file, const DocumentInfo& info) {
    std::string information = "<<";
    // Entries with empty values are omitted; the pairs hold pointers to the strings rather than
    // copies of them.
    for (const auto& [key, value] :
         {std::pair{"/Title", &info.title}, std::pair{"/Author", &info.author},
          std::pair{"/Creator", &info.creator}})
        if (!value->empty()) {
            information += key;
            appendTextString(information, std::string_view(*value));
        }
    information += "/CreationDate";
    appendByteString(information, pdfDate(info.created));
    // The elements of a braced list are evaluated in order, so the information dictionary gets the
    // lower of the two numbers.
    const Metadata written{file.reserve(), file.reserve()};
    file.addObject(written.information, information + ">>");
    // Left uncompressed, as XMP is meant to be found.
    const std::string packet = xmpPacket(info);
    file.addPlainStream(written.xmp, "/Type/Metadata/Subtype/XML", packet);
    return written;
}

} // namespace cardpress::pdf
