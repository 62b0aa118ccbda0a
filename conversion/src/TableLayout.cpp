#include "conversion/TableLayout.h"

#include "conversion/FieldHtml.h"
#include "conversion/Page.h"

namespace cardpress {

namespace conversion {

namespace {

// `tag` is "td" for a data cell, "th" for a header cell.
std::string cell(std::string_view tag, const std::string& content) {
    return "<" + std::string(tag) + ">" + content + "</" + std::string(tag) + ">" +
           std::string(LineEnd);
}

// One statement per column; columns of groups not written are skipped.
template <typename CellText>
std::string renderCells(const FieldFilter& filter, const Steps& steps, std::string_view tag,
                        CellText cellText) {
    std::string cells;
    const auto& fields = contactFields();
    for (int i = 0; i < ContactFieldCount; ++i) {
        if (!isGroupWritten(fields[i].group, filter))
            continue;
        steps.run(i, [&] {
            const std::string text = cell(tag, cellText(fields[i]));
            cells += text;
        });
    }
    return cells;
}

} // namespace

std::string tableHeaderCells(const FieldFilter& filter, const Steps& steps) {
    // Header cells, so that the printed table repeats the row at the top of every page.
    return renderCells(filter, steps, "th",
                       [](const ContactField& field) { return std::string(field.label); });
}

std::string tableDataCells(const Contact& contact, const FieldFilter& filter, const Steps& steps) {
    return renderCells(filter, steps, "td",
                       [&](const ContactField& field) { return valueHtml(field, contact); });
}

} // namespace conversion

} // namespace cardpress
