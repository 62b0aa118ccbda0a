/*
 * Finds the byte spans of the cards in a vCard text in one pass over its lines. It counts BEGIN
 * and END depth so a nested card stays inside its outer one, and joins the non-blank text that
 * lies between cards. Layout holds the state of the walk, and layoutCards builds one per text and
 * takes its result.
 */
#include "CardLayout.h"

#include "LogicalLines.h"

#include <algorithm>

namespace cardpress {

namespace vcf {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool holdsMoreThanBlanks(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

class Layout {
public:
    explicit Layout(std::string_view text) : m_text(text) {}

    CardLayout take() {
        std::size_t begin = m_text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
        std::size_t outsideFrom = begin;
        // The loop also runs when begin equals the size, so a text ending in a newline visits an
        // empty last line; begin then passes the size and the walk stops.
        while (begin <= m_text.size()) {
            const std::size_t newline = m_text.find('\n', begin);
            const std::size_t end = newline == std::string_view::npos ? m_text.size() : newline;
            // next is where the following line starts, clamped so that an END:VCARD on a last line
            // without a newline ends its card at the text's end.
            const std::size_t next = std::min(end + 1, m_text.size());
            const std::string_view line = m_text.substr(begin, end - begin);
            if (isCardMarker(line, "BEGIN:VCARD")) {
                // Only the outermost BEGIN opens a card, and the outside text before it is
                // recorded first.
                if (m_depth++ == 0) {
                    addOutside(outsideFrom, begin);
                    m_cardBegin = begin;
                }
            } else if (m_depth > 0 && isCardMarker(line, "END:VCARD") && --m_depth == 0) {
                m_layout.cards.push_back({m_cardBegin, next});
                outsideFrom = next;
            }
            begin = end + 1;
        }
        if (m_depth > 0)
            m_layout.cards.push_back({m_cardBegin, m_text.size()});
        else if (!m_layout.cards.empty()) // without cards all of the text is outside, uncopied
            addOutside(outsideFrom, m_text.size());
        return std::move(m_layout);
    }

private:
    void addOutside(std::size_t begin, std::size_t end) {
        const std::string_view piece = m_text.substr(begin, end - begin);
        if (!holdsMoreThanBlanks(piece))
            return;
        // The card count is taken when the first non-blank outside piece arrives: text after two
        // cards gives 2.
        if (m_layout.outside.empty())
            m_layout.cardsBeforeOutside = m_layout.cards.size();
        m_layout.outside.append(piece);
    }

    std::string_view m_text;
    CardLayout m_layout;
    int m_depth = 0;
    std::size_t m_cardBegin = 0;
};

} // namespace

CardLayout layoutCards(std::string_view text) {
    return Layout(text).take();
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

} // namespace vcf

} // namespace cardpress
