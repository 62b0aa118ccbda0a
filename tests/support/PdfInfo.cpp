#include "PdfInfo.h"

#include <QProcess>
#include <QStringList>

#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

std::string popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().toStdString();
}

std::string afterLabel(const std::string& line, const std::string& label) {
    const std::size_t start = line.find_first_not_of(' ', label.size());
    return start == std::string::npos ? std::string() : line.substr(start);
}

} // namespace

PdfInfo pdfInfo(const std::string& pdfPath) {
    std::istringstream lines(
        popplerOutput("pdfinfo", {"-enc", "UTF-8", QString::fromStdString(pdfPath)}));
    PdfInfo info;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Pages:", 0) == 0)
            info.pages = std::stoi(afterLabel(line, "Pages:"));
        else if (line.rfind("Title:", 0) == 0)
            info.title = afterLabel(line, "Title:");
        else if (line.rfind("Page size:", 0) == 0)
            info.pageSize = afterLabel(line, "Page size:");
    }
    return info;
}

std::vector<PdfFont> pdfFonts(const std::string& pdfPath) {
    std::istringstream lines(popplerOutput("pdffonts", {QString::fromStdString(pdfPath)}));
    std::vector<PdfFont> fonts;
    std::string line;
    std::getline(lines, line); // the two heading lines
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // name type... encoding emb sub uni object ID: read from the end, as the type has blanks
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        if (words.size() >= 7)
            fonts.push_back({words.front(), words[words.size() - 5] == "yes"});
    }
    return fonts;
}

std::vector<int> pdfImageObjects(const std::string& pdfPath) {
    std::istringstream lines(
        popplerOutput("pdfimages", {"-list", QString::fromStdString(pdfPath)}));
    std::vector<int> objects;
    std::string line;
    std::getline(lines, line); // the two heading lines
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // page num type width height color comp bpc enc interp object ...
        std::istringstream fields(line);
        std::string field;
        for (int column = 0; column < 10 && fields >> field; ++column) {
        }
        int object = 0;
        if (fields >> object)
            objects.push_back(object);
    }
    return objects;
}

std::string pdfPageText(const std::string& pdfPath, int firstPage, int lastPage) {
    QStringList arguments{"-layout", "-enc", "UTF-8", "-f", QString::number(firstPage)};
    if (lastPage > 0)
        arguments << "-l" << QString::number(lastPage);
    arguments << QString::fromStdString(pdfPath) << "-";
    return popplerOutput("pdftotext", arguments);
}

} // namespace testing_support
