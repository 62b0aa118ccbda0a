// Times the page loader and the PDF writer on generated pages: a list page and a table page
// of many contacts. Usage: bench_render_pages [contacts] [distinct 48x48 photos on the list
// page, shown on every third contact]; bench_render_pages --table [contacts] for the table
// alone, with the process's peak memory; or bench_render_pages --page in.html out.pdf
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ContactFields.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>

using namespace cardpress;

namespace {

// What a page load or print would have shown; nothing is expected.
// The PDF writer alone, so that a benchmark never prints to a real printer.
testing_support::FakePrinters pdfWriterOnly() {
    return {{cardpress::PdfPrinterName}, cardpress::PdfPrinterName};
}

void printMessages(const testing_support::FakeDialogs& dialogs) {
    for (const std::string& text : dialogs.texts())
        std::fprintf(stderr, "message: %s\n", text.c_str());
}

// Values of a typical exported card: about half the fields filled.
std::array<std::string, conversion::ContactFieldCount> contactValues(int i) {
    const std::string first = "Anna" + std::to_string(i % 97);
    const std::string last = "M&#252;ller-Lee" + std::to_string(i);
    return {first + " " + last,
            last,
            first,
            i % 3 ? "" : "Annie",
            "1980-04-" + std::to_string(10 + i % 19),
            "Example &amp; Partners GmbH",
            "",
            "Senior Engineer",
            std::to_string(i % 200) + " Main Street",
            "",
            "CA",
            "Springfield",
            "United States",
            std::to_string(10000 + i),
            "1 Infinite Loop",
            "Building " + std::to_string(i % 9),
            "",
            "Cupertino",
            "",
            "95014",
            "+1 555 010 " + std::to_string(1000 + i % 9000),
            "",
            "+1 555 020 " + std::to_string(1000 + i % 9000) + "; +1 555 030 2000",
            "",
            "+1 555 040 " + std::to_string(1000 + i % 9000),
            "",
            "anna.mueller" + std::to_string(i) + "@example.com; a.lee@work.example.org",
            "https://www.example.com/people/anna-mueller-" + std::to_string(i)};
}

QString writePhotos(const QString& folder, int count) {
    for (int p = 0; p < count; ++p) {
        QImage photo(48, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                photo.setPixel(x, y,
                               qRgb((x * 3 + p * 17) % 256, (y * 2 + p) % 256, (x + y) % 256));
        photo.save(folder + QStringLiteral("/photo %1.jpg").arg(p), "JPEG", 85);
    }
    return folder;
}

std::string listPage(int contacts, const QString& photoFolder, int photos) {
    std::string page = "<html><body>\r\n";
    for (int i = 0; i < contacts; ++i) {
        // Every third contact has a photo, as in exported address books.
        if (photos > 0 && i % 3 == 0)
            page +=
                "<img style='width:100px;height:100px' src='file://" +
                (photoFolder + QStringLiteral("/photo %1.jpg").arg(i / 3 % photos)).toStdString() +
                "'><br>";
        const auto values = contactValues(i);
        for (std::size_t f = 0; f < values.size(); ++f)
            page += std::string(conversion::contactFields()[f].label) + values[f] + "<br>\r\n";
        page += "<hr><br><br>\r\n";
    }
    return page + "</body></html>";
}

std::string tablePage(int contacts) {
    std::string page = "<html><head><title>Contacts</title></head><body>\r\n<table>\r\n<tr>\r\n";
    for (const conversion::ContactField& field : conversion::contactFields())
        page += std::string("<th>") + field.label + "</th>\r\n";
    page += "</tr>\r\n";
    for (int i = 0; i < contacts; ++i) {
        page += "<tr>\r\n";
        for (const std::string& value : contactValues(i))
            page += "<td>" + value + "</td>\r\n";
        page += "</tr>\r\n";
    }
    return page + "</table>\r\n</body></html>";
}

// Milliseconds to load and print the page once.
qint64 timeOne(const char* name, const std::string& page, const QString& folder,
               cardpress::RegistryStore& registry, bool quiet = false) {
    const QString html = folder + "/" + name + ".html";
    const QString pdf = folder + "/" + name + ".pdf";
    QFile file(html);
    file.open(QIODevice::WriteOnly);
    file.write(page.data(), static_cast<qint64>(page.size()));
    file.close();
    registry.setValue(cardpress::pdfWriterKey(), "OutputFile", pdf.toStdString());
    registry.setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    testing_support::FakePrinters printers = pdfWriterOnly();
    testing_support::FakeDialogs dialogs;
    auto loader = cardpress::makeDocumentPageLoader(printers, registry, dialogs);
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    loader->navigate(html.toStdString());
    const qint64 loaded = timer.elapsed();
    loader->printWithoutDialog();
    printMessages(dialogs);
    if (quiet)
        return timer.elapsed();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%-6s page %5.1f MB  load %5lld ms  print %5lld ms  total %5lld ms (processor "
                "%5.0f ms)  pdf %5.1f MB\n",
                name, static_cast<double>(page.size()) / 1e6, loaded, timer.elapsed() - loaded,
                timer.elapsed(), cpuMs, static_cast<double>(QFileInfo(pdf).size()) / 1e6);
    return timer.elapsed();
}

// One contact per PDF, as the one-to-one conversion prints: the first job pays for loading
// the fonts, the rest show the cost per file.
void timeSingles(const QString& folder, cardpress::RegistryStore& registry, int photos) {
    const std::string page = listPage(1, folder, photos > 0 ? 1 : 0);
    const qint64 first = timeOne("one", page, folder, registry);
    constexpr int repeats = 50;
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < repeats; ++i)
        timeOne("one", page, folder, registry, true);
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("one        first %lld ms, then %.1f ms each (%.1f ms processor time)\n", first,
                static_cast<double>(timer.elapsed()) / repeats, cpuMs / repeats);
}

} // namespace

