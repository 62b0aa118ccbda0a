#pragma once

// The settings keys the window's options are stored under in Cardpress.ini. Some keep the name
// of the control they were first written for ("Option1" is "One VCF to one PDF"): saved settings
// use them, so they stay as they are and this table gives each its meaning.
namespace cardpress::StoredOption {

inline constexpr const char* OneToOne = "Option1";
inline constexpr const char* ManyToOne = "Option2";
inline constexpr const char* SaveToFolder = "Option3";
inline constexpr const char* SaveBesideOriginal = "Option4";
inline constexpr const char* Folder = "Text1";
inline constexpr const char* Table = "Check1";
inline constexpr const char* EmailsOnly = "Emails Only";
inline constexpr const char* PhonesOnly = "Phone Numbers Only";
inline constexpr const char* NamesOnly = "Names Only";
inline constexpr const char* AddressesOnly = "Addresses Only";

} // namespace cardpress::StoredOption
