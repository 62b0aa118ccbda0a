/*
 * Puts the contacts of every file listed in the view on one page and prints that page to a single
 * PDF, with the layout supplying the location, the table of statements and the page text.
 * OnePageRun walks the layout's statement table. Statements before Progress run once. Those from
 * Progress up to EndPage run once per listed row. EndPage and HandOff run once at the end, and
 * only when some contact was found. The run's fields carry the filter, folder, paths, page text
 * and current row between statements, each run through the one trap under its label from the
 * table.
 */
#include "conversion/OnePageConversion.h"

#include "conversion/ContactFields.h"
#include "conversion/FileContacts.h"
#include "conversion/ListProgress.h"
#include "conversion/OutputPaths.h"
#include "conversion/Page.h"
#include "conversion/PrintPageToPdf.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace cardpress {

namespace conversion {

namespace {

// One run of a page routine: its statements and what they build.
class OnePageRun {
public:
    OnePageRun(ConversionContext& context, const std::string& sourcePath, OnePageLayout& layout)
        : m_context(context), m_view(context.view), m_sourcePath(sourcePath), m_layout(layout),
          m_trap(context.services.dialogs,
                 {.location = layout.location(), .form = cardpress::ReportForm::Short}) {}

    void convert();

private:
    // The statements of the routine's table from `first` up to, not including, `end`.
    void runSteps(PageStep first, PageStep end);
    void runStep(PageStep step);
    void startPage(int label);
    void addContactsOfFile(int label);
    // The label comes from the layout's table, so the same step can carry a different label in
    // each layout.
    int label(PageStep step) const { return pageStepLabel(m_layout.statements(), step); }

    ConversionContext& m_context;
    ConversionView& m_view;
    // A reference to the caller's string, so the run must not outlive the call; convertToOnePage
    // uses it as a temporary.
    const std::string& m_sourcePath;
    OnePageLayout& m_layout;
    cardpress::Trap m_trap;
    FieldFilter m_filter;
    std::string m_page, m_folder, m_htmlPath, m_pdfPath, m_filePath;
    // Rows are 1-based, as rowText and showListProgress take them.
    int m_row = 0;
    std::size_t m_contactCount = 0;
};

void OnePageRun::convert() {
    // With the table layout this runs ReadFilter, ChooseFolder, PdfPath, PagePath and StartPage.
    // The list layout places PagePath after Progress, so there it runs once per file instead.
    runSteps(PageStep::ReadFilter, PageStep::Progress);
    const int fileCount = m_view.rowCount();
    // With no rows the loop never runs, no contact is counted, and the function returns before
    // writing anything.
    for (m_row = 1; m_row <= fileCount; ++m_row)
        runSteps(PageStep::Progress, PageStep::EndPage);
    // A run that found no contact leaves an earlier contacts.pdf as it was.
    if (m_contactCount == 0)
        return;
    // The PDF path is claimed only here, so a run without contacts neither claims a path nor
    // reports one.
    m_pdfPath = claimPdfPath(m_context, m_pdfPath);
    runStep(PageStep::EndPage);
    runStep(PageStep::HandOff);
}

void OnePageRun::runSteps(PageStep first, PageStep end) {
    const auto statements = m_layout.statements();
    const auto isStep = [](PageStep step) {
        return [step](const PageStatement& statement) {
            return statement.step == step;
        };
    };
    const auto from = std::find_if(statements.begin(), statements.end(), isStep(first));
    // The search for end starts at from. A missing first step runs nothing; a missing end step
    // runs to the end of the table.
    const auto to = std::find_if(from, statements.end(), isStep(end));
    for (auto statement = from; statement != to; ++statement)
        runStep(statement->step);
}

void OnePageRun::runStep(PageStep step) {
    const int at = label(step);
    switch (step) {
    case PageStep::ReadFilter:
        m_trap.step(at, [&] { m_filter = readFieldFilter(m_view); });
        break;
    case PageStep::StartPage:
        startPage(at);
        break;
    case PageStep::ChooseFolder:
        m_trap.step(at, [&] {
            m_folder = destinationFolder(m_view, manyToOneSource(m_view, m_sourcePath));
        });
        break;
    case PageStep::PdfPath:
        m_trap.step(at, [&] { m_pdfPath = pathInFolder(m_folder, "contacts.pdf"); });
        break;
    case PageStep::PagePath:
        m_trap.step(at, [&] { m_htmlPath = intermediatePagePath("contacts.html"); });
        break;
    case PageStep::Progress:
        m_trap.step(at, [&] { showListProgress(m_view, m_row); });
        break;
    case PageStep::ReadFile:
        // Cleared first so that a failed read leaves an empty path rather than the previous file's
        // path.
        m_filePath.clear();
        m_trap.step(at, [&] { m_filePath = m_view.rowText(m_row); });
        break;
    case PageStep::Contact:
        addContactsOfFile(at);
        break;
    case PageStep::EndPage:
        m_trap.step(at, [&] {
            m_page += m_layout.layoutEnd();
            m_page += PageEpilogue;
        });
        break;
    case PageStep::HandOff:
        // The page is moved out, so nothing may be appended after the hand-off.
        printPageToPdf(m_context, Steps(m_trap, at), std::move(m_page), m_htmlPath, m_pdfPath);
        break;
    }
}

void OnePageRun::startPage(int at) {
    m_trap.step(at, [&] { m_page = pagePrologue(ManyContactsTitle) + m_layout.layoutStart(); });
    // The header is built outside the prologue step, with Steps starting one past that step's
    // label, and is appended even when the prologue step did not finish.
    m_page += m_layout.header(filterForNextContact(m_filter, m_view), Steps(m_trap, at).from(1));
}

// Reading the file and taking each contact are statements of the file's ReadFile step.
void OnePageRun::addContactsOfFile(int at) {
    // Reading the file is reported under the ReadFile step's label, while each contact's
    // statements use the Contact step's label.
    m_contactCount +=
        forEachContact(Steps(m_trap, label(PageStep::ReadFile)), m_context.services, m_filePath,
                       [&](const Contact& contact) {
                           // The layout receives both the filter as read, which decides the photo,
                           // and the filter that filterForNextContact gives for the view.
                           m_page += m_layout.contactPart(contact, m_filePath, m_filter,
                                                          filterForNextContact(m_filter, m_view),
                                                          Steps(m_trap, at));
                       });
}

} // namespace

void convertToOnePage(ConversionContext& context, const std::string& sourcePath,
                      OnePageLayout& layout) {
    OnePageRun(context, sourcePath, layout).convert();
}

} // namespace conversion

} // namespace cardpress
