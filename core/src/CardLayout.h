#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cardpress {

namespace vcf {

// Where the cards of a vCard text lie. A card runs from its BEGIN:VCARD line through the
// END:VCARD line that closes it; a card nested in another (2.1's AGENT) stays inside its outer
// card, and a card left open runs to the end of the text.
struct CardLayout {
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::vector<Span> cards;
    // The text outside every card that holds more than blanks and line ends, joined; empty
    // when there is none or the text holds no card (then all of it is outside).
    std::string outside;
    // How many cards come before the first such text.
    std::size_t cardsBeforeOutside = 0;
};

// One pass over the text's lines. A byte-order mark at the start belongs to no line.
CardLayout layoutCards(std::string_view text);

// The text without a leading byte-order mark (U+FEFF).
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace vcf

} // namespace cardpress
