/*
 * Keeps settings in an in-memory map: read gives the default for an unknown key, and write
 * overwrites any earlier value.
 */
#include "platform/Settings.h"

namespace cardpress {

std::string MemorySettings::read(const std::string& key, const std::string& defaultValue) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

void MemorySettings::write(const std::string& key, const std::string& value) {
    m_values[key] = value;
}

} // namespace cardpress
