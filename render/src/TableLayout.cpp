/*
 * Builds the HTML cells of a contact table row: a header row of field labels, or a data row of one
 * contact's escaped values. Both go through renderCells over contactFields in order, skipping
 * fields whose group the filter does not write. With the same filter, header and data rows
 * therefore get matching columns.
 */
#include "render/TableLayout.h"

#include "render/HtmlText.h"
#include "render/Page.h"

namespace cardpress {

namespace modVCF {

namespace {

std::string cell(const std::string& content) {
    return "<td>" + content + "</td>" + std::string(LineEnd);
}

// One statement per column; columns of groups not written are skipped.
template <typename CellText>
std::string renderCells(const FieldFilter& filter, const Steps& steps, CellText cellText) {
    std::string cells;
    const auto& fields = contactFields();
    for (int i = 0; i < ContactFieldCount; ++i) {
        if (!isGroupWritten(fields[i].group, filter))
            continue;
        // The field's index is the step number, so each column is run as its own step.
        steps.run(i, [&] {
            const std::string text = cell(cellText(fields[i]));
            cells += text;
        });
    }
    return cells;
}

} // namespace

std::string RenderTableHeaderCells(const FieldFilter& filter, const Steps& steps) {
    return renderCells(filter, steps,
                       [](const ContactField& field) { return std::string(field.label); });
}

std::string RenderTableDataCells(const clsVCF& contact, const FieldFilter& filter,
                                 const Steps& steps) {
    return renderCells(filter, steps,
                       [&](const ContactField& field) { return escapeHtml(field.value(contact)); });
}

} // namespace modVCF

} // namespace cardpress
