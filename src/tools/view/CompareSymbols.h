#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tolva {

// The comparison's few symbols, drawn rather than taken from an icon theme so that they look the
// same on every desktop: a filled disc with a white glyph for the kinds of run, and an outlined
// circle with an equals sign for identical text.
enum class CompareSymbol {
    changed,    // two arrows, left and right
    added,      // plus
    removed,    // minus
    identical,  // equals, in an outline
};

void paintCompareSymbol(QPainter& painter, CompareSymbol symbol, const QRectF& rect, const QColor& color);

}  // namespace tolva
