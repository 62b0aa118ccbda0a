#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cardpress {

namespace vcf {

// The lines of a vCard text as the line rules read them. The text is split at every LF (a CR
// before it stays at the end of its line); a line that starts with a blank or a tab continues
// the one before it, joined without its line end and that first character; a quoted-printable
// value whose line ends in "=" continues on the next line, joined without the "=" and the line
// end, unless that line ends the card. Joined lines are built once, so a line folded a million
// times costs its length.
class LogicalLines {
public:
    explicit LogicalLines(std::string_view text) : m_text(text) {}

    // The next line, nullopt after the last. The view lasts until the next call.
    std::optional<std::string_view> next();

    // `line`, the one next() gave last, with the lines after it that hold no colon: a photo's
    // data that a 2.1 writer put on lines of their own without indenting them. The data ends at
    // a blank line, at the next property, or at a "ZENDVCARD" line that some writers end it
    // with. The view lasts until the next call.
    std::string_view withDataLines(std::string_view line);

private:
    std::string_view physicalLineAt(std::size_t begin) const;
    std::string_view followingLine() const;
    bool continuesAsQuotedPrintable(std::string_view line);
    void startJoining(std::string_view line);

    std::string_view m_text;
    std::size_t m_begin = 0; // of the next physical line
    // That line, when it was already found while looking for continuations.
    std::optional<std::string_view> m_following;
    std::string m_joined;
    // Whether the line being built is quoted-printable, once known: it is asked again at every
    // soft line break, and the name does not change.
    std::optional<bool> m_quotedPrintable;
};

// Whether a line that starts with the marker's letter is the rest of the marker.
bool endsCardMarker(std::string_view line, std::string_view upperMarker);

// Whether a physical line is the card marker `upperMarker` ("BEGIN:VCARD", "END:VCARD"), in
// any letter case and with blanks or a CR after it. Asked of every line, so the first letter,
// which tells most lines from a marker, is compared here.
inline bool isCardMarker(std::string_view line, std::string_view upperMarker) {
    return !line.empty() &&
           (line.front() == upperMarker.front() ||
            line.front() == upperMarker.front() - 'A' + 'a') &&
           endsCardMarker(line, upperMarker);
}

} // namespace vcf

} // namespace cardpress
