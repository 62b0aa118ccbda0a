/*
 * Fakes the browser control: navigate logs the call and snapshots the page bytes, the writer's
 * registry values and the default printer; printWithoutDialog writes a small PDF to the registry's
 * output path, but only after some navigation.
 */
#include "RecordingPageLoader.h"

#include <filesystem>
#include <stdexcept>

#include "FileBytes.h"
#include "MinimalPdf.h"
#include "core/AppError.h"
#include "core/Version.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

namespace cardpress {

namespace testing_support {

namespace {

// Names the program as its creator, as the writer's document information does, so a later
// conversion refreshes it as it refreshes the writer's PDFs.
std::string standInPdf() {
    return minimalPdf("(" + std::string(ProgramNameAndVersion) + ")");
}

} // namespace

void RecordingPageLoader::navigate(const std::string& htmlPath) {
    m_calls.push_back("Navigate");
    // Logged before throwing, so calls() shows the failed attempt but navigations() gains no
    // record.
    if (m_failNavigate)
        throw AppError(-2146697211, "The system cannot locate the resource specified.",
                       "WebBrowser1");
    m_printOutcome = PrintOutcome::None;
    NavigateRecord record;
    record.htmlPath = htmlPath;
    if (std::filesystem::exists(htmlPath))
        record.page = readFileBytes(htmlPath);
    // Read now, so a test sees what the writer would find when the page loaded.
    record.outputFile = m_registry.value(cardpress::pdfWriterKey(), "OutputFile");
    record.bypassSaveAs = m_registry.value(cardpress::pdfWriterKey(), "BypassSaveAs");
    record.defaultPrinter = m_printers.defaultPrinter();
    m_navigations.push_back(std::move(record));
}

int RecordingPageLoader::readyState() const {
    ++m_readyReadings;
    return m_neverReady ? 1 : 4;
}

void RecordingPageLoader::printWithoutDialog() {
    m_calls.push_back("Print");
    // Set before the checks below, so the outcome is reported even when no file is written.
    m_printOutcome = m_reportedOutcome;
    if (!m_writesPdf || m_navigations.empty())
        return;
    // Read at print time, not taken from the navigation record, so the path in effect now decides.
    const std::optional<std::string> output =
        m_registry.value(cardpress::pdfWriterKey(), "OutputFile");
    if (!output)
        return;
    writeFileBytes(*output, standInPdf());
    m_written.push_back(*output);
}

const std::string& RecordingPageLoader::lastPage() const {
    if (m_navigations.empty() || !m_navigations.back().page)
        throw std::logic_error("no page was loaded");
    return *m_navigations.back().page;
}

} // namespace testing_support

} // namespace cardpress
