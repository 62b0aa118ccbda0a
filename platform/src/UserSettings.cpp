#include "platform/Settings.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <random>
#include <unistd.h>

namespace cardpress {

namespace {

constexpr const char* Section = "Cardpress/";

QString sectionKey(const std::string& key) {
    return Section + QString::fromStdString(key);
}

QString temporaryPathFor(const QString& path) {
    static std::mt19937 random{std::random_device{}()};
    return path + QStringLiteral(".%1.part").arg(random(), 8, 16, QLatin1Char('0'));
}

bool sameValues(const QSettings& written, const QSettings& meant) {
    if (written.status() != QSettings::NoError ||
        written.allKeys().size() != meant.allKeys().size())
        return false;
    for (const QString& key : meant.allKeys())
        if (written.value(key) != meant.value(key))
            return false;
    return true;
}

// Every value of the written copy reads back from the disk as it was meant: Qt's settings
// writer reports no error when a full disk cuts its file short. Qt keeps what it wrote to a path
// in memory and answers a new reader of that path from there, so the copy is read through a
// second name of the same file (a hard link) that Qt has never seen; where the file system has
// no hard links, through its own name.
bool readsBackAs(const QString& path, const QSettings& meant) {
    const QString checkPath = temporaryPathFor(path);
    const bool linked =
        ::link(QFile::encodeName(path).constData(), QFile::encodeName(checkPath).constData()) == 0;
    const bool whole =
        sameValues(QSettings(linked ? checkPath : path, QSettings::IniFormat), meant);
    if (linked)
        QFile::remove(checkPath);
    return whole;
}

class QtUserSettings : public Settings {
public:
    explicit QtUserSettings(std::function<void(const std::string&)> onWriteFailure)
        : m_path(QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Cardpress")
                     .fileName()),
          m_onWriteFailure(std::move(onWriteFailure)) {}

    // Read afresh every time, so a second copy of the program sees every change at once.
    std::string read(const std::string& key, const std::string& defaultValue) const override {
        const QVariant stored = QSettings(m_path, QSettings::IniFormat).value(sectionKey(key));
        return stored.isValid() ? stored.toString().toStdString() : defaultValue;
    }

    // The whole store is written to a copy, checked, and only then put in place of the old
    // one: a failed write never costs the options stored before.
    void write(const std::string& key, const std::string& value) override {
        const QString copyPath = temporaryPathFor(m_path);
        bool written = false;
        {
            const QSettings current(m_path, QSettings::IniFormat);
            QSettings copy(copyPath, QSettings::IniFormat);
            for (const QString& existing : current.allKeys())
                copy.setValue(existing, current.value(existing));
            copy.setValue(sectionKey(key), QString::fromStdString(value));
            copy.sync();
            written = copy.status() == QSettings::NoError && readsBackAs(copyPath, copy);
        }
        if (written && std::rename(QFile::encodeName(copyPath).constData(),
                                   QFile::encodeName(m_path).constData()) == 0)
            return;
        QFile::remove(copyPath);
        if (m_onWriteFailure)
            m_onWriteFailure("The options could not be saved in " + m_path.toStdString() +
                             " (is the disk full?). The options saved before are kept.");
    }

private:
    QString m_path;
    std::function<void(const std::string&)> m_onWriteFailure;
};

} // namespace

std::unique_ptr<Settings> makeUserSettings(std::function<void(const std::string&)> onWriteFailure) {
    return std::make_unique<QtUserSettings>(std::move(onWriteFailure));
}

} // namespace cardpress
