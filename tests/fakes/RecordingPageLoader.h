#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/PageLoader.h"

namespace cardpress {

class Printers;
class RegistryStore;

namespace testing_support {

// What the browser control found when it was told to load a page.
struct NavigateRecord {
    std::string htmlPath;
    std::optional<std::string> page; // the file's bytes, when it existed
    std::optional<std::string> outputFile;
    std::optional<std::string> bypassSaveAs;
    std::string defaultPrinter;
};

// A browser control that records each call and, when printing, stands in for the PDF writer
// by writing a small file to the registry's output path.
class RecordingPageLoader : public cardpress::PageLoader {
public:
    RecordingPageLoader(const cardpress::RegistryStore& registry,
                        const cardpress::Printers& printers)
        : m_registry(registry), m_printers(printers) {}

    void navigate(const std::string& htmlPath) override;
    int readyState() const override;
    void printWithoutDialog() override;
    PrintOutcome lastPrintOutcome() const override { return m_printOutcome; }

    // Loading never completes.
    void neverReady() { m_neverReady = true; }
    // Printing produces no file, as a printer that fails silently.
    void writeNoPdf() { m_writesPdf = false; }
    // Loading fails with an error, as a control that cannot open the page.
    void failNavigate() { m_failNavigate = true; }
    // What the printer says of each job from now on (by default it says nothing).
    void reportOutcome(PrintOutcome outcome) { m_reportedOutcome = outcome; }

    // "Navigate" and "Print" in call order.
    const std::vector<std::string>& calls() const { return m_calls; }
    const std::vector<NavigateRecord>& navigations() const { return m_navigations; }
    // The page of the only or last navigation; throws when there was none.
    const std::string& lastPage() const;
    long readyStateReadings() const { return m_readyReadings; }
    // The output paths the stand-in printer wrote.
    const std::vector<std::string>& written() const { return m_written; }

private:
    const cardpress::RegistryStore& m_registry;
    const cardpress::Printers& m_printers;
    bool m_neverReady = false;
    bool m_writesPdf = true;
    bool m_failNavigate = false;
    PrintOutcome m_reportedOutcome = PrintOutcome::None;
    PrintOutcome m_printOutcome = PrintOutcome::None;
    std::vector<std::string> m_calls;
    std::vector<NavigateRecord> m_navigations;
    std::vector<std::string> m_written;
    mutable long m_readyReadings = 0;
};

} // namespace testing_support

} // namespace cardpress
