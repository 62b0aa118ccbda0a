#include "PdfCanvas.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace cardpress {

namespace {

// The language the pages' own words (labels, headings) are in.
constexpr const char* documentLanguage = "en";

std::string utf8(const QString& text) {
    return text.toStdString();
}

pdf::Moment momentOf(const QDateTime& time) {
    const QDateTime local = time.isValid() ? time : QDateTime::currentDateTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return {date.year(),
            date.month(),
            date.day(),
            clock.hour(),
            clock.minute(),
            clock.second(),
            local.offsetFromUtc() / 60};
}

pdf::DocumentInfo documentInfo(const PdfDocumentInfo& info) {
    return {utf8(info.title), utf8(info.author), utf8(info.creator), documentLanguage,
            momentOf(info.created)};
}

// The page's size in points, as the paper is turned.
QSizeF pointSize(const PagePaper& paper) {
    return paper.layout().fullRect(QPageLayout::Point).size();
}

pdf::Color colorOf(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF()};
}

// The standard structure type of each part.
std::string structureType(PagePart part) {
    switch (part) {
    case PagePart::Section:
        return "Sect";
    case PagePart::Heading:
        return "H1";
    case PagePart::Paragraph:
        return "P";
    case PagePart::Figure:
        return "Figure";
    case PagePart::Table:
        return "Table";
    case PagePart::TableRow:
        return "TR";
    case PagePart::HeaderCell:
        return "TH";
    case PagePart::Cell:
        return "TD";
    }
    return "Div";
}

// The picture's pixels as the PDF stores them: its JPEG file when it has one to keep, else RGB
// rows and, when it has any transparency, an alpha plane.
pdf::Picture pdfPicture(const PagePicture& picture) {
    const QImage& image = picture.image;
    pdf::Picture stored;
    stored.width = image.width();
    stored.height = image.height();
    if (!picture.jpeg.isEmpty()) {
        stored.jpeg = picture.jpeg.toStdString();
        stored.jpegChannels = image.format() == QImage::Format_Grayscale8 ? 1 : 3;
        return stored;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    const bool alpha = image.hasAlphaChannel();
    const auto count = static_cast<std::size_t>(stored.width) * stored.height;
    stored.rgb.reserve(count * 3);
    if (alpha)
        stored.alpha.reserve(count);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* row = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            const uchar* pixel = row + 4 * x;
            stored.rgb.append(reinterpret_cast<const char*>(pixel), 3);
            if (alpha)
                stored.alpha.push_back(static_cast<char>(pixel[3]));
        }
    }
    return stored;
}

} // namespace

PdfCanvas::PdfCanvas(const PagePaper& paper, const PdfDocumentInfo& info, Write write)
    : m_write(std::move(write)),
      m_document(documentInfo(info), pointSize(paper).width(), pointSize(paper).height(), m_write),
      m_fonts(m_document), m_pixelToPoint(72.0 / paper.dpi()),
      m_pageHeight(pointSize(paper).height()) {}

PdfCanvas::~PdfCanvas() = default;

void PdfCanvas::setScale(qreal scale) {
    m_scale = scale;
}

double PdfCanvas::pointX(qreal x) const {
    return x * m_scale * m_pixelToPoint;
}

double PdfCanvas::pointY(qreal y) const {
    return m_pageHeight - y * m_scale * m_pixelToPoint;
}

pdf::Box PdfCanvas::box(const QRectF& rect) const {
    return {pointX(rect.left()), pointY(rect.bottom()), pointX(rect.right()), pointY(rect.top())};
}

void PdfCanvas::markContent() {
    if (m_marked || m_artifacts > 0)
        return;
    pdf::StructureTree& structure = m_document.structure();
    m_content.beginStructureContent(structure.currentType(), structure.markContent(m_page));
    m_marked = true;
}

void PdfCanvas::endMarkedContent() {
    if (!m_marked)
        return;
    m_content.endMarkedContent();
    m_marked = false;
}

void PdfCanvas::drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                           const std::optional<QString>& text) {
    const QRawFont rawFont = run.rawFont();
    pdf::EmbeddedFont* font = m_fonts.font(rawFont);
    if (!font) {
        markContent();
        drawPathGlyphs(origin, run);
        return;
    }
    if (!text)
        markContent();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A run starts on a whole pixel of the layout (a twelve-hundredth of an inch), and its
    // glyphs stand on whole pixels' baselines: text that starts or stands at one place on the
    // layout does so at exactly one place in the file, which is where readers of the file
    // look for lines and columns.
    const QPointF start = positions.isEmpty() ? QPointF() : origin + positions.front();
    const QPointF shift = QPointF(std::round(start.x()), 0) - QPointF(start.x(), 0);
    std::vector<pdf::PlacedGlyph> glyphs;
    glyphs.reserve(static_cast<std::size_t>(indexes.size()));
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
        const QPointF at = origin + positions[i] + shift;
        glyphs.push_back({indexes[i], pointX(at.x()), pointY(std::round(at.y()))});
    }
    m_content.setFillColor({});
    if (!text) {
        m_content.showGlyphs(*font, pointX(rawFont.pixelSize()), glyphs);
        return;
    }
    // Glyphs that stand for a text of their own are a piece of content of their own.
    const std::u16string_view standsFor(reinterpret_cast<const char16_t*>(text->utf16()),
                                        static_cast<std::size_t>(text->size()));
    if (m_artifacts > 0) {
        m_content.beginActualText(standsFor);
    } else {
        endMarkedContent();
        m_content.beginStructureContent("Span", m_document.structure().markContent(m_page),
                                        standsFor);
    }
    m_content.showGlyphs(*font, pointX(rawFont.pixelSize()), glyphs);
    m_content.endMarkedContent();
}

