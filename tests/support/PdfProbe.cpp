/*
 * Reads a PDF back through poppler's command-line tools for tests. Each function runs one tool
 * through popplerOutput, which raises when the tool fails or reports a syntax problem, and turns
 * the tool's standard output, or the files it writes, into strings and numbers. Image sizes are
 * parsed from the listing rows below the headings. Image colours come from PNGs written to a
 * temporary folder that is removed when the function returns.
 */
#include "PdfProbe.h"

#include "PopplerTool.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <sstream>

namespace cardpress {

namespace testing_support {

std::string pdfText(const std::string& pdfPath) {
    return popplerOutput("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdfPath), "-"});
}

std::string pdfLayoutText(const std::string& pdfPath) {
    return popplerOutput("pdftotext",
                         {"-layout", "-enc", "UTF-8", QString::fromStdString(pdfPath), "-"});
}

std::string pdfReaderText(const std::string& pdfPath) {
    QString text = QString::fromStdString(pdfText(pdfPath));
    // U+200E and U+200F are the directional marks, and U+202A to U+202E are the embedding and
    // override controls; removing them leaves only the letters of right-to-left runs.
    text.remove(QRegularExpression(QStringLiteral("[\u200e\u200f\u202a-\u202e]")));
    return text.toStdString();
}

std::vector<PdfImage> pdfImages(const std::string& pdfPath) {
    std::vector<PdfImage> images;
    for (const std::string& row :
         listingRows(popplerOutput("pdfimages", {"-list", QString::fromStdString(pdfPath)}))) {
        // page num type width height ...
        std::istringstream fields(row);
        int page = 0, num = 0;
        std::string type;
        PdfImage image;
        // Only rows of type "image" count; mask rows, and rows whose first five fields do not
        // parse, are skipped.
        if (fields >> page >> num >> type >> image.width >> image.height && type == "image")
            images.push_back(image);
    }
    return images;
}

std::vector<std::string> pdfImageCentreColours(const std::string& pdfPath) {
    QTemporaryDir folder;
    popplerOutput("pdfimages", {"-png", QString::fromStdString(pdfPath), folder.filePath("image")});
    std::vector<std::string> colours;
    // Sorting by name keeps the order in which pdfimages numbered the files.
    const QStringList files =
        QDir(folder.path()).entryList({"image-*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QImage image(folder.filePath(file));
        colours.push_back(
            image.pixelColor(image.width() / 2, image.height() / 2).name().toStdString());
    }
    return colours;
}

bool appearInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t at = text.find(piece, from);
        if (at == std::string::npos)
            return false;
        // The next search starts past the end of this match, so pieces cannot overlap: "aba" holds
        // "ab" then "ba"? No, because the search for "ba" starts at 2 and finds nothing. An empty
        // list of pieces gives true.
        from = at + piece.size();
    }
    return true;
}

} // namespace testing_support

} // namespace cardpress
