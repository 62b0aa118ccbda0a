#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace cardpress {

// The per-user settings store: text values by key, all under application "Quarnel",
// section "Cardpress".
class Settings {
public:
    virtual ~Settings() = default;
    // The stored text, or the default when the key has never been written.
    virtual std::string read(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void write(const std::string& key, const std::string& value) = 0;
};

// The user's store: QSettings, INI format, user scope, organisation "Quarnel", application
// "Cardpress", group "Cardpress". A value that cannot be stored leaves the store as it was and
// is told to onWriteFailure, with the reason for the user.
std::unique_ptr<Settings>
makeUserSettings(std::function<void(const std::string& problem)> onWriteFailure = {});

// A store that lives in memory only (batch runs, tests).
class MemorySettings : public Settings {
public:
    std::string read(const std::string& key, const std::string& defaultValue) const override;
    void write(const std::string& key, const std::string& value) override;
    const std::map<std::string, std::string>& values() const { return m_values; }

private:
    std::map<std::string, std::string> m_values;
};

} // namespace cardpress
