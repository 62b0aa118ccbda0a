/*
 * Rewrites a page's content stream line by line, pairing the n-th line that reads exactly BT with
 * the n-th run text. A run with text gets a BDC span line before its BT and an EMC line after the
 * next ET; all other bytes are copied unchanged.
 */
#include "PdfActualText.h"

#include "PdfObject.h"

#include <algorithm>

namespace cardpress {

namespace {

// The content's lines as the PDF writer writes them: each operator on a line of its own.
QByteArrayView lineAt(const QByteArray& content, qsizetype start, qsizetype& next) {
    qsizetype end = content.indexOf('\n', start);
    // next points past the newline, or to the end when the last line has none; a trailing carriage
    // return is dropped only from the compared view.
    next = end < 0 ? content.size() : end + 1;
    if (end < 0)
        end = content.size();
    QByteArrayView line(content.constData() + start, end - start);
    return line.endsWith('\r') ? line.chopped(1) : line;
}

std::size_t textObjects(const QByteArray& content) {
    std::size_t count = 0;
    for (qsizetype at = 0, next = 0; at < content.size(); at = next)
        count += lineAt(content, at, next) == "BT";
    return count;
}

} // namespace

bool carriesActualText(const PageRunTexts& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const std::optional<QString>& text) { return text; });
}

std::optional<QByteArray> markActualText(const QByteArray& content, const PageRunTexts& runs) {
    // With as many BT lines as runs, run++ never passes the end of runs.
    if (!carriesActualText(runs) || textObjects(content) != runs.size())
        return std::nullopt;
    QByteArray marked;
    marked.reserve(content.size() + content.size() / 4);
    std::size_t run = 0;
    bool open = false;
    for (qsizetype at = 0, next = 0; at < content.size(); at = next) {
        const QByteArrayView line = lineAt(content, at, next);
        if (line == "BT") {
            if (const std::optional<QString>& text = runs[run++]) {
                marked += "/Span <</ActualText " + pdfTextString(*text) + ">> BDC\n";
                open = true;
            }
        }
        marked.append(content.constData() + at, next - at);
        if (line == "ET" && open) {
            // A final ET without a newline gets one, so EMC stands on a line of its own.
            if (!marked.endsWith('\n'))
                marked += '\n';
            marked += "EMC\n";
            open = false;
        }
    }
    return marked;
}

} // namespace cardpress
