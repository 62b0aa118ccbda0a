#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace vcf {

// The six fields one kind of address (home or business) fills.
struct AddressSlots {
    std::string& address1;
    std::string& address2;
    std::string& city;
    std::string& state;
    std::string& postal;
    std::string& country;
};

// Fills the slots from the components of an ADR value, already decoded: post-office box;
// extended address; street; locality; region; postal code; country. Fields whose component is
// missing keep their value.
void fillAddress(std::vector<std::string>&& parts, const AddressSlots& slots);

} // namespace vcf

} // namespace cardpress
