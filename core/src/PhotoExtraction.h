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

// The photo lines of one vCard text. A photo's data is cut from the first place its header
// occurs in the whole text, so every line with the same header yields the same photo: each
// distinct data start is decoded once, and searches never rescan the text.
class PhotoExtraction {
public:
    explicit PhotoExtraction(std::string_view text);

    // Handles one photo line with its header as written. False when no end of data follows
    // the header, so the line changes nothing.
    bool extract(std::string_view header);

    // The bytes of the last photo line that decoded; null when none did.
    const std::string* lastPhoto() const { return m_lastPhoto; }
    // The fault of the first photo line that did not decode.
    const std::optional<AppError>& firstError() const { return m_firstError; }

private:
    struct Outcome {
        std::string bytes;
        std::optional<AppError> error;
    };

    std::size_t dataStart(std::string_view header);
    std::size_t dataEnd(std::size_t start);
    const Outcome& decode(std::size_t start, std::size_t end);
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
    const std::string* m_lastPhoto = nullptr;
    std::optional<AppError> m_firstError;
};

} // namespace vcf

} // namespace cardpress
