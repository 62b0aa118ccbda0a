/*
 * Splits a file's text into card spans once, at construction, and keeps any text outside the
 * cards. A probe parse decides whether that outside text counts as a contact, and if so where it
 * sits in file order. Contacts are then parsed on demand by index, straight into a caller's
 * record. Any allocation failure surfaces as an out-of-memory AppError naming the file.
 */
#include "core/VcfContacts.h"

#include <new>
#include <utility>

#include "CardLayout.h"

namespace cardpress {

AppError VcfContacts::outOfMemory(const std::string& path) {
    return AppError(7, "Out of memory: " + path, "clsVCF.ParseVcf");
}

VcfContacts::VcfContacts(std::string path, FileText text, const CharsetDecoders& charsets)
    : m_path(std::move(path)), m_charsets(&charsets), m_text(std::move(text)) {
    try {
        vcf::CardLayout layout = vcf::layoutCards(m_text.view());
        m_cards.reserve(layout.cards.size());
        for (const vcf::CardLayout::Span& card : layout.cards)
            m_cards.push_back({card.begin, card.end});
        // With no card found, the whole text is the outside text.
        m_outsideIsWholeText = m_cards.empty();
        m_outside = std::move(layout.outside);
        if (!m_outsideIsWholeText && m_outside.empty())
            return;
        // Text outside the cards is a contact only when a rule takes one of its lines: a notes
        // file or a stray line between cards is none.
        Contact probe;
        probe.m_filename = m_path;
        if (probe.parseContactText(outsideText(), *m_charsets, m_text.isUtf8()))
            m_outsideAt = m_outsideIsWholeText ? 0 : layout.cardsBeforeOutside;
    } catch (const std::bad_alloc&) {
        throw outOfMemory(m_path);
    }
}

std::size_t VcfContacts::size() const {
    return m_cards.size() + (m_outsideAt ? 1 : 0);
}

std::string_view VcfContacts::outsideText() const {
    return m_outsideIsWholeText ? vcf::withoutByteOrderMark(m_text.view())
                                : std::string_view(m_outside);
}

// Contacts are numbered in file order; the outside text sits at its own place among the cards.
std::string_view VcfContacts::contactText(std::size_t index) const {
    std::size_t card = index;
    // With cards A, B and C and the outside text at 1, index 0 gives A, 1 the outside text, 2 B
    // and 3 C.
    if (m_outsideAt && index >= *m_outsideAt) {
        if (index == *m_outsideAt)
            return outsideText();
        --card;
    }
    // at() throws for an index past the last contact.
    const Span span = m_cards.at(card);
    return m_text.view().substr(span.begin, span.end - span.begin);
}

void VcfContacts::parseInto(std::size_t index, Contact& record) const {
    record.m_filename = m_path;
    try {
        record.parseContactText(contactText(index), *m_charsets, m_text.isUtf8());
    } catch (const std::bad_alloc&) {
        throw outOfMemory(m_path);
    }
}

void VcfContacts::readFirstInto(Contact& record) const {
    // With no contact, the record is still reset by parsing empty text.
    if (empty()) {
        record.m_filename = m_path;
        record.parseContactText({}, *m_charsets, true);
        return;
    }
    parseInto(0, record);
}

Contact VcfContacts::contact(std::size_t index) const {
    Contact record;
    parseInto(index, record);
    return record;
}

} // namespace cardpress
