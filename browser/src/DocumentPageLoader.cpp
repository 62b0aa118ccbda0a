/*
 * Implements PageLoader in place of a browser. navigate parses the page file synchronously into a
 * shared PageDocument, so readyState goes straight from Uninitialized to Complete.
 * printWithoutDialog sends the document to the default printer, or through PdfWriterPrinter when
 * the default is the PDF printer, and records the outcome for lastPrintOutcome. After each print,
 * unreadable pictures and characters no font had are reported through Dialogs, each character only
 * once over the loader's life.
 */
#include "browser/DocumentPageLoader.h"

#include "MissingCharacters.h"
#include "PageParser.h"
#include "PagePrintJob.h"
#include "PageSystemPrinter.h"
#include "UnreadablePictures.h"
#include "browser/PdfWriterPrinter.h"
#include "platform/Printers.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace cardpress {

namespace {

constexpr int Uninitialized = 0;
constexpr int Complete = 4;

// The browser stand-in: loads the program's pages at once and prints them without a dialog.
class DocumentPageLoader final : public PageLoader {
public:
    DocumentPageLoader(Printers& printers, RegistryStore& registry, Dialogs& dialogs, Paper paper)
        : m_printers(printers), m_dialogs(dialogs), m_pdfWriter(registry, dialogs, paper) {}

    // Clears the previous print's outcome, so lastPrintOutcome answers None until this page is
    // printed.
    void navigate(const std::string& htmlPath) override {
        m_readyState = Uninitialized;
        m_printOutcome = PrintOutcome::None;
        m_document =
            std::make_shared<const PageDocument>(loadPage(QString::fromStdString(htmlPath)));
        m_readyState = Complete;
    }

    int readyState() const override { return m_readyState; }

    void printWithoutDialog() override {
        // Without a navigate first, an empty document is printed instead of a null one.
        PagePrintJob job(m_document ? m_document : std::make_shared<const PageDocument>());
        const std::string printer = m_printers.defaultPrinter();
        if (printer != PdfPrinterName) {
            // A system printer has no file to name, so problems are reported against "the printed
            // page".
            m_printOutcome = printOnSystemPrinter(printer, job, m_dialogs) ? PrintOutcome::Spooled
                                                                           : PrintOutcome::Failed;
            report(job, "the printed page");
            return;
        }
        // A PDF that was not written has been reported already; what it lacks no longer
        // matters.
        const std::string pdf = m_pdfWriter.print(job);
        // An empty path from print means no PDF was written.
        m_printOutcome = pdf.empty() ? PrintOutcome::Failed : PrintOutcome::Written;
        if (!pdf.empty())
            report(job, pdf);
    }

    PrintOutcome lastPrintOutcome() const override { return m_printOutcome; }

private:
    // Each missing character is reported the first time a page shows it: a run of many
    // contacts in one script is one message, not one per PDF.
    void report(const PagePrintJob& job, const std::string& printed) {
        // Pictures are reported on every print. Characters go through a set difference of found
        // minus already reported: if U+0D9E was reported before and this job finds it and U+00E9,
        // only U+00E9 is shown and then remembered.
        reportUnreadablePictures(m_dialogs, job.unreadablePictures(), printed);
        std::set<char32_t> missing;
        const std::set<char32_t> found = job.missingCharacters();
        std::set_difference(found.begin(), found.end(), m_reportedCharacters.begin(),
                            m_reportedCharacters.end(), std::inserter(missing, missing.end()));
        reportMissingCharacters(m_dialogs, missing, printed);
        m_reportedCharacters.insert(missing.begin(), missing.end());
    }

    Printers& m_printers;
    Dialogs& m_dialogs;
    PdfWriterPrinter m_pdfWriter;
    std::shared_ptr<const PageDocument> m_document;
    int m_readyState = Uninitialized;
    PrintOutcome m_printOutcome = PrintOutcome::None;
    // Holds the characters already shown to the user, kept for the loader's life.
    std::set<char32_t> m_reportedCharacters;
};

} // namespace

std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs, Paper paper) {
    return std::make_unique<DocumentPageLoader>(printers, registry, dialogs, paper);
}

std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs) {
    // Without a paper size, Paper::Locale is used.
    return makeDocumentPageLoader(printers, registry, dialogs, Paper::Locale);
}

} // namespace cardpress