// Prints one given page to a PDF, for looking at the result: --page in.html out.pdf
int printGivenPage(const std::string& html, const std::string& pdf) {
    QTemporaryDir folder;
    cardpress::RegistryStore registry((folder.path() + "/registry.ini").toStdString());
    registry.setValue(cardpress::pdfWriterKey(), "OutputFile", pdf);
    registry.setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    testing_support::FakePrinters printers = pdfWriterOnly();
    testing_support::FakeDialogs dialogs;
    auto loader = cardpress::makeDocumentPageLoader(printers, registry, dialogs);
    loader->navigate(html);
    loader->printWithoutDialog();
    printMessages(dialogs);
    return QFileInfo::exists(QString::fromStdString(pdf)) ? 0 : 1;
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--page")
        return printGivenPage(argv[2], argv[3]);
    // The table alone, so that the peak memory is the table's.
    const bool tableOnly = argc > 1 && std::string(argv[1]) == "--table";
    const int first = tableOnly ? 2 : 1;
    const int contacts = argc > first ? std::atoi(argv[first]) : 10000;
    const int photos = argc > first + 1 ? std::atoi(argv[first + 1]) : 0;
    QTemporaryDir folder;
    if (qEnvironmentVariableIsSet("BENCH_KEEP"))
        folder.setAutoRemove(false);
    cardpress::RegistryStore registry((folder.path() + "/registry.ini").toStdString());
    writePhotos(folder.path(), photos);
    std::printf("folder %s\n", qPrintable(folder.path()));
    if (tableOnly) {
        timeOne("table", tablePage(contacts), folder.path(), registry);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
        return 0;
    }
    timeSingles(folder.path(), registry, photos);
    timeOne("list", listPage(contacts, folder.path(), photos), folder.path(), registry);
    timeOne("table", tablePage(contacts), folder.path(), registry);
    return 0;
}
