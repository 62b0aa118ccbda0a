#include "PdfCanvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <vector>

namespace cardpress {

namespace {

cairo_status_t writeBytes(void* closure, const unsigned char* data, unsigned int length) {
    const auto& write = *static_cast<const PdfCanvas::Write*>(closure);
    return write(std::string_view(reinterpret_cast<const char*>(data), length))
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

void setMetadata(cairo_surface_t* surface, cairo_pdf_metadata_t field, const QString& value) {
    if (!value.isEmpty())
        cairo_pdf_surface_set_metadata(surface, field, value.toUtf8().constData());
}

// The page's size in points, as the paper is turned.
QSizeF pointSize(const PagePaper& paper) {
    return paper.layout().fullRect(QPageLayout::Point).size();
}

// Glyphs stand on whole pixels of the layout (a twelve-hundredth of an inch): no reader can
// see the difference, the pages' content is shorter, and text that starts at one place on
// the layout starts at exactly one place in the file.
std::vector<cairo_glyph_t> placedGlyphs(const QPointF& origin, const QList<quint32>& indexes,
                                        const QList<QPointF>& positions) {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(static_cast<std::size_t>(indexes.size()));
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
        glyphs.push_back({indexes[i], std::round(origin.x() + positions[i].x()),
                          std::round(origin.y() + positions[i].y())});
    return glyphs;
}

// A run that only carries text is drawn with glyphs that have ink, in the paper's colour:
// cairo leaves out glyphs that draw nothing, and their text with them.
QList<quint32> inkedStandIns(const QGlyphRun& run) {
    const QList<quint32> stop = run.rawFont().glyphIndexesForString(QStringLiteral("."));
    return QList<quint32>(run.glyphIndexes().size(), stop.size() == 1 ? stop.front() : 0);
}

// A text as a value of cairo's tag attributes: in single quotes, with quotes and backslashes
// escaped.
std::string quotedAttribute(const QString& text) {
    std::string quoted = "'";
    for (const char c : text.toStdString()) {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

// A number for cairo's tag attributes, written the same whatever the user's locale.
std::string decimal(qreal value) {
    return QString::number(value, 'f', 2).toStdString();
}

// The part every page is in. cairo 1.16 writes a link's annotation only inside a part: without
// one, the file refers to an object it never writes.
constexpr const char* documentPart = "Document";

// Gives the surface its data of the type, kept alive as long as cairo holds the surface.
void attachMimeData(cairo_surface_t* surface, const char* type, const QByteArray& data) {
    auto* kept = new QByteArray(data);
    cairo_surface_set_mime_data(
        surface, type, reinterpret_cast<const unsigned char*>(kept->constData()),
        static_cast<unsigned long>(kept->size()),
        [](void* owned) { delete static_cast<QByteArray*>(owned); }, kept);
}

} // namespace

PdfCanvas::PdfCanvas(const PagePaper& paper, const PdfDocumentInfo& info, Write write)
    : m_write(std::move(write)), m_pixelToPoint(72.0 / paper.dpi()) {
    const QSizeF size = pointSize(paper);
    m_surface =
        cairo_pdf_surface_create_for_stream(writeBytes, &m_write, size.width(), size.height());
    setMetadata(m_surface, CAIRO_PDF_METADATA_TITLE, info.title);
    setMetadata(m_surface, CAIRO_PDF_METADATA_AUTHOR, info.author);
    setMetadata(m_surface, CAIRO_PDF_METADATA_CREATOR, info.creator);
    if (info.created.isValid())
        setMetadata(m_surface, CAIRO_PDF_METADATA_CREATE_DATE, info.created.toString(Qt::ISODate));
    m_cairo = cairo_create(m_surface);
    setScale(1);
    cairo_tag_begin(m_cairo, documentPart, nullptr);
}

PdfCanvas::~PdfCanvas() {
    cairo_destroy(m_cairo);
    cairo_surface_destroy(m_surface);
}

void PdfCanvas::setScale(qreal scale) {
    m_scale = scale;
    cairo_identity_matrix(m_cairo);
    cairo_scale(m_cairo, m_pixelToPoint * scale, m_pixelToPoint * scale);
}

void PdfCanvas::setColor(const QColor& color) {
    cairo_set_source_rgb(m_cairo, color.redF(), color.greenF(), color.blueF());
}

void PdfCanvas::drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                           const std::optional<QString>& text) {
    const QRawFont font = run.rawFont();
    cairo_font_face_t* face = m_fonts.face(font);
    if (!face) {
        drawPathGlyphs(origin, run);
        return;
    }
    if (face != m_currentFace || font.pixelSize() != m_currentSize) {
        cairo_set_font_face(m_cairo, face);
        cairo_set_font_size(m_cairo, font.pixelSize());
        m_currentFace = face;
        m_currentSize = font.pixelSize();
    }
    const bool carriesText = text && !text->isEmpty();
    const std::vector<cairo_glyph_t> glyphs = placedGlyphs(
        origin, carriesText ? inkedStandIns(run) : run.glyphIndexes(), run.positions());
    const int count = static_cast<int>(glyphs.size());
    if (!text) {
        setColor(Qt::black);
        cairo_show_glyphs(m_cairo, glyphs.data(), count);
        return;
    }
    const QByteArray utf8 = text->toUtf8();
    const cairo_text_cluster_t cluster{static_cast<int>(utf8.size()), count};
    setColor(carriesText ? Qt::white : Qt::black);
    cairo_show_text_glyphs(m_cairo, utf8.constData(), static_cast<int>(utf8.size()), glyphs.data(),
                           count, &cluster, 1, cairo_text_cluster_flags_t(0));
}

// A font whose file cannot be found is drawn as outlines: it still prints.
void PdfCanvas::drawPathGlyphs(const QPointF& origin, const QGlyphRun& run) {
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QPainterPath outlines;
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
        outlines.addPath(font.pathForGlyph(indexes[i]).translated(origin + positions[i]));
    cairo_new_path(m_cairo);
    for (int i = 0; i < outlines.elementCount(); ++i) {
        const QPainterPath::Element element = outlines.elementAt(i);
        if (element.isMoveTo()) {
            cairo_move_to(m_cairo, element.x, element.y);
        } else if (element.isLineTo()) {
            cairo_line_to(m_cairo, element.x, element.y);
        } else if (element.isCurveTo() && i + 2 < outlines.elementCount()) {
            const QPainterPath::Element c2 = outlines.elementAt(i + 1);
            const QPainterPath::Element end = outlines.elementAt(i + 2);
            cairo_curve_to(m_cairo, element.x, element.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    cairo_set_fill_rule(m_cairo, CAIRO_FILL_RULE_WINDING);
    setColor(Qt::black);
    cairo_fill(m_cairo);
}

// The picture's pixels for cairo; its JPEG file, when it has one to keep, goes into the PDF in
// their place.
cairo_surface_t* PdfCanvas::pictureSurface(const PagePicture& picture) {
    const QImage& image = picture.image;
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    cairo_surface_t* surface = cairo_image_surface_create(
        alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, pixels.width(), pixels.height());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto rowBytes = static_cast<std::size_t>(pixels.width()) * 4;
    for (int y = 0; data && y < pixels.height(); ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, pixels.constScanLine(y),
                    rowBytes);
    cairo_surface_mark_dirty(surface);
    if (!picture.jpeg.isEmpty())
        attachMimeData(surface, CAIRO_MIME_TYPE_JPEG, picture.jpeg);
    // The same picture shown again is held once in the file.
    attachMimeData(surface, CAIRO_MIME_TYPE_UNIQUE_ID, QByteArray::number(image.cacheKey()));
    return surface;
}

void PdfCanvas::drawPicture(const QRectF& target, const PagePicture& picture) {
    const QImage& image = picture.image;
    if (image.isNull() || target.isEmpty())
        return;
    cairo_surface_t* surface = pictureSurface(picture);
    cairo_save(m_cairo);
    // Painted within its box: cairo 1.16 fails the whole file (a tag error) when a page with
    // parts or links has a picture painted without bounds.
    cairo_rectangle(m_cairo, target.x(), target.y(), target.width(), target.height());
    cairo_clip(m_cairo);
    cairo_translate(m_cairo, target.x(), target.y());
    cairo_scale(m_cairo, target.width() / image.width(), target.height() / image.height());
    cairo_set_source_surface(m_cairo, surface, 0, 0);
    cairo_rectangle(m_cairo, 0, 0, image.width(), image.height());
    // A picture with the pixels its box needs prints as they are; a smaller one (a JPEG kept
    // as its file) is smoothed by the reader, as the page engine smooths the others.
    const bool enlarged = image.width() < target.width() * m_pixelToPoint * 300 / 72;
    cairo_pattern_set_filter(cairo_get_source(m_cairo),
                             enlarged ? CAIRO_FILTER_GOOD : CAIRO_FILTER_FAST);
    cairo_fill(m_cairo);
    cairo_restore(m_cairo);
    cairo_surface_destroy(surface);
}

void PdfCanvas::fillRect(const QRectF& rect, const QColor& color) {
    setColor(color);
    cairo_rectangle(m_cairo, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_fill(m_cairo);
}

void PdfCanvas::strokeRect(const QRectF& rect, const QColor& color, qreal width) {
    setColor(color);
    cairo_set_line_width(m_cairo, width);
    cairo_rectangle(m_cairo, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_stroke(m_cairo);
}

void PdfCanvas::newPage() {
    cairo_show_page(m_cairo);
    ++m_page;
}

// cairo places links and bookmarks in the page's points, whatever the drawing's scale.
QRectF PdfCanvas::pointsOf(const QRectF& area) const {
    const qreal factor = m_pixelToPoint * m_scale;
    return {area.x() * factor, area.y() * factor, area.width() * factor, area.height() * factor};
}

void PdfCanvas::addLink(const QRectF& area, const QString& address) {
    const QRectF rect = pointsOf(area);
    const std::string attributes = "uri=" + quotedAttribute(address) + " rect=[" +
                                   decimal(rect.x()) + ' ' + decimal(rect.y()) + ' ' +
                                   decimal(rect.width()) + ' ' + decimal(rect.height()) + ']';
    cairo_tag_begin(m_cairo, CAIRO_TAG_LINK, attributes.c_str());
    cairo_tag_end(m_cairo, CAIRO_TAG_LINK);
}

void PdfCanvas::addBookmark(const QString& title, qreal y) {
    const std::string target = "page=" + std::to_string(m_page) + " pos=[0 " +
                               decimal(pointsOf(QRectF(0, y, 0, 0)).y()) + ']';
    cairo_pdf_surface_add_outline(m_surface, CAIRO_PDF_OUTLINE_ROOT, title.toUtf8().constData(),
                                  target.c_str(), cairo_pdf_outline_flags_t(0));
}

bool PdfCanvas::finish() {
    if (!m_finished) {
        cairo_tag_end(m_cairo, documentPart);
        cairo_surface_finish(m_surface);
        m_finished = true;
    }
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS &&
           cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
}

std::string PdfCanvas::failure() const {
    const cairo_status_t status = cairo_surface_status(m_surface);
    return cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : cairo_status(m_cairo));
}

} // namespace cardpress
