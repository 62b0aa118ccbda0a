#include "PageParser.h"

#include "PageCharacters.h"
#include "PageImageAddress.h"
#include "PageLinkAddress.h"
#include "PageReferences.h"
#include "core/Utf8.h"
#include "platform/EventPump.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace cardpress {

using namespace pagechars;

namespace {

// Blanks, tabs and line ends taken out at both ends and shortened to one blank inside.
QString collapsedSpace(QStringView text) {
    QString collapsed;
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (isHtmlSpace(c)) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !collapsed.isEmpty())
            collapsed += u' ';
        pendingSpace = false;
        collapsed += c;
    }
    return collapsed;
}

// Whether a style attribute asks that its element not be broken across pages
// ("break-inside: avoid", or the older "page-break-inside: avoid").
bool avoidsBreakInside(const QString& style) {
    QString compact;
    for (const QChar c : style)
        if (!isHtmlSpace(c))
            compact += c.toLower();
    return compact.contains(u"break-inside:avoid");
}

// A tag as read from the page: lower-case name and the attributes it carries.
struct Tag {
    QString name;
    bool closing = false;
    std::vector<std::pair<QString, QString>> attributes;

    std::optional<QString> attribute(QStringView attributeName) const {
        for (const auto& [key, value] : attributes)
            if (key == attributeName)
                return value;
        return std::nullopt;
    }
};

// Builds the document from what the reader finds, keeping the browser's rules for where
// lines, blank lines and cells begin and end.
class PageBuilder {
public:
    explicit PageBuilder(QString baseFolder) : m_baseFolder(std::move(baseFolder)) {}

    void text(QStringView decoded) {
        QString* out = nullptr; // found at the first visible character: blanks open no cell
        for (const QChar c : decoded) {
            if (isHtmlSpace(c)) {
                m_pendingSpace = true;
                continue;
            }
            // Control characters have no picture; a browser shows nothing for them.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                continue;
            if (!out)
                out = &target();
            if (m_pendingSpace && !out->isEmpty() && out->back() != u'\n')
                *out += u' ';
            m_pendingSpace = false;
            if (m_link && m_link->from < 0)
                m_link->from = out->size();
            *out += c;
        }
    }

    void tag(const Tag& tag) {
        const QString& name = tag.name;
        if (name == u"br") {
            if (!tag.closing)
                lineBreak();
        } else if (name == u"img") {
            if (!tag.closing)
                image(tag.attribute(u"src").value_or(QString()));
        } else if (name == u"hr") {
            if (!tag.closing)
                rule();
        } else if (name == u"table") {
            tag.closing ? endTable() : startTable();
        } else if (name == u"tr") {
            tag.closing ? endRow() : startRow(tag.attribute(u"aria-label").value_or(QString()));
        } else if (name == u"td" || name == u"th") {
            tag.closing ? endCell() : startCell(name == u"th");
        } else if (name == u"a") {
            tag.closing ? endLink() : startLink(tag.attribute(u"href").value_or(QString()));
        } else if (name == u"div") {
            tag.closing ? endDivision()
                        : startDivision(tag.attribute(u"style").value_or(QString()),
                                        tag.attribute(u"aria-label").value_or(QString()));
        }
    }

    // The first title counts, as in a browser.
    void title(QStringView text) {
        if (!m_titleSeen)
            m_document.title = collapsedSpace(text);
        m_titleSeen = true;
    }

    PageDocument finish() {
        endTable();
        flushLine();
        while (!m_divisions.empty())
            endDivision();
        return std::move(m_document);
    }

private:
    QString& target() {
        if (!m_table)
            return m_line;
        if (!m_inCell)
            startCell();
        return m_table->rows.back().back();
    }

    // A link holds the text read up to its end tag; one without an accepted address keeps
    // its text, as plain text.
    void startLink(const QString& href) {
        endLink();
        if (std::optional<QString> address = acceptedLinkAddress(href))
            m_link = OpenLink{std::move(*address)};
    }

    void endLink() {
        noteLink();
        m_link.reset();
    }

