#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "NextOccurrence.h"
#include "core/AppError.h"

namespace cardpress {

namespace vcf {

// What decoding one photo's data gave: its bytes, or the fault that stopped it.
struct PhotoOutcome {
    std::string bytes;
    std::optional<AppError> error;
};

// The photo lines of one card's text whose header is one of the specified spellings. A photo's
// data is cut from the first place its header occurs in the text, so every line with the same
// header yields the same photo: each distinct data start is decoded once, and searches never
// rescan the text.
class PhotoExtraction {
public:
    explicit PhotoExtraction(std::string_view text);

    // The photo of one line with its header as written; null when no end of data follows the
    // header, so the line changes nothing. The outcome lives as long as this object.
    PhotoOutcome* extract(std::string_view header);

private:
    using Outcome = PhotoOutcome;

    std::size_t dataStart(std::string_view header);
    std::size_t dataEnd(std::size_t start);
    Outcome& decode(std::size_t start, std::size_t end);
    Outcome decodeRange(std::size_t start, std::size_t end);
    std::size_t keptBefore(std::size_t pos);

    std::string_view m_text;
    // upper-case header -> spelling as written -> first data start after "spelling:"
    std::map<std::string, std::map<std::string, std::size_t, std::less<>>, std::less<>>
        m_dataStarts;
    std::string m_lastSpelling;
    std::size_t m_lastSpellingStart = 0;
    std::array<NextOccurrence, 5> m_endMarkers;
    // Characters that count as data (not space, tab, CR or LF) before every block of text.
    std::vector<std::size_t> m_keptBeforeBlock;
    std::map<std::size_t, Outcome> m_outcomes; // by data start
};

} // namespace vcf

} // namespace cardpress
