#pragma once

#include <optional>
#include <string>

namespace cardpress {

// The per-user registry: keys (such as "Software\Quarnel PDF Writer") holding named text
// values. Kept as an INI file under the user's configuration folder, written atomically;
// the PDF writer reads the same store.
class RegistryStore {
public:
    // The default file: <config>/Quarnel/registry.ini
    RegistryStore();
    explicit RegistryStore(std::string filePath);

    void setValue(const std::string& key, const std::string& name, const std::string& value);
    std::optional<std::string> value(const std::string& key, const std::string& name) const;
    const std::string& filePath() const { return m_filePath; }

private:
    std::string m_filePath;
};

} // namespace cardpress