    // Notes the open link's text read since it began or since the line it is on began.
    void noteLink() {
        if (!m_link || m_link->from < 0)
            return;
        if (!m_table) {
            if (m_line.size() > m_link->from)
                m_lineLinks.push_back({m_link->from, m_line.size(), m_link->address});
        } else if (m_inCell) {
            const QString& cell = m_table->rows.back().back();
            if (cell.size() > m_link->from)
                m_table->details().links.push_back({m_table->rows.size() - 1,
                                                    m_table->rows.back().size() - 1,
                                                    {m_link->from, cell.size(), m_link->address}});
        }
        m_link->from = -1;
    }

    void lineBreak() {
        if (m_table) {
            target() += u'\n';
            m_pendingSpace = false;
            return;
        }
        // A line holding only a picture ends at the break; an empty line is a blank line.
        if (!m_line.isEmpty() || !m_lineHasImage)
            m_document.blocks.emplace_back(finishedLine());
        resetLine();
    }

    void image(const QString& address) {
        if (m_table)
            return;
        flushLine();
        m_document.blocks.emplace_back(PageImage{imageAddressToPath(address, m_baseFolder)});
        m_lineHasImage = true;
    }

    void rule() {
        if (m_table)
            return;
        flushLine();
        m_document.blocks.emplace_back(PageRule{});
        m_lineHasImage = false;
    }

    void startTable() {
        if (m_table)
            return;
        flushLine();
        m_link.reset(); // a link does not run into or out of a table
        m_lineHasImage = false;
        m_table.emplace();
        m_headerRows.clear();
        m_inCell = false;
    }

    void endTable() {
        if (!m_table)
            return;
        endCell();
        // Leading rows made only of header cells are the table's header.
        std::size_t& headerRows = m_table->details().headerRows;
        while (headerRows < m_table->rows.size() && m_headerRows[headerRows] &&
               !m_table->rows[headerRows].empty())
            ++headerRows;
        if (!m_table->rows.empty())
            m_document.blocks.emplace_back(std::move(*m_table));
        m_table.reset();
        m_link.reset();
        m_pendingSpace = false;
    }

    void startRow(const QString& name = {}) {
        if (!m_table)
            return;
        endCell();
        m_table->rows.emplace_back();
        m_table->details().rowNames.push_back(collapsedSpace(name));
        m_headerRows.push_back(true);
    }

    void endRow() {
        if (!m_table)
            return;
        endCell();
    }

    void startCell(bool header = false) {
        if (!m_table)
            return;
        endCell();
        if (m_table->rows.empty())
            startRow();
        m_table->rows.back().emplace_back();
        if (!header)
            m_headerRows.back() = false;
        m_inCell = true;
        m_pendingSpace = false;
    }

    void endCell() {
        if (!m_table || !m_inCell)
            return;
        // A break that ends a cell's text adds no empty line, as in a browser.
        QString& cell = m_table->rows.back().back();
        if (cell.endsWith(u'\n'))
            cell.chop(1);
        endLink(); // nor from one cell into the next
        m_inCell = false;
        m_pendingSpace = false;
    }

    // A division starts and ends a line. One whose style asks not to be broken across pages
    // keeps its blocks together; one inside it adds nothing.
    void startDivision(const QString& style, const QString& name) {
        if (m_table)
            return;
        flushLine();
        const bool keep = avoidsBreakInside(style) && !insideKeptDivision();
        m_divisions.push_back(keep ? std::optional(m_document.blocks.size()) : std::nullopt);
        m_divisionNames.push_back(collapsedSpace(name));
    }

    void endDivision() {
        if (m_table || m_divisions.empty())
            return;
        flushLine();
        const std::optional<std::size_t> first = m_divisions.back();
        QString name = std::move(m_divisionNames.back());
        m_divisions.pop_back();
        m_divisionNames.pop_back();
        if (first && m_document.blocks.size() > *first)
            m_document.keeps.push_back(
                {*first, m_document.blocks.size() - *first, std::move(name)});
    }

    bool insideKeptDivision() const {
        return std::any_of(m_divisions.begin(), m_divisions.end(),
                           [](const auto& division) { return division.has_value(); });
    }

    void flushLine() {
        if (!m_line.isEmpty())
            m_document.blocks.emplace_back(finishedLine());
        resetLine();
    }

    // The line being read keeps its room for the next. A link open at its end goes on on the
    // next line.
    PageText finishedLine() {
        noteLink();
        return PageText(m_line, std::move(m_lineLinks));
    }

