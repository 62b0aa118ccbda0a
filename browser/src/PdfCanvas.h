#pragma once

#include "PdfFonts.h"
#include "browser/PageCanvas.h"
#include "browser/PagePaper.h"
#include "pdf/ContentStream.h"
#include "pdf/Document.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cardpress {

// What a PDF says about itself in its document information and metadata.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;
    QDateTime created;
};

// Pages drawn into a tagged PDF: the glyphs Qt shaped, in the font files they came from
// (subset and embedded), pictures, links, the outline and the document's structure. The file
// is written by finish(), to `write` as it is made.
class PdfCanvas final : public PageCanvas {
public:
    using Write = pdf::Document::Write;

    PdfCanvas(const PagePaper& paper, const PdfDocumentInfo& info, Write write);
    ~PdfCanvas() override;

    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    void setScale(qreal scale) override;
    void drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                    const std::optional<QString>& text) override;
    void drawPicture(const QRectF& target, const PagePicture& picture) override;
    void fillRect(const QRectF& rect, const QColor& color) override;
    void strokeRect(const QRectF& rect, const QColor& color, qreal width) override;
    void newPage() override;
    void beginPart(PagePart part, const QString& description) override;
    void endPart() override;
    void beginArtifact() override;
    void endArtifact() override;
    void addLink(const QRectF& area, const QString& address) override;
    void addBookmark(const QString& title, qreal y) override;

    // Ends the last page and writes the file; false when it could not be (see failure()).
    bool finish();
    std::string failure() const { return m_failure; }

private:
    double pointX(qreal x) const;
    double pointY(qreal y) const;
    pdf::Box box(const QRectF& rect) const;
    // Marks what is drawn next as content of the part being drawn.
    void markContent();
    void endMarkedContent();
    void drawPathGlyphs(const QPointF& origin, const QGlyphRun& run);
    // The picture's number in the file, written on first use; -1 when writing failed.
    int pictureOf(const PagePicture& picture, bool smoothed);
    void writing(const std::function<void()>& step);

    Write m_write;
    pdf::Document m_document;
    PdfFonts m_fonts;
    pdf::ContentStream m_content;
    qreal m_pixelToPoint;
    double m_pageHeight;
    qreal m_scale = 1;
    int m_page = 0;
    std::vector<int> m_pagePictures;
    std::map<std::pair<qint64, bool>, int> m_pictures;
    bool m_marked = false;
    int m_artifacts = 0;
    bool m_finished = false;
    std::string m_failure;
};

} // namespace cardpress
