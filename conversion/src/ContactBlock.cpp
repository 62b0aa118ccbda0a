#include "conversion/ContactBlock.h"

#include "conversion/ContactFields.h"
#include "conversion/FieldHtml.h"
#include "conversion/Page.h"

namespace cardpress {

namespace conversion {

std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath) {
    return contactBlock(contact, filter, photoPath, Steps());
}

std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath, const Steps& steps) {
    std::string block;
    if (isPhotoWritten(filter) && !photoPath.empty())
        steps.run(0, [&] { block += photoLine(photoPath); });
    const auto& fields = contactFields();
    for (int i = 0; i < ContactFieldCount; ++i) {
        const ContactField& field = fields[i];
        if (!isGroupWritten(field.group, filter))
            continue;
        // The line is composed whole before it joins the block, so a value that cannot be
        // read costs only its own line.
        steps.run(i + 1, [&] {
            const std::string line =
                field.label + valueHtml(field, contact) + "<br>" + std::string(LineEnd);
            block += line;
        });
    }
    return block;
}

} // namespace conversion

} // namespace cardpress
