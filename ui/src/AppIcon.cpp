/*
 * Draws the program icon instead of loading an image: applicationIcon paints one square pixmap for
 * each size from 16 to 256 pixels and collects them in a QIcon. Each pixmap starts transparent and
 * gets a card, then a person with three text bars, then a red PDF band. The band comes last so it
 * covers the card's lower right corner. Every shape is measured in tenths of the card's width, so
 * all sizes share one layout.
 */
#include "ui/Startup.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace cardpress {

namespace {

void drawCard(QPainter& painter, const QRectF& card) {
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1.0, QColor(0xE4, 0xEB, 0xF5));
    painter.setPen(QPen(QColor(0x2C, 0x4A, 0x7A), card.width() / 24.0));
    painter.setBrush(paper);
    painter.drawRoundedRect(card, card.width() / 10.0, card.width() / 10.0);
}

void drawPerson(QPainter& painter, const QRectF& card) {
    const double unit = card.width() / 10.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2C, 0x6E, 0xC9));
    painter.drawEllipse(QPointF(card.left() + 3.0 * unit, card.top() + 3.0 * unit), 1.3 * unit,
                        1.3 * unit);
    QPainterPath shoulders;
    shoulders.addRoundedRect(
        QRectF(card.left() + 1.2 * unit, card.top() + 4.6 * unit, 3.6 * unit, 2.4 * unit),
        1.2 * unit, 1.2 * unit);
    painter.drawPath(shoulders);
    painter.setBrush(QColor(0x9F, 0xB3, 0xCF));
    for (int line = 0; line < 3; ++line)
        painter.drawRoundedRect(QRectF(card.left() + 5.6 * unit,
                                       card.top() + (2.2 + 1.4 * line) * unit, 3.2 * unit,
                                       0.7 * unit),
                                0.3 * unit, 0.3 * unit);
}

void drawPdfBand(QPainter& painter, const QRectF& card) {
    const double unit = card.width() / 10.0;
    const QRectF band(card.left() + 4.2 * unit, card.bottom() - 3.0 * unit, 6.4 * unit, 3.4 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD9, 0x30, 0x25));
    painter.drawRoundedRect(band, 0.8 * unit, 0.8 * unit);
    QFont font("Arial");
    font.setBold(true);
    // At 16 pixels the unit is 1.32 and 2.2 units round to 3, so the floor of 6 pixels applies; at
    // 256 pixels the size is 46.
    font.setPixelSize(qMax(6, qRound(2.2 * unit)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, "PDF");
}

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double margin = size / 16.0;
    // For size 32 the margin is 2 and the card runs from (2, 5) to (28.4, 27). That leaves room at
    // the right and bottom for the band, which reaches x 29.98 and y 28.06.
    const QRectF card(margin, margin * 2.5, size - 2.8 * margin, size - 5.0 * margin);
    drawCard(painter, card);
    drawPerson(painter, card);
    drawPdfBand(painter, card);
    return pixmap;
}

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace cardpress
