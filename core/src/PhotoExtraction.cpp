#include "PhotoExtraction.h"

#include <functional>
#include <map>

#include "Base64Decoder.h"
#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

struct EndMarker {
    std::string_view text;
    std::size_t keptLength; // how much of the marker belongs to the data
};

// Tried in this order; the first that occurs at all after the data start decides, even when
// a later one occurs earlier.
constexpr std::array<EndMarker, 5> EndMarkers = {
    {{"==", 2}, {"\r\n\r\n", 4}, {"=", 1}, {"ZENDVCARD", 0}, {"END:VCARD", 0}}};

constexpr std::size_t KeptBlock = 256;

// Where each spelling of a header (in any case) followed by ":" first occurs, as data starts.
// The pattern ends in its only colon, so its occurrences never overlap.
std::map<std::string, std::size_t, std::less<>> firstStartsOfSpellings(std::string_view text,
                                                                       std::string_view upper) {
    const std::string pattern = std::string(upper) + ":";
    std::map<std::string, std::size_t, std::less<>> starts;
    for (std::size_t at = findNoCase(text, pattern); at != std::string_view::npos;
         at = findNoCase(text, pattern, at + pattern.size()))
        starts.try_emplace(std::string(text.substr(at, upper.size())), at + pattern.size());
    return starts;
}

} // namespace

PhotoExtraction::PhotoExtraction(std::string_view text)
    : m_text(text), m_endMarkers{NextOccurrence(text, EndMarkers[0].text),
                                 NextOccurrence(text, EndMarkers[1].text),
                                 NextOccurrence(text, EndMarkers[2].text),
                                 NextOccurrence(text, EndMarkers[3].text),
                                 NextOccurrence(text, EndMarkers[4].text)} {}

PhotoOutcome* PhotoExtraction::extract(std::string_view header) {
    const std::size_t start = dataStart(header);
    if (start == std::string_view::npos)
        return nullptr;
    const std::size_t end = dataEnd(start);
    if (end == std::string_view::npos)
        return nullptr;
    return &decode(start, end);
}

std::size_t PhotoExtraction::dataStart(std::string_view header) {
    // Cards of one export repeat one spelling on every photo line.
    if (header == m_lastSpelling)
        return m_lastSpellingStart;
    const std::string upper = upperAscii(header);
    auto known = m_dataStarts.find(upper);
    if (known == m_dataStarts.end())
        known = m_dataStarts.emplace(upper, firstStartsOfSpellings(m_text, upper)).first;
    const auto spelling = known->second.find(header);
    m_lastSpelling = header;
    m_lastSpellingStart =
        spelling == known->second.end() ? std::string_view::npos : spelling->second;
    return m_lastSpellingStart;
}

std::size_t PhotoExtraction::dataEnd(std::size_t start) {
    for (std::size_t i = 0; i < EndMarkers.size(); ++i) {
        const std::size_t pos = m_endMarkers[i].find(start);
        if (pos != std::string_view::npos)
            return pos + EndMarkers[i].keptLength;
    }
    return std::string_view::npos;
}

PhotoExtraction::Outcome& PhotoExtraction::decode(std::size_t start, std::size_t end) {
    // The end follows from the start, so the start alone names a photo.
    auto [slot, isNew] = m_outcomes.try_emplace(start);
    if (isNew)
        slot->second = decodeRange(start, end);
    return slot->second;
}

// Decodes straight from the text: copying the data first would cost its whole length even
// for data that fails at its first characters, once per distinct start.
PhotoExtraction::Outcome PhotoExtraction::decodeRange(std::size_t start, std::size_t end) {
    Outcome outcome;
    try {
        outcome.bytes = decodeSkippingBlanks(m_text.substr(start, end - start),
                                             [&] { return keptBefore(end) - keptBefore(start); });
    } catch (const AppError& error) {
        outcome.error = error;
    }
    return outcome;
}

std::size_t PhotoExtraction::keptBefore(std::size_t pos) {
    if (m_keptBeforeBlock.empty()) {
        m_keptBeforeBlock.reserve(m_text.size() / KeptBlock + 2);
        std::size_t kept = 0;
        for (std::size_t block = 0; block < m_text.size(); block += KeptBlock) {
            m_keptBeforeBlock.push_back(kept);
            kept += dataCount(m_text.substr(block, KeptBlock));
        }
        m_keptBeforeBlock.push_back(kept);
    }
    const std::size_t block = pos / KeptBlock * KeptBlock;
    return m_keptBeforeBlock[pos / KeptBlock] + dataCount(m_text.substr(block, pos - block));
}

} // namespace vcf

} // namespace cardpress
