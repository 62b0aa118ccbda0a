/*
 * Implements the printer list and the default-printer choice over Qt's printer info and the
 * registry store. The list is the system's printers plus the PDF writer, which is added whenever
 * the system does not list it. The default named in the store wins over the system default while
 * it is non-empty and still installed. setDefaultPrinter only records a name in the store and
 * never changes the system's own default.
 */
#include "platform/Printers.h"

#include "platform/RegistryStore.h"

#include <QPrinterInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace cardpress {

namespace {

// Where the user's default printer is kept: the PDF writer is not a system printer, so the
// system's own default cannot name it.
constexpr const char* DefaultPrinterKey = "Software\\Quarnel\\Printers";
constexpr const char* DefaultPrinterValue = "Default";

class SystemPrinters : public Printers {
public:
    explicit SystemPrinters(RegistryStore& registry) : m_registry(registry) {}

    std::vector<std::string> installed() const override {
        std::vector<std::string> names;
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            names.push_back(name.toStdString());
        if (!isListed(names, PdfPrinterName))
            names.emplace_back(PdfPrinterName);
        return names;
    }

    std::string defaultPrinter() const override {
        const std::optional<std::string> kept =
            m_registry.value(DefaultPrinterKey, DefaultPrinterValue);
        // A stored printer that has since been uninstalled falls back to the system default.
        if (kept && !kept->empty() && isListed(installed(), *kept))
            return *kept;
        return QPrinterInfo::defaultPrinterName().toStdString();
    }

    void setDefaultPrinter(const std::string& name) override {
        if (!isListed(installed(), name))
            throw unknownPrinterError(name);
        m_registry.setValue(DefaultPrinterKey, DefaultPrinterValue, name);
    }

    // Unlike defaultPrinter, returns the stored name unchecked, or an empty string when none is
    // stored.
    std::string chosenDefault() const override {
        return m_registry.value(DefaultPrinterKey, DefaultPrinterValue).value_or("");
    }

    void restoreChosenDefault(const std::string& chosen) override {
        m_registry.setValue(DefaultPrinterKey, DefaultPrinterValue, chosen);
    }

private:
    static bool isListed(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // The store must outlive this object.
    RegistryStore& m_registry;
};

} // namespace

std::unique_ptr<Printers> makeSystemPrinters(RegistryStore& registry) {
    return std::make_unique<SystemPrinters>(registry);
}

} // namespace cardpress
