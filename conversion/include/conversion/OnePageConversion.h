#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "conversion/ConversionContext.h"
#include "conversion/FieldFilter.h"
#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// What each statement of a routine that puts every listed file's contacts on one page does.
enum class PageStep {
    ReadFilter,   // read the filter boxes
    StartPage,    // the layout's opening of the page
    ChooseFolder, // the output folder
    PdfPath,      // contacts.pdf in it
    PagePath,     // the page's path in the private temporary folder
    Progress,     // per file: the file at hand
    ReadFile,     // per file: its path, then its contacts
    Contact,      // per contact: the layout's part of the page
    EndPage,      // the layout's and the page's end
    HandOff,      // the page to the printer
};

// A statement of the routine and how many numbered statements it takes.
struct PageStatement {
    PageStep step;
    int count = 1;
};

// The label of a step in a routine that runs `statements` in this order: the first is 100,
// and each statement takes the next even number. Every step is listed once.
constexpr int pageStepLabel(std::span<const PageStatement> statements, PageStep step) {
    int label = 100;
    for (const PageStatement& statement : statements) {
        if (statement.step == step)
            return label;
        label += 2 * statement.count;
    }
    throw std::logic_error("a page step missing from its routine's statements");
}

// What one layout of the page of all contacts puts on it.
class OnePageLayout {
public:
    virtual ~OnePageLayout() = default;

    // The error reports' source text of the routine.
    virtual const char* location() const = 0;
    // The routine's statements in the order it runs them: this order numbers them. Those from
    // Progress through Contact run once per listed file (Contact once per contact of it), and
    // EndPage and HandOff come last.
    virtual std::span<const PageStatement> statements() const = 0;
    // What opens the layout, written with the page's prologue in StartPage's first statement.
    virtual std::string layoutStart() const = 0;
    // What the page shows before the first contact (a table's header row), as the statements
    // of StartPage after its first.
    virtual std::string header(const FieldFilter& filter, const Steps& steps) = 0;
    // One contact's part of the page. `started` is the filter the run began with, `filter` the
    // boxes as they are ticked now.
    virtual std::string contactPart(const Contact& contact, const std::string& filePath,
                                    const FieldFilter& started, const FieldFilter& filter,
                                    const Steps& steps) = 0;
    // What closes the layout before the page's end.
    virtual std::string_view layoutEnd() const = 0;
};

// Every contact of every listed file on one page in the layout, printed to contacts.pdf. A
// run that finds no contact writes nothing, so an earlier contacts.pdf stays.
void convertToOnePage(ConversionContext& context, const std::string& sourcePath,
                      OnePageLayout& layout);

} // namespace conversion

} // namespace cardpress
