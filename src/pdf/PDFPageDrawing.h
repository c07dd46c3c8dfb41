#pragma once

#include <functional>
#include <optional>

#include <QByteArray>

#include "engine/Geometry.h"

namespace tolva {

class PDFAppearance;

namespace PDFPageDrawing {

// Draws into the page's own space: points, origin at the lower-left corner of the media box, y up.
// Called with the engine lock held, so it must wait for no other thread.
using Draw = std::function<void(PDFAppearance& page)>;

// The bytes of a new PDF document with exactly one page whose media box is (0, 0, width, height) in
// points (PDFium stores them at float precision, nothing rounds them to whole points), whose content
// is what `draw` drew, and nothing else: no document information, no page options. None for a size
// that is not positive and finite, or when the document cannot be written; what comes back has been
// read again as every save is.
std::optional<QByteArray> onePageData(Size size, const Draw& draw);

}  // namespace PDFPageDrawing
}  // namespace tolva
