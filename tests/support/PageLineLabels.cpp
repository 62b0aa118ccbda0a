/*
 * Defines the 28 expected page labels in page order, each ending in a colon and a space so a test
 * can match a label together with the start of its value.
 */
#include "PageLineLabels.h"

namespace cardpress {

namespace testing_support {

// Groups in order: eight name and personal lines, six home address lines, six business address
// lines, six phone lines, then email and website; State comes before City in both address groups.
// A std::array of 28 rejects extra initialisers at compile time but fills missing ones with empty
// strings, so adding a label means changing 28 here and in the header.
const std::array<std::string, 28> PageLineLabels = {"Display Name: ",
                                                    "Last Name: ",
                                                    "First Name: ",
                                                    "Nickname: ",
                                                    "Birthday: ",
                                                    "Organization: ",
                                                    "Role: ",
                                                    "Title: ",
                                                    "Home Address 1: ",
                                                    "Home Address 2: ",
                                                    "Home State: ",
                                                    "Home City: ",
                                                    "Home Country: ",
                                                    "Home Postal: ",
                                                    "Business Address 1: ",
                                                    "Business Address 2: ",
                                                    "Business State: ",
                                                    "Business City: ",
                                                    "Business Country: ",
                                                    "Business Postal: ",
                                                    "Home Phones: ",
                                                    "Home Fax: ",
                                                    "Business Phones: ",
                                                    "Business Fax: ",
                                                    "Mobile No: ",
                                                    "Pager: ",
                                                    "Email(s): ",
                                                    "Website(s): "};

} // namespace testing_support

} // namespace cardpress
