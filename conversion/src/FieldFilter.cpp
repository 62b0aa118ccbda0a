/*
 * Copies the four field check boxes of the view into a FieldFilter and marks it active when at
 * least one is checked, so all unchecked gives an inactive filter.
 */
#include "conversion/FieldFilter.h"

namespace cardpress {

namespace conversion {

FieldFilter readFieldFilter(const ConversionView& view) {
    FieldFilter filter;
    filter.emails = view.emailsChecked();
    filter.phones = view.phonesChecked();
    filter.names = view.namesChecked();
    filter.addresses = view.addressesChecked();
    filter.active = filter.emails || filter.phones || filter.names || filter.addresses;
    return filter;
}

} // namespace conversion

} // namespace cardpress