// A font whose file cannot be found is drawn as outlines: it still prints.
void PdfCanvas::drawPathGlyphs(const QPointF& origin, const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QPainterPath outlines;
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
        outlines.addPath(font.pathForGlyph(indexes[i]).translated(origin + positions[i]));
    if (outlines.isEmpty())
        return;
    for (int i = 0; i < outlines.elementCount(); ++i) {
        const QPainterPath::Element element = outlines.elementAt(i);
        if (element.isMoveTo()) {
            m_content.moveTo(pointX(element.x), pointY(element.y));
        } else if (element.isLineTo()) {
            m_content.lineTo(pointX(element.x), pointY(element.y));
        } else if (element.isCurveTo() && i + 2 < outlines.elementCount()) {
            const QPainterPath::Element c2 = outlines.elementAt(i + 1);
            const QPainterPath::Element end = outlines.elementAt(i + 2);
            m_content.curveTo(pointX(element.x), pointY(element.y), pointX(c2.x), pointY(c2.y),
                              pointX(end.x), pointY(end.y));
            i += 2;
        }
    }
    m_content.setFillColor({});
    m_content.fillPath();
}

int PdfCanvas::pictureOf(const PagePicture& picture, bool smoothed) {
    // The same picture shown again is held once in the file.
    const auto key = std::make_pair(picture.image.cacheKey(), smoothed);
    if (const auto found = m_pictures.find(key); found != m_pictures.end())
        return found->second;
    int stored = -1;
    writing([&] { stored = m_document.addPicture(pdfPicture(picture), smoothed); });
    if (stored >= 0)
        m_pictures.emplace(key, stored);
    return stored;
}

void PdfCanvas::drawPicture(const QRectF& target, const PagePicture& picture) {
    const QImage& image = picture.image;
    if (image.isNull() || target.isEmpty())
        return;
    // A picture with the pixels its box needs prints as they are; a smaller one (a JPEG kept
    // as its file) is smoothed by the reader, as the page engine smooths the others.
    const bool enlarged = image.width() < target.width() * m_scale * m_pixelToPoint * 300 / 72;
    const int stored = pictureOf(picture, enlarged);
    if (stored < 0)
        return;
    if (std::find(m_pagePictures.begin(), m_pagePictures.end(), stored) == m_pagePictures.end())
        m_pagePictures.push_back(stored);
    markContent();
    const pdf::Box at = box(target);
    m_content.drawImage(m_document.pictureName(stored), at.left, at.bottom, at.right - at.left,
                        at.top - at.bottom);
}

void PdfCanvas::fillRect(const QRectF& rect, const QColor& color) {
    markContent();
    const pdf::Box at = box(rect);
    m_content.setFillColor(colorOf(color));
    m_content.fillRect(at.left, at.bottom, at.right - at.left, at.top - at.bottom);
}

void PdfCanvas::strokeRect(const QRectF& rect, const QColor& color, qreal width) {
    markContent();
    const pdf::Box at = box(rect);
    m_content.setStrokeColor(colorOf(color));
    m_content.strokeRect(at.left, at.bottom, at.right - at.left, at.top - at.bottom, pointX(width));
}

void PdfCanvas::newPage() {
    endMarkedContent();
    // An artifact open across the page's end goes on on the next page.
    for (int i = 0; i < m_artifacts; ++i)
        m_content.endMarkedContent();
    writing([&] { m_document.addPage(m_content.take(), m_pagePictures); });
    m_pagePictures.clear();
    ++m_page;
    for (int i = 0; i < m_artifacts; ++i)
        m_content.beginArtifact();
}

void PdfCanvas::beginPart(PagePart part, const QString& description) {
    endMarkedContent();
    m_document.structure().open(structureType(part), utf8(description),
                                part == PagePart::HeaderCell);
}

void PdfCanvas::endPart() {
    endMarkedContent();
    m_document.structure().close();
}

void PdfCanvas::beginArtifact() {
    endMarkedContent();
    m_content.beginArtifact();
    ++m_artifacts;
}

void PdfCanvas::endArtifact() {
    if (m_artifacts == 0)
        return;
    m_content.endMarkedContent();
    --m_artifacts;
}

void PdfCanvas::addLink(const QRectF& area, const QString& address) {
    m_document.addLink(m_page, box(area), utf8(address));
}

void PdfCanvas::addBookmark(const QString& title, qreal y) {
    m_document.addBookmark(utf8(title), m_page, pointY(y));
}

// Runs a step that writes to the file; after the first that fails the file is lost, and no
// step writes again.
void PdfCanvas::writing(const std::function<void()>& step) {
    if (!m_failure.empty())
        return;
    try {
        step();
    } catch (const std::exception& failure) {
        m_failure = failure.what();
    }
}

bool PdfCanvas::finish() {
    if (!m_finished) {
        m_finished = true;
        newPage();
        writing([&] { m_document.finish(); });
    }
    return m_failure.empty();
}

} // namespace cardpress