    void resetLine() {
        m_line.truncate(0);
        m_lineLinks.clear();
        m_pendingSpace = false;
        m_lineHasImage = false;
    }

    QString m_baseFolder;
    PageDocument m_document;
    QString m_line;
    bool m_pendingSpace = false;
    bool m_lineHasImage = false;
    std::optional<PageTable> m_table;
    std::vector<bool> m_headerRows; // per row of the table: only header cells so far
    bool m_inCell = false;
    std::vector<std::optional<std::size_t>> m_divisions; // open divisions: where a kept one began
    std::vector<QString> m_divisionNames;                // and their names
    bool m_titleSeen = false;
    // The link being read: its address, and where its text starts on the line or in the cell
    // (-1 until its first character).
    struct OpenLink {
        QString address;
        qsizetype from = -1;
    };
    std::optional<OpenLink> m_link;
    std::vector<PageLink> m_lineLinks; // of the line being read
};

// Reads markup into the builder. The text may be one piece of a longer page: what the piece's
// end cuts off (a tag, a run of text, a comment, a title or script) is left unread, to be read
// again with the next piece in front of it.
class MarkupReader {
public:
    MarkupReader(QStringView html, PageBuilder& builder, bool pageEnds)
        : m_html(html), m_builder(builder), m_pageEnds(pageEnds) {}

    // Returns how much of the text was read.
    qsizetype run() {
        qsizetype i = 0;
        while (i < m_html.size()) {
            qsizetype open = m_html.indexOf(u'<', i);
            if (open < 0) {
                // A run of text may go on in the next piece (even inside a reference).
                if (!m_pageEnds)
                    return i;
                open = m_html.size();
            }
            if (open > i)
                m_builder.text(decodeCharacterReferences(m_html.sliced(i, open - i)));
            if (open == m_html.size())
                return open;
            const std::optional<qsizetype> next = readMarkup(open);
            if (!next)
                return open;
            i = *next;
        }
        return i;
    }

private:
    // Where reading goes on when the markup runs to the end of the text: the end of a whole
    // page (what is cut off shows nothing), nowhere for a piece.
    std::optional<qsizetype> cutOff() const {
        return m_pageEnds ? std::optional(m_html.size()) : std::nullopt;
    }

    // Reads the markup that starts at `html[at]` ('<') and returns where the text goes on.
    std::optional<qsizetype> readMarkup(qsizetype at) {
        const QStringView rest = m_html.sliced(at);
        // Too short to tell a comment or declaration from a tag.
        if (rest.size() < 4 && !m_pageEnds)
            return std::nullopt;
        if (rest.startsWith(u"<!--"))
            return skipPast(at + 4, u"-->");
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?'))
            return skipPast(at + 2, u">");
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const qsizetype nameStart = at + (closing ? 2 : 1);
        if (nameStart >= m_html.size() || !isAsciiLetter(m_html[nameStart])) {
            // A '<' that starts no tag is text.
            m_builder.text(u"<");
            return at + 1;
        }
        Tag tag;
        tag.closing = closing;
        qsizetype i = nameStart;
        while (i < m_html.size() && !isHtmlSpace(m_html[i]) && m_html[i] != u'/' &&
               m_html[i] != u'>')
            ++i;
        tag.name = m_html.sliced(nameStart, i - nameStart).toString().toLower();
        i = readAttributes(i, tag);
        if (i >= m_html.size())
            return cutOff(); // a tag cut off by the end of the page shows nothing
        ++i;
        // The builder has nothing to do for these tags; their content is read here.
        if (!closing && isRawTextElement(tag.name))
            return readRawText(i, tag.name);
        m_builder.tag(tag);
        return i;
    }

