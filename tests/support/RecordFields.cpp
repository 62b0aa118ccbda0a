#include "RecordFields.h"

#include <utility>
#include <vector>

namespace cardpress {

namespace testing_support {

RecordFields recordFields(const clsVCF& record) {
    const std::pair<const char*, const std::string&> texts[] = {
        {"Photo", record.Photo()},
        {"PhotoExtension", record.PhotoExtension()},
        {"FirstName", record.FirstName()},
        {"LastName", record.LastName()},
        {"Nickname", record.Nickname()},
        {"Organization", record.Organization()},
        {"Birthday", record.Birthday()},
        {"Title", record.Title()},
        {"Role", record.Role()},
        {"Notes", record.Notes()},
        {"BusinessAddress1", record.BusinessAddress1()},
        {"BusinessAddress2", record.BusinessAddress2()},
        {"BusinessCity", record.BusinessCity()},
        {"BusinessState", record.BusinessState()},
        {"BusinessCountry", record.BusinessCountry()},
        {"BusinessPostal", record.BusinessPostal()},
        {"HomeAddress1", record.HomeAddress1()},
        {"HomeAddress2", record.HomeAddress2()},
        {"HomeCity", record.HomeCity()},
        {"HomeState", record.HomeState()},
        {"HomeCountry", record.HomeCountry()},
        {"HomePostal", record.HomePostal()},
        {"HomeFax", record.HomeFax()},
        {"Mobile", record.Mobile()},
        {"Pager", record.Pager()},
    };
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"Emails", record.Emails()},
        {"Urls", record.Urls()},
        {"BusinessPhones", record.BusinessPhones()},
        {"HomePhones", record.HomePhones()},
    };
    RecordFields fields;
    for (const auto& [name, value] : texts) {
        if (!value.empty())
            fields[name] = value;
    }
    for (const auto& [name, values] : lists) {
        for (std::size_t i = 0; i < values.size(); ++i)
            fields[std::string(name) + "[" + std::to_string(i) + "]"] = values[i];
    }
    return fields;
}

} // namespace testing_support

} // namespace cardpress
