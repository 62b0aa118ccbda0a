#include "platform/Settings.h"

#include <QSettings>
#include <QString>

namespace cardpress {

namespace {

class QtUserSettings : public Settings {
public:
    QtUserSettings()
        : m_settings(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Cardpress") {
        m_settings.beginGroup("Cardpress");
    }

    std::string read(const std::string& key, const std::string& defaultValue) const override {
        const QVariant stored = m_settings.value(QString::fromStdString(key));
        return stored.isValid() ? stored.toString().toStdString() : defaultValue;
    }

    void write(const std::string& key, const std::string& value) override {
        m_settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
        // Every change is stored at once, so a second copy of the program sees it.
        m_settings.sync();
    }

private:
    QSettings m_settings;
};

} // namespace

std::unique_ptr<Settings> makeUserSettings() {
    return std::make_unique<QtUserSettings>();
}

} // namespace cardpress
