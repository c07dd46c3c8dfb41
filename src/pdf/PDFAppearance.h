#pragma once

#include <memory>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFPage;
class PDFiumDocument;

// The normal appearance of one annotation while it is being drawn: page objects in a space whose
// origin is the lower-left corner of the annotation's bounds and whose size is the bounds' size
// (the appearance stream's bounding box), collected in drawing order. The annotation turns them into
// its appearance stream; objects never handed over are destroyed with the appearance.
//
// Made and used with the engine lock held.
class PDFAppearance {
public:
    enum class Blend { normal, multiply };

    // An appearance of the given size drawn for an annotation of `document`.
    PDFAppearance(const PDFiumDocument& document, Size size);
    ~PDFAppearance();
    PDFAppearance(const PDFAppearance&) = delete;
    PDFAppearance& operator=(const PDFAppearance&) = delete;

    Size size() const { return size_; }
    Rect bounds() const { return Rect(0, 0, size_.width, size_.height); }

    // Fills the path (non-zero winding) with the colour, its alpha as the fill opacity.
    void fill(const QPainterPath& path, const QColor& color, Blend blend = Blend::normal);
    // Strokes the path; round caps and joins when `round`.
    void stroke(const QPainterPath& path, const QColor& color, double lineWidth, bool round = false);

    // Sets `text` from the top-left corner of `box`, wrapped at its width, lines broken at line
    // feeds. Characters of the standard Latin set are text in the standard PDF font nearest to `font`
    // (Helvetica, Times or Courier, bold and italic kept); any other character is drawn as the glyph
    // outline of an installed font that has it, so that every reader shows it without an embedded font.
    void drawText(const QString& text, const QFont& font, const QColor& color, const Rect& box);
    // The width of one line of `text` as drawText sets it.
    double textWidth(const QString& text, const QFont& font);
    // How far below the top of its box drawText puts the first baseline.
    double ascent(const QFont& font);

    // Draws the image upright, stretched into `into`, with all its pixels and, when it has an alpha
    // channel, its transparency (a soft mask). False for a null image or empty bounds.
    bool drawImage(const QImage& image, const Rect& into);

    // Draws the media box of `page` (of any document) stretched into `into`. False when the page
    // cannot be read.
    bool drawPage(const PDFPage& page, const Rect& into);

private:
    friend struct PDFiumAccess;
    struct Drawing;
    struct Fonts;

    std::unique_ptr<Drawing> drawing_;
    Size size_;
};

}  // namespace tolva
