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

    // Key and value names compare without regard to case. Throws AppError when the store
    // cannot be written.
    void setValue(const std::string& key, const std::string& name, const std::string& value);
    // Read from the file at every call; nullopt when the key or the value is missing.
    std::optional<std::string> value(const std::string& key, const std::string& name) const;
    const std::string& filePath() const { return m_filePath; }

private:
    std::string m_filePath;
};

} // namespace cardpress
