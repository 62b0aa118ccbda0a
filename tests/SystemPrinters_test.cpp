/*
 * Tests the printer list made from Qt's system printers plus the PDF writer, and the default
 * printer kept in an INI-backed registry store. Each test gets its own store file in a fresh
 * temporary folder. The list names the PDF writer exactly once. The default is the system's until
 * one is chosen; a kept name that is no longer installed is ignored, and an unknown name is
 * refused with an AppError while the earlier choice stays.
 */
#include "platform/Printers.h"

#include "Sandbox.h"
#include "core/AppError.h"
#include "platform/PrinterSelection.h"
#include "platform/RegistryStore.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <algorithm>

using namespace cardpress;

namespace {

class SystemPrinters : public testing::Test {
protected:
    // m_registry is declared before m_printers, so it is already built when it is handed to
    // makeSystemPrinters.
    cardpress::RegistryStore m_registry{testing_support::makeTempDir("printers") + "/registry.ini"};
    std::unique_ptr<cardpress::Printers> m_printers = cardpress::makeSystemPrinters(m_registry);
};

TEST_F(SystemPrinters, ListTheSystemsPrintersAndThePdfWriterOnce) {
    const std::vector<std::string> names = m_printers->installed();
    EXPECT_EQ(std::count(names.begin(), names.end(), cardpress::PdfPrinterName), 1);
    // The expected count adds one only when Qt does not already list the PDF writer.
    EXPECT_EQ(
        names.size(),
        static_cast<std::size_t>(QPrinterInfo::availablePrinterNames().size()) +
            (QPrinterInfo::availablePrinterNames().contains(cardpress::PdfPrinterName) ? 0 : 1));
}

TEST_F(SystemPrinters, TheDefaultFallsBackToTheSystemsUntilOneIsChosen) {
    EXPECT_EQ(m_printers->defaultPrinter(), QPrinterInfo::defaultPrinterName().toStdString());
    EXPECT_TRUE(files::makeDefaultPrinter(*m_printers, cardpress::PdfPrinterName));
    EXPECT_EQ(m_printers->defaultPrinter(), cardpress::PdfPrinterName);
    // Kept in the store, so another instance (the next run) sees it too.
    EXPECT_EQ(cardpress::makeSystemPrinters(m_registry)->defaultPrinter(),
              cardpress::PdfPrinterName);
}

TEST_F(SystemPrinters, AKeptDefaultThatIsNoLongerInstalledIsIgnored) {
    // Writes a name that is not installed straight into the store, as if it had been kept from an
    // earlier run.
    m_registry.setValue("Software\\Quarnel\\Printers", "Default", "Removed Printer 42");
    EXPECT_EQ(m_printers->defaultPrinter(), QPrinterInfo::defaultPrinterName().toStdString());
}

TEST_F(SystemPrinters, AnUnknownPrinterCannotBecomeTheDefault) {
    ASSERT_TRUE(files::makeDefaultPrinter(*m_printers, cardpress::PdfPrinterName));
    try {
        m_printers->setDefaultPrinter("No Such Printer 42");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), cardpress::InvalidPrinterNameError);
        EXPECT_EQ(e.description(), "The printer name is invalid: No Such Printer 42");
    }
    // makeDefaultPrinter reports the refusal as false rather than throwing.
    EXPECT_FALSE(files::makeDefaultPrinter(*m_printers, "No Such Printer 42"));
    EXPECT_EQ(m_printers->defaultPrinter(), cardpress::PdfPrinterName);
}

} // namespace
