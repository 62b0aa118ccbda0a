/*
 * Reads the words of a PDF and their boxes from `pdftotext -bbox`, and measures how dark a box
 * comes out when poppler renders the page. pdfWords scans the XHTML with one regular expression
 * that matches either a page element, which starts a new PdfPageWords, or a word element, which
 * joins the latest page. darkShare renders a single page to a temporary folder and counts the dark
 * pixels inside the box.
 */
#include "PdfWords.h"

#include "PopplerTool.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

namespace cardpress {

namespace testing_support {

namespace {

// pdftotext writes the words as XHTML text.
std::string unescaped(QString text) {
    // &amp; is replaced last; replacing it first would turn "&amp;lt;" into "&lt;" and then into
    // "<", unescaping twice.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.toStdString();
}

} // namespace

bool PdfPageWords::has(const std::string& word) const {
    return std::any_of(words.begin(), words.end(),
                       [&](const PdfWord& found) { return found.text == word; });
}

std::string PdfPageWords::foot(double margin) const {
    std::string text;
    for (const PdfWord& word : words)
        if (word.top >= height - margin)
            text += (text.empty() ? "" : " ") + word.text;
    return text;
}

std::vector<PdfPageWords> pdfWords(const std::string& pdfPath) {
    const QString listing = QString::fromStdString(popplerOutput(
        "pdftotext", {"-bbox", "-enc", "UTF-8", QString::fromStdString(pdfPath), "-"}));
    static const QRegularExpression item(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([-0-9.]+)\" "
        "yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfPageWords> pages;
    // Matches come in document order, so each word joins the page element before it, and words
    // before any page are dropped.
    for (const QRegularExpressionMatch& match : item.globalMatch(listing)) {
        if (match.capturedLength(1) > 0) {
            pages.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back(
                {unescaped(match.captured(7)), match.captured(3).toDouble(),
                 match.captured(4).toDouble(), match.captured(5).toDouble(),
                 match.captured(6).toDouble()});
        }
    }
    return pages;
}

double darkShare(const std::string& pdfPath, int page, const PdfWord& box, int dpi) {
    QTemporaryDir folder;
    popplerOutput("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page),
                               "-l", QString::number(page), QString::fromStdString(pdfPath),
                               folder.filePath("page")});
    const QStringList files = QDir(folder.path()).entryList({"page*.png"}, QDir::Files);
    if (files.isEmpty())
        return 0;
    const QImage image(folder.filePath(files.front()));
    // Word boxes are in points, 72 per inch, so at 300 dpi one point covers 300/72 ≈ 4.17 pixels.
    const double scale = dpi / 72.0;
    int dark = 0;
    int all = 0;
    // Truncating both ends makes each range half-open, so a box thinner than one pixel may cover
    // no pixels and give a share of 0.
    for (int y = static_cast<int>(box.top * scale); y < static_cast<int>(box.bottom * scale); ++y)
        for (int x = static_cast<int>(box.left * scale); x < static_cast<int>(box.right * scale);
             ++x) {
            ++all;
            // Pixels outside the image count toward all but never as dark; a lightness below 128
            // is the darker half of 0–255.
            dark += image.valid(x, y) && QColor(image.pixel(x, y)).lightness() < 128;
        }
    return all > 0 ? static_cast<double>(dark) / all : 0;
}

} // namespace testing_support

} // namespace cardpress
