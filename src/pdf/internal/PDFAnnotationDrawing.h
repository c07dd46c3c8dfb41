#pragma once

// How annotations of the kinds the framework draws look: text markup, ink, squares and circles,
// lines, notes, text boxes and stamps, each drawn from the annotation's properties into its normal
// appearance. Other kinds draw nothing. With the engine lock held.

namespace tolva {

class PDFAnnotation;
class PDFAppearance;

namespace PDFAnnotationDrawing {

void draw(const PDFAnnotation& annotation, PDFAppearance& appearance);

}  // namespace PDFAnnotationDrawing
}  // namespace tolva
