/*
 * Flattens a contact record into a map from property names to values, so that two records compare
 * in one equality test and any mismatch shows by name. Text properties appear only when non-empty.
 * List properties appear as one entry per element, indexed from 0.
 */
#include "RecordFields.h"

#include <utility>
#include <vector>

namespace cardpress {

namespace testing_support {

RecordFields recordFields(const Contact& record) {
    // These names become the map's keys; a property left out of this table or the next is never
    // compared.
    const std::pair<const char*, const std::string&> texts[] = {
        {"Photo", record.photo()},
        {"PhotoExtension", record.photoExtension()},
        {"FirstName", record.firstName()},
        {"LastName", record.lastName()},
        {"Nickname", record.nickname()},
        {"Organization", record.organization()},
        {"Birthday", record.birthday()},
        {"Title", record.title()},
        {"Role", record.role()},
        {"Notes", record.notes()},
        {"BusinessAddress1", record.businessAddress1()},
        {"BusinessAddress2", record.businessAddress2()},
        {"BusinessCity", record.businessCity()},
        {"BusinessState", record.businessState()},
        {"BusinessCountry", record.businessCountry()},
        {"BusinessPostal", record.businessPostal()},
        {"HomeAddress1", record.homeAddress1()},
        {"HomeAddress2", record.homeAddress2()},
        {"HomeCity", record.homeCity()},
        {"HomeState", record.homeState()},
        {"HomeCountry", record.homeCountry()},
        {"HomePostal", record.homePostal()},
        {"HomeFax", record.homeFax()},
        {"Mobile", record.mobile()},
        {"Pager", record.pager()},
    };
    // The pairs hold the vectors by value, as copies of what the getters return.
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"Emails", record.emails()},
        {"Urls", record.urls()},
        {"BusinessPhones", record.businessPhones()},
        {"HomePhones", record.homePhones()},
    };
    RecordFields fields;
    for (const auto& [name, value] : texts) {
        // An empty text adds no entry, so an empty property and a missing one compare equal.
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
