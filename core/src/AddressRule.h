#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ValueDecoding.h"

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

// Fills the slots from the raw components of an ADR value, each decoded straight into its
// slot: post-office box; extended address; street; locality; region; postal code; country.
// Fields whose component is missing keep their value.
void fillAddress(std::span<const std::string_view> parts, const ValueCoding& coding,
                 const AddressSlots& slots);

} // namespace vcf

} // namespace cardpress
