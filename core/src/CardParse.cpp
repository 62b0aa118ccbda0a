#include "CardParse.h"

#include "PhotoValue.h"

namespace cardpress {

namespace vcf {

PhotoExtraction& CardParse::extraction() {
    if (!m_extraction)
        m_extraction.emplace(m_text);
    return *m_extraction;
}

PhotoOutcome& CardParse::keep(PhotoOutcome outcome) {
    if (outcome.error) {
        m_keptFailure = std::move(outcome);
        return m_keptFailure;
    }
    m_kept = std::move(outcome);
    return m_kept;
}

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
