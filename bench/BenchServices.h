#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PageLoader.h"
#include "platform/Printers.h"
#include "render/ConversionView.h"

namespace bench {

// The window's controls for a benchmark run: no filter, save to one folder, a file list.
class BenchView : public modVCF::ConversionView {
public:
    BenchView(cardpress::PageLoader& browser, std::string folder, std::vector<std::string> rows)
        : m_browser(browser), m_folder(std::move(folder)), m_rows(std::move(rows)) {}

    bool emailsChecked() const override { return false; }
    bool phonesChecked() const override { return false; }
    bool namesChecked() const override { return false; }
    bool addressesChecked() const override { return false; }
    bool saveToFolderSelected() const override { return true; }
    bool saveBesideOriginalSelected() const override { return false; }
    std::string folderText() const override { return m_folder; }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    std::string rowText(int row) const override { return m_rows.at(static_cast<size_t>(row - 1)); }
    void setProgressValue(double) override {}
    cardpress::PageLoader& browser() override { return m_browser; }

private:
    cardpress::PageLoader& m_browser;
    std::string m_folder;
    std::vector<std::string> m_rows;
};

// Only the PDF writer, so a benchmark never prints to a real printer.
class BenchPrinters : public cardpress::Printers {
public:
    std::vector<std::string> installed() const override { return {cardpress::PdfPrinterName}; }
    std::string defaultPrinter() const override { return m_default; }
    void setDefaultPrinter(const std::string& name) override;

private:
    std::string m_default = cardpress::PdfPrinterName;
};

// Counts what would have been shown; a benchmark run must show nothing.
class CountingDialogs : public cardpress::Dialogs {
public:
    cardpress::MsgAnswer messageBox(const std::string& text, cardpress::MsgButtons,
                                    cardpress::MsgIcon, const std::optional<std::string>&) override;
    std::string inputBox(const std::string&, const std::string&,
                         const std::optional<std::string>&) override {
        return {};
    }
    std::vector<std::string> openFiles(const std::string&, const std::string&) override {
        return {};
    }
    std::string browseForFolder(const std::string&, const std::string&) override { return {}; }
    std::string saveFileName(const std::string&, const std::string&) override { return {}; }

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

// A time of day that moves on a whole second at every reading, so the one-second pause after
// each print costs a single pass instead of a second of waiting.
class JumpingClock : public cardpress::Clock {
public:
    double secondsSinceMidnight() const override;

private:
    mutable double m_now = 0.0;
};

// Forwards to the real browser control and adds up the time spent inside it: loading the
// page and printing it, which is where the PDF is written.
class TimedPageLoader : public cardpress::PageLoader {
public:
    explicit TimedPageLoader(cardpress::PageLoader& inner) : m_inner(inner) {}

    void Navigate(const std::string& htmlPath) override;
    int ReadyState() const override { return m_inner.ReadyState(); }
    void PrintWithoutDialog() override;

    double loadSeconds() const { return m_load.count(); }
    double printSeconds() const { return m_print.count(); }

private:
    cardpress::PageLoader& m_inner;
    std::chrono::duration<double> m_load{0};
    std::chrono::duration<double> m_print{0};
};

} // namespace bench
