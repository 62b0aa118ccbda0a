#include "browser/DocumentPageLoader.h"

#include "PageParser.h"
#include "PageRenderer.h"
#include "PageSystemPrinter.h"
#include "UnreadablePictures.h"
#include "browser/PdfWriterPrinter.h"
#include "platform/Printers.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace cardpress {

namespace {

constexpr int Uninitialized = 0;
constexpr int Complete = 4;

// The browser stand-in: loads the program's pages at once and prints them without a dialog.
class DocumentPageLoader final : public PageLoader {
public:
    DocumentPageLoader(Printers& printers, RegistryStore& registry, Dialogs& dialogs, Paper paper)
        : m_printers(printers), m_dialogs(dialogs), m_pdfWriter(registry, dialogs, paper) {}

    void Navigate(const std::string& htmlPath) override {
        m_readyState = Uninitialized;
        m_document =
            std::make_shared<const PageDocument>(loadPage(QString::fromStdString(htmlPath)));
        m_readyState = Complete;
    }

    int ReadyState() const override { return m_readyState; }

    void PrintWithoutDialog() override {
        // The job keeps its own hold on the page: the window may navigate elsewhere while
        // the pages are painted.
        std::shared_ptr<const PageDocument> document =
            m_document ? m_document : std::make_shared<const PageDocument>();
        std::vector<QString> unreadable;
        const PrintJob job = [document, &unreadable](QPainter& painter, QPagedPaintDevice& device) {
            PageRenderer renderer(*document);
            renderer.paint(painter, device);
            unreadable = renderer.unreadablePictures();
        };
        const std::string printer = m_printers.defaultPrinter();
        if (printer != PdfPrinterName) {
            printOnSystemPrinter(printer, job, m_dialogs);
            reportUnreadablePictures(m_dialogs, unreadable, "the printed page");
            return;
        }
        // A PDF that was not written has been reported already; its photos no longer matter.
        const std::string pdf = m_pdfWriter.print(job);
        if (!pdf.empty())
            reportUnreadablePictures(m_dialogs, unreadable, pdf);
    }

private:
    Printers& m_printers;
    Dialogs& m_dialogs;
    PdfWriterPrinter m_pdfWriter;
    std::shared_ptr<const PageDocument> m_document;
    int m_readyState = Uninitialized;
};

} // namespace

std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs, Paper paper) {
    return std::make_unique<DocumentPageLoader>(printers, registry, dialogs, paper);
}

std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs) {
    return makeDocumentPageLoader(printers, registry, dialogs, Paper::Locale);
}

} // namespace cardpress
