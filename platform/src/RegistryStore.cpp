#include "platform/RegistryStore.h"

#include "core/AppError.h"
#include "platform/WholeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace cardpress {

namespace {

// Keys and value names compare without regard to case, as registry names do.
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

struct Section {
    std::string key;
    std::vector<std::pair<std::string, std::string>> values;
};

// The characters that would break a line of the file are kept as %XX.
std::string escape(const std::string& text) {
    static const std::string special = "%=[]\r\n";
    std::string result;
    for (char c : text) {
        if (special.find(c) == std::string::npos) {
            result += c;
            continue;
        }
        static const char hex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        result += {'%', hex[byte >> 4], hex[byte & 0x0F]};
    }
    return result;
}

std::string unescape(const std::string& text) {
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(text)).toStdString();
}

std::vector<Section> parse(const std::string& content) {
    std::vector<Section> sections;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            sections.push_back({unescape(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && !sections.empty())
            sections.back().values.emplace_back(unescape(line.substr(0, equals)),
                                                unescape(line.substr(equals + 1)));
    }
    return sections;
}

std::string serialize(const std::vector<Section>& sections) {
    std::string content;
    for (const Section& section : sections) {
        content += "[" + escape(section.key) + "]\n";
        for (const auto& [name, value] : section.values)
            content += escape(name) + "=" + escape(value) + "\n";
        content += "\n";
    }
    return content;
}

std::vector<Section> load(const std::string& filePath) {
    QFile file(QString::fromStdString(filePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll().toStdString());
}

AppError storeError(const char* action, const std::string& filePath, const QString& reason) {
    return AppError(ErrorNumber::PathFileAccessError,
                    std::string("Cannot ") + action + " the registry store " + filePath + ": " +
                        reason.toStdString(),
                    "RegistryStore");
}

AppError writeError(const std::string& filePath, const QString& reason) {
    return storeError("write", filePath, reason);
}

// Before a change: a store that exists but cannot be read must not be replaced by one that
// holds only the new value.
std::vector<Section> loadForUpdate(const std::string& filePath) {
    QFile file(QString::fromStdString(filePath));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw storeError("read", filePath, file.errorString());
    return parse(file.readAll().toStdString());
}

// Written whole or not at all, so a reader never sees half a file and a full disk never costs
// the values stored before.
void save(const std::string& filePath, const std::vector<Section>& sections) {
    const QString path = QString::fromStdString(filePath);
    // Renaming a new file into place would replace a store the user made read-only.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.permissions().testFlag(QFileDevice::WriteOwner))
        throw writeError(filePath, "the file is read-only");
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw writeError(filePath, "the folder cannot be created");
    WholeFile file(filePath);
    if (!file.create())
        throw writeError(filePath, QString::fromStdString(file.failure()));
    file.write(QByteArray::fromStdString(serialize(sections)));
    if (!file.commit())
        throw writeError(filePath, QString::fromStdString(file.failure()));
}

std::string defaultFilePath() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            "/Quarnel/registry.ini")
        .toStdString();
}

} // namespace

RegistryStore::RegistryStore() : m_filePath(defaultFilePath()) {}

RegistryStore::RegistryStore(std::string filePath) : m_filePath(std::move(filePath)) {}

void RegistryStore::setValue(const std::string& key, const std::string& name,
                             const std::string& value) {
    std::vector<Section> sections = loadForUpdate(m_filePath);
    auto section = std::find_if(sections.begin(), sections.end(),
                                [&](const Section& s) { return sameName(s.key, key); });
    if (section == sections.end())
        section = sections.insert(sections.end(), Section{key, {}});
    auto entry = std::find_if(section->values.begin(), section->values.end(),
                              [&](const auto& v) { return sameName(v.first, name); });
    if (entry == section->values.end()) {
        section->values.emplace_back(name, value);
    } else {
        // The store is written whole and synced to the disk: a value set again as it stands
        // (the PDF writer's "BypassSaveAs" before every print) costs nothing.
        if (entry->second == value)
            return;
        entry->second = value;
    }
    save(m_filePath, sections);
}

std::optional<std::string> RegistryStore::value(const std::string& key,
                                                const std::string& name) const {
    // Read fresh every time: another program (the PDF writer) may have changed the file.
    for (const Section& section : load(m_filePath)) {
        if (!sameName(section.key, key))
            continue;
        for (const auto& [valueName, value] : section.values)
            if (sameName(valueName, name))
                return value;
    }
    return std::nullopt;
}

} // namespace cardpress
