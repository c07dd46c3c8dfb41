#pragma once

// What the signature tests share: signature files made in code, and saved documents rendered back.

#include <QByteArray>
#include <QImage>
#include <QUuid>

#include "engine/Geometry.h"
#include "pdf/PDFAppearance.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageDrawing.h"

namespace tolva::test {

// A one-page PDF of that size with a filled rectangle on it.
inline QByteArray onePagePdf(Size size = {120, 40})
{
    return PDFPageDrawing::onePageData(size, [&](PDFAppearance& page) {
               QPainterPath box;
               box.addRect(QRectF(2, 2, size.width - 4, size.height - 4));
               page.fill(box, Qt::black);
           })
        .value_or(QByteArray());
}

// A PDF of `count` blank pages, the first of them `first` in size.
inline QByteArray blankPagesPdf(int count, Size first)
{
    const auto document = PDFDocument::create();
    for (int i = 0; i < count; ++i) {
        const auto page = PDFPage::blank(i == 0 ? Rect(0, 0, first.width, first.height) : Rect(0, 0, 612, 792));
        document->insertPage(page, i);
    }
    return document->data().value_or(QByteArray());
}

inline QString uuidName(const char* suffix = ".pdf")
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1String(suffix);
}

// How many pixels in the rectangle of the image are darker than mid-grey.
inline int darkPixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
        }
    }
    return count;
}

}  // namespace tolva::test
