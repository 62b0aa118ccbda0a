/*
 * Makes the per-line decoding choices of one card. decidedLine picks the encoding of each line
 * that is not UTF-8, and codingOf works out a value's coding from the parameters its line
 * declares. Both consult m_charsets and report sets no decoder knows through noteUnreadable, which
 * lists each set once. keep stores photo outcomes, and takePhoto records the first fault and picks
 * the image kind.
 */
#include "CardParse.h"

#include <algorithm>

#include "Parameters.h"
#include "PhotoValue.h"
#include "core/TextDecoding.h"
#include "core/Utf8.h"

namespace cardpress {

namespace vcf {

// A line that is valid UTF-8, or any line of a card read as UTF-8, is returned as it stands.
// Otherwise its declared set chooses the decoder, and Windows-1252 serves for unreadable Other
// sets and for any declared set that is not single-byte.
std::string_view CardParse::decidedLine(std::string_view line, bool photo) {
    if (m_textIsUtf8 || utf8::isValid(line))
        return line;
    const std::optional<std::string_view> name = lineName(line);
    const std::string_view charsetName = name ? declaredCoding(*name).charset : std::string_view();
    const TextDecoding::Charset charset = TextDecoding::charsetNamed(charsetName);
    if (photo) {
        // Photo data is read as it stands; a set no decoder knows is named all the same.
        if (charset == TextDecoding::Charset::Other && !m_charsets.knows(charsetName))
            noteUnreadable(charsetName);
        return line;
    }
    std::optional<std::string> text;
    if (charset == TextDecoding::Charset::Other) {
        text = m_charsets.toUtf8(charsetName, line);
        if (!text)
            noteUnreadable(charsetName);
    }
    if (!text) {
        const bool singleByte = charset == TextDecoding::Charset::Latin1 ||
                                charset == TextDecoding::Charset::Windows1252;
        text = TextDecoding::singleByteToUtf8(
            line, singleByte ? charset : TextDecoding::Charset::Windows1252);
    }
    // The converted text lives in m_decidedLine, so the returned view holds only until the next
    // call replaces it.
    m_decidedLine = std::move(*text);
    return m_decidedLine;
}

// Only a name that holds a Q can declare quoted-printable, so only such a name is walked.
ValueCoding CardParse::codingOf(const LineParts& parts) {
    ValueCoding coding;
    coding.version21 = version21;
    if (!parts.nameHoldsQ)
        return coding;
    const DeclaredCoding declared = declaredCoding(parts.name);
    coding.quotedPrintable = declared.quotedPrintable;
    if (!coding.quotedPrintable)
        return coding;
    coding.charset = TextDecoding::charsetNamed(declared.charset);
    if (coding.charset != TextDecoding::Charset::Other)
        return coding;
    // A set that a decoder knows is decoded through m_charsets; an unknown one is noted and its
    // value is read as UTF-8.
    if (m_charsets.knows(declared.charset)) {
        coding.charsetName = declared.charset;
        coding.decoders = &m_charsets;
    } else {
        noteUnreadable(declared.charset);
        coding.charset = TextDecoding::Charset::Utf8;
    }
    return coding;
}

void CardParse::noteUnreadable(std::string_view charsetName) {
    if (std::find(m_unreadableCharsets.begin(), m_unreadableCharsets.end(), charsetName) ==
        m_unreadableCharsets.end())
        m_unreadableCharsets.emplace_back(charsetName);
}

// Failures and successes go to separate members, so a failed photo never overwrites the last good
// one; the returned reference points into this object.
PhotoOutcome& CardParse::keep(PhotoOutcome outcome) {
    if (outcome.error) {
        m_keptFailure = std::move(outcome);
        return m_keptFailure;
    }
    m_kept = std::move(outcome);
    return m_kept;
}

// Only the first fault is kept. For good bytes the kind their own signature shows wins over the
// declared kind, and "jpg" is used when neither gives one.
std::string CardParse::takePhoto(PhotoOutcome& outcome, const std::string& declaredKind) {
    if (outcome.error) {
        if (!m_fault)
            m_fault = outcome.error;
    } else {
        m_lastPhoto = &outcome.bytes;
        const std::string_view ownKind = imageSignatureKind(outcome.bytes);
        if (!ownKind.empty())
            return std::string(ownKind);
    }
    return declaredKind.empty() ? "jpg" : declaredKind;
}

} // namespace vcf

} // namespace cardpress