    // Reads attributes up to the tag's '>'; returns the position of that '>' or the end.
    qsizetype readAttributes(qsizetype i, Tag& tag) {
        const qsizetype end = m_html.size();
        while (i < end) {
            while (i < end && (isHtmlSpace(m_html[i]) || m_html[i] == u'/'))
                ++i;
            if (i >= end || m_html[i] == u'>')
                return i;
            const qsizetype nameStart = i;
            while (i < end && !isHtmlSpace(m_html[i]) && m_html[i] != u'=' && m_html[i] != u'>' &&
                   m_html[i] != u'/')
                ++i;
            QString name = m_html.sliced(nameStart, i - nameStart).toString().toLower();
            while (i < end && isHtmlSpace(m_html[i]))
                ++i;
            QString value;
            if (i < end && m_html[i] == u'=') {
                ++i;
                while (i < end && isHtmlSpace(m_html[i]))
                    ++i;
                qsizetype valueStart = i;
                qsizetype valueEnd = i;
                if (i < end && (m_html[i] == u'\'' || m_html[i] == u'"')) {
                    const qsizetype close = m_html.indexOf(m_html[i], i + 1);
                    if (close < 0)
                        return end;
                    valueStart = i + 1;
                    valueEnd = close;
                    i = close + 1;
                } else {
                    while (i < end && !isHtmlSpace(m_html[i]) && m_html[i] != u'>')
                        ++i;
                    valueEnd = i;
                }
                value = decodeCharacterReferences(m_html.sliced(valueStart, valueEnd - valueStart));
            }
            if (!name.isEmpty())
                tag.attributes.emplace_back(std::move(name), std::move(value));
        }
        return i;
    }

    static bool isRawTextElement(const QString& name) {
        return name == u"script" || name == u"style" || name == u"title";
    }

    // Content of scripts, styles and the title is not shown: read up to the element's end
    // tag. The title's text names the document.
    std::optional<qsizetype> readRawText(qsizetype i, const QString& name) {
        qsizetype close = m_html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
        const std::optional<qsizetype> after = close < 0 ? cutOff() : skipPast(close, u">");
        if (!after)
            return std::nullopt;
        if (close < 0)
            close = m_html.size();
        if (name == u"title")
            m_builder.title(decodeCharacterReferences(m_html.sliced(i, close - i)));
        return after;
    }

    std::optional<qsizetype> skipPast(qsizetype from, QStringView marker) const {
        const qsizetype found = m_html.indexOf(marker, from);
        return found < 0 ? cutOff() : std::optional(found + marker.size());
    }

    QStringView m_html;
    PageBuilder& m_builder;
    bool m_pageEnds;
};

} // namespace

PageDocument parsePage(QStringView html, const QString& baseFolder) {
    if (html.startsWith(QChar(0xFEFF)))
        html = html.sliced(1);
    PageBuilder builder(baseFolder);
    MarkupReader(html, builder, true).run();
    return builder.finish();
}

PageDocument readPage(QIODevice& source, const QString& baseFolder, qint64 pieceBytes) {
    PageBuilder builder(baseFolder);
    QByteArray undecoded; // a character cut short by the piece's end waits for the rest
    QString unread;       // so does markup cut short
    bool atStart = true;
    qint64 nextPiece = pieceBytes;
    for (;;) {
        const QByteArray piece = source.read(nextPiece);
        const bool pageEnds = piece.isEmpty();
        undecoded += piece;
        const qsizetype whole =
            pageEnds ? undecoded.size()
                     : static_cast<qsizetype>(utf8::wholeCharactersLength(
                           std::string_view(undecoded.constData(), undecoded.size())));
        unread += QString::fromUtf8(undecoded.first(whole));
        undecoded.remove(0, whole);
        if (atStart && !unread.isEmpty()) {
            if (unread.startsWith(QChar(0xFEFF)))
                unread.remove(0, 1);
            atStart = false;
        }
        const qsizetype read = MarkupReader(unread, builder, pageEnds).run();
        if (pageEnds)
            break;
        unread.remove(0, read);
        // Markup longer than a piece (a comment that never ends, say) is read again from its
        // start with each piece: the pieces grow while it lasts, so it is read a few times,
        // not once for every piece.
        nextPiece = read == 0 ? 2 * nextPiece : pieceBytes;
        pumpEvents();
    }
    return builder.finish();
}

PageDocument loadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PageDocument errorPage;
        errorPage.blocks.emplace_back(PageText(QStringLiteral("The page ") + path +
                                               QStringLiteral(" cannot be shown: ") +
                                               file.errorString()));
        return errorPage;
    }
    return readPage(file, QFileInfo(path).absolutePath());
}

} // namespace cardpress
