/*
 * Runs poppler's command-line tools and parses their text: pdfinfo's labelled lines into PdfInfo,
 * pdffonts and pdfimages listings into font and object lists, while pdftotext's output is returned
 * as is.
 */
#include "PdfInfo.h"

#include "PopplerTool.h"
#include "TextLines.h"

#include <QStringList>

#include <sstream>

namespace cardpress {

namespace testing_support {

namespace {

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
        // rfind from position 0 tests whether the line starts with the label; other lines are
        // ignored, absent labels keep their defaults, and a non-numeric page count makes stoi
        // throw.
        if (line.rfind("Pages:", 0) == 0)
            info.pages = std::stoi(afterLabel(line, "Pages:"));
        else if (line.rfind("Title:", 0) == 0)
            info.title = afterLabel(line, "Title:");
        else if (line.rfind("Page size:", 0) == 0)
            info.pageSize = afterLabel(line, "Page size:");
        else if (line.rfind("Author:", 0) == 0)
            info.author = afterLabel(line, "Author:");
        else if (line.rfind("Creator:", 0) == 0)
            info.creator = afterLabel(line, "Creator:");
    }
    return info;
}

std::vector<PdfFont> pdfFonts(const std::string& pdfPath) {
    std::vector<PdfFont> fonts;
    for (const std::string& row :
         listingRows(popplerOutput("pdffonts", {QString::fromStdString(pdfPath)}))) {
        // name type... encoding emb sub uni object ID: read from the end, as the type has blanks
        const std::vector<std::string> words = wordsOf(row);
        if (words.size() >= 7)
            fonts.push_back({words.front(), words[words.size() - 5] == "yes"});
    }
    return fonts;
}

std::vector<int> pdfImageObjects(const std::string& pdfPath) {
    std::vector<int> objects;
    for (const std::string& row :
         listingRows(popplerOutput("pdfimages", {"-list", QString::fromStdString(pdfPath)}))) {
        // page num type width height color comp bpc enc interp object ...
        std::istringstream fields(row);
        std::string field;
        // The empty loop skips ten columns, page through interp, so the next read is the object
        // number; a row that ends early adds nothing.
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
    // Without a positive lastPage, -l is left out and pdftotext reads to the end; the "-" output
    // name sends the text to standard output.
    if (lastPage > 0)
        arguments << "-l" << QString::number(lastPage);
    arguments << QString::fromStdString(pdfPath) << "-";
    return popplerOutput("pdftotext", arguments);
}

} // namespace testing_support

} // namespace cardpress
