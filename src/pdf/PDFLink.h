#pragma once

#include "engine/Geometry.h"
#include "pdf/PDFOutline.h"

namespace tolva {

// A link on a page: the area that takes the click, in page space, and what following it does (a
// destination in the document, a web address, or something a viewer must not do by itself).
struct PDFLink {
    Rect bounds;
    PDFAction action;
};

}  // namespace tolva
