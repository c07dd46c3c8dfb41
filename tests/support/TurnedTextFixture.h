#pragma once

// Pages with lines of text turned by any angle, written by Qt's own PDF writer, which places every
// glyph on its own (as cairo and many printer drivers do too): the page text then reads a line set
// upside down or slanted as scattered letters. Only for test programs that link Qt Gui (call
// guiApplication() first).

#include <cstdint>
#include <vector>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace tolva::test {

struct TurnedLine {
    double angle = 0;  // degrees, counter-clockwise as the page is shown
    QString text;
    double x = 0;  // where the line starts, in points from the top left of a US Letter page
    double y = 0;
};

// One US Letter page with a line of ordinary text at the top and each line turned about its start.
inline std::vector<uint8_t> turnedTextPdf(const std::vector<TurnedLine>& lines)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins({0, 0, 0, 0});
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(QPointF(72, 60), QStringLiteral("An ordinary line of text at the top of the page."));
        for (const TurnedLine& line : lines) {
            painter.save();
            painter.translate(line.x, line.y);
            // Qt's y runs down the page: its clockwise is the page's counter-clockwise.
            painter.rotate(-line.angle);
            painter.drawText(QPointF(0, 0), line.text);
            painter.restore();
        }
    }
    return {bytes.begin(), bytes.end()};
}

}  // namespace tolva::test
