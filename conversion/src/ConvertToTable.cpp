#include "conversion/ConvertToTable.h"

#include "conversion/ContactFields.h"
#include "conversion/OnePageConversion.h"
#include "conversion/Page.h"
#include "conversion/TableLayout.h"

#include <array>

namespace cardpress {

namespace conversion {

namespace {

// The header row after its start, and a contact's row: one statement per column, then the
// row's end (a contact's row starts with one more).
constexpr int HeaderStatementCount = 1 + ContactFieldCount + 1;
constexpr int RowStatementCount = 1 + ContactFieldCount + 1;

// The statements as they run; the page's path is taken once, before the table starts.
constexpr std::array<PageStatement, 10> TableStatements = {{
    {PageStep::ReadFilter},
    {PageStep::ChooseFolder},
    {PageStep::PdfPath},
    {PageStep::PagePath},
    {PageStep::StartPage, HeaderStatementCount},
    {PageStep::Progress},
    {PageStep::ReadFile},
    {PageStep::Contact, RowStatementCount},
    {PageStep::EndPage},
    {PageStep::HandOff},
}};

// One row per contact under a header row of the columns written.
class RowTable final : public OnePageLayout {
public:
    const char* location() const override { return "modVCF.ConvertVCFToTable"; }
    std::span<const PageStatement> statements() const override { return TableStatements; }
    std::string layoutStart() const override {
        return std::string(TableStart) + std::string(RowStart);
    }
    // The header's statements follow the one that started its row.
    std::string header(const FieldFilter& filter, const Steps& steps) override {
        std::string cells = tableHeaderCells(filter, steps);
        steps.run(ContactFieldCount, [&] { cells += RowEnd; });
        return cells;
    }
    std::string contactPart(const Contact& contact, const std::string& /*filePath*/,
                            const FieldFilter& /*started*/, const FieldFilter& filter,
                            const Steps& steps) override {
        std::string row;
        steps.run(0, [&] { row += namedRowStart(displayName(contact)); });
        row += tableDataCells(contact, filter, steps.from(1));
        steps.run(1 + ContactFieldCount, [&] { row += RowEnd; });
        return row;
    }
    std::string_view layoutEnd() const override { return TableEnd; }
};

} // namespace

void convertToTable(ConversionContext& context, const std::string& sourcePath) {
    RowTable layout;
    convertToOnePage(context, sourcePath, layout);
}

} // namespace conversion

} // namespace cardpress
