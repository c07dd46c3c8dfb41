#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include "engine/Geometry.h"
#include "session/InkColor.h"

namespace tolva {

class DocumentSession;
class PDFAnnotation;
class PDFPage;

// The session's annotation edits: colour, adding and removing, moving and resizing, the text of a
// text box, and text markup of the canvas's selection. Each changes the document in place and
// records one change whose undo step is again one of these edits, so undo and redo need no code of
// their own. Nothing here fails: a missing canvas or undo manager only skips what needs it.
//
// A view over a session, made where it is needed: AnnotationEdits(session).setColor(...).
// Main thread only.
class AnnotationEdits {
public:
    using Placed = std::pair<std::shared_ptr<PDFAnnotation>, std::shared_ptr<PDFPage>>;

    explicit AnnotationEdits(DocumentSession& session) : session_(session) {}

    // "Change Color".
    void setColor(const std::shared_ptr<PDFAnnotation>& annotation, const QColor& color);
    // "Add Annotation": on top of the page's annotations, or at `index` in their drawing order.
    void addAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, const std::shared_ptr<PDFPage>& page,
                       int index = -1);
    // "Delete Annotation"; a selected annotation is dropped from the canvas first. Undo puts it back
    // where it was among the others, not on top of them.
    void removeAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, const std::shared_ptr<PDFPage>& page);
    // One "Delete Annotation" change per pair, in order.
    void removeAnnotations(const std::vector<Placed>& annotations);
    // "Move", for moves and resizes alike.
    void setBounds(const std::shared_ptr<PDFAnnotation>& annotation, const Rect& bounds, const Rect& previousBounds);
    // "Edit Text"; a text box's width follows its text. The same text again changes nothing.
    void setText(const std::shared_ptr<PDFAnnotation>& annotation, const QString& text);
    // One Highlight, Underline or StrikeOut annotation per line of the canvas's selection, as the
    // tool says, in the ink colour, all in one change ("Highlight", "Underline", "Strikethrough").
    // Nothing without a text-markup tool, a canvas or a selection with a usable line.
    void markSelection();
    // Highlights the selection whatever tool is selected, and leaves that tool selected.
    void highlightSelection();
    // The ink's colour, translucent on a highlight.
    void setInkColor(InkColor ink, const std::shared_ptr<PDFAnnotation>& annotation);
    // Removes the annotation from its page and deselects it.
    void deleteAnnotation(const std::shared_ptr<PDFAnnotation>& annotation);

    // The width of a text box showing `text` in `font`: the widest line measured at 72 dpi, raised
    // to the next whole point, plus 10, and at least 24.
    static double textBoxWidth(const QString& text, const QFont& font);
    // The height of `text` in `font` wrapped at `wrapWidth` points, line by line from the top,
    // measured at 72 dpi; at most `limit`.
    static double textHeight(const QString& text, const QFont& font, double wrapWidth, double limit);

    static constexpr double highlightAlpha = 0.45;

private:
    DocumentSession& session_;
};

}  // namespace tolva
