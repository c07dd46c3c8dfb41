#pragma once

#include <memory>
#include <optional>

#include <QFont>
#include <QLineEdit>
#include <QMargins>
#include <QPainterPath>
#include <QPointer>
#include <QTextEdit>

#include "canvas/AnnotationGrab.h"
#include "canvas/HoverOutlineView.h"
#include "canvas/MarkupDrawing.h"
#include "canvas/RedactionMarking.h"
#include "canvas/SelectionOutlineView.h"
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "engine/TextBlock.h"
#include "pdf/view/PDFView.h"
#include "preferences/DefaultZoom.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"

namespace tolva {

class PDFAnnotation;
class PDFPage;
class ParagraphEditing;
class ParagraphPointer;

// The editing canvas: the page view of one document window, with what the work modes add on top
// of showing, scrolling and selecting: the outline around the selected annotation, the paragraph
// hover outline, the crosshair pointer of the drawing tools, the opening layout and zoom from the
// settings, and the rules that end every mode's interactions when the mode changes.
//
// The window's bridge (PDFCanvas) makes it, hands it the session and the document and registers it
// as the session's canvas; the session reaches it only through SessionCanvas and skips its requests
// once it is gone. The view holds the session weakly in turn.
//
// Overlays are widgets in the document view, placed by converting a page rectangle into the view
// and then into the document view, so that they scroll with the pages; they are placed anew after
// every layout. None of them takes clicks.
//
// The pointer and the keys by work mode: in markup and sign mode a press selects, moves or (on the
// handle at the selected annotation's lower right corner as shown) resizes an annotation
// (AnnotationGrab); markup mode's drawing tools draw (MarkupDrawing); sign mode places the armed
// placement; redact mode marks areas and removes marks with a click (RedactionMarking); edit mode
// presses, moves and opens paragraphs through the paragraph editing's hook (ParagraphPointer).
// Whatever a mode does not take goes to the page view's own handling (text selection, links, form
// fields, scrolling). Only one interaction is under way from a press to its release. Delete and
// Backspace delete the selected annotation; Escape deselects, then disarms the placement, then
// goes back to read mode.
//
// Main thread only.
class TolvaPDFView : public PDFView, public SessionCanvas {
    Q_OBJECT

public:
    // The open in-place paragraph editor: the paragraph (none for new text), its page, the editor
    // on screen, and for new text where its first baseline starts, its font and colour.
    struct ParagraphEditState {
        std::optional<TextBlock> block;
        std::shared_ptr<PDFPage> page;
        QPointer<QTextEdit> view;
        Point origin;
        std::optional<Font> font;
        RGBA color = RGBA::black();
    };

    // Room kept over the pages for the floating bars at the top and the indicator and messages at
    // the bottom, beyond what the window itself covers (the safe area).
    static constexpr int topBarRoom = 62;
    static constexpr int bottomBarRoom = 54;
    // Within this distance of the bottom edge, moving the pointer wakes the page indicator.
    static constexpr double indicatorZone = 90;
    // The opening zoom "comfortable" fits the width up to this scale.
    static constexpr double comfortableScaleLimit = 1.25;
    // The opening zoom "fitPage" keeps this much room beside and above and below the page.
    static constexpr double fitPageInsetX = 40;
    static constexpr double fitPageInsetY = 30;

    explicit TolvaPDFView(QWidget* parent = nullptr);
    ~TolvaPDFView() override;

    using Grab = AnnotationGrab;
    using RedactDrag = RedactionMarking::Drag;

    DocumentSession* session() const { return session_; }
    void setSession(DocumentSession* session);
    // Edit mode's pointer: the view's paragraph editing, unless another is put in its place (not
    // owned; none leaves edit mode's presses to text selection).
    ParagraphPointer* paragraphPointer() const { return paragraphPointer_; }
    void setParagraphPointer(ParagraphPointer* pointer) { paragraphPointer_ = pointer; }
    // What a click in sign mode places: the signature feature's placements, unless another is put
    // in their place.
    void setPlacementMaker(PlacementMaker maker) { placementMaker_ = std::move(maker); }

    // -- Opening layout and zoom ------------------------------------------------------------------

    // Reads "pageLayout" and "defaultZoom" from the session's settings and sets the display mode and
    // the zoom. A zoom that depends on the view's size waits until the view is shown with a real
    // size.
    void applyViewPreferences();
    // The scale at which the current page fits whole within the view's bounds less the fit-page
    // room, within the view's scale limits; none without a current page or a real size.
    std::optional<double> fitPageScale() const;

    // -- Insets -----------------------------------------------------------------------------------

    // What the window covers of the view at the top and bottom (a toolbar laid over it).
    QMargins safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const QMargins& insets);
    // Keeps room for the floating bars over and under the pages; a view at its top stays there.
    void adjustContentInsets();

    // -- Modes and selection ----------------------------------------------------------------------

    // Annotations take clicks in markup and sign mode.
    bool annotationsAreInteractive() const;
    // Markup mode with a tool that draws (not one that marks text).
    bool isDrawingToolActive() const;

    const std::shared_ptr<PDFAnnotation>& selectedAnnotation() const { return selectedAnnotation_; }
    // The one way the canvas's selection changes: also the session's, and the outline follows.
    void select(std::shared_ptr<PDFAnnotation> annotation);
    SelectionOutlineView* selectionOutline() const { return selectionOutline_; }
    HoverOutlineView* hoverOutline() const { return hoverOutline_; }
    // Removes the paragraph hover outline.
    void removeHoverOutline();

    // -- Redaction marking (RedactionMarking) ------------------------------------------------------

    // The mark views, anew: one per marked rectangle in redact mode, none in any other mode; the
    // rubber band of a drag under way stays.
    void refreshRedactionMarks() override { redaction_.refreshMarks(); }
    // A press in redact mode: a click on a mark removes it ("Unmark"), the area tool starts a
    // rubber band. False when the press is left to text selection.
    bool redactionMouseDown(const std::shared_ptr<PDFPage>& page, const QPointF& viewPoint, const Point& pagePoint)
    {
        return redaction_.mouseDown(page, viewPoint, pagePoint);
    }
    // False when no area drag is under way.
    bool redactionMouseDragged(const QPointF& viewPoint) { return redaction_.mouseDragged(viewPoint); }
    // Ends an area drag: an area wider and taller than 3 points is marked ("Mark for Redaction").
    // False when no area drag was under way.
    bool redactionMouseUp(const QPointF& viewPoint) { return redaction_.mouseUp(viewPoint); }
    const std::optional<RedactDrag>& redactDrag() const { return redaction_.drag(); }
    RedactionMarkView* rubberBand() const { return redaction_.rubberBand(); }

    // -- Pointer state ---------------------------------------------------------------------------

    const std::optional<Grab>& annotationGrab() const { return grab_; }
    // The square around the selected annotation's resize handle, in view units: centred on the
    // bounds' lower right corner as shown (whatever the page's rotation); empty without a selection
    // on a page that is shown.
    QRectF resizeHandleZone() const;

    // -- Editors and drawings of the modes --------------------------------------------------------

    const std::optional<ParagraphEditState>& paragraphEditor() const { return paragraphEditor_; }
    // Edit mode's hover outline, paragraph presses and editors.
    ParagraphEditing& paragraphEditing() const { return *paragraphEditing_; }
    // Closes the paragraph editor, committing its text (as the user leaves it) or not.
    void endParagraphEdit(bool commit);
    QLineEdit* inlineEditor() const { return inlineEditor_; }
    const std::shared_ptr<PDFAnnotation>& inlineTarget() const { return inlineTarget_; }
    bool inlineIsNew() const { return inlineIsNew_; }
    // Opens a one-line editor over the text box (committing one already open); `isNew` when the
    // box was placed by the same gesture and is not registered yet. Return commits it.
    void beginInlineEditing(const std::shared_ptr<PDFAnnotation>& annotation, bool isNew);
    // Closes the text-box editor and stores its text: a new text box left blank leaves no trace,
    // one with text is registered ("Add Annotation") before its text ("Edit Text").
    void commitInlineEditor();
    // Drawing markup (MarkupDrawing), from the press, drags and release in markup mode. Ink,
    // rectangles, ovals and lines grow on the page while dragging and are kept on release when big
    // enough ("Add Annotation"); notes and text boxes are placed by the press.
    const std::shared_ptr<PDFPage>& drawingPage() const { return drawing_.page(); }
    const std::shared_ptr<PDFAnnotation>& drawingAnnotation() const { return drawing_.annotation(); }
    Point drawingStart() const { return drawing_.start(); }
    void beginDrawing(const std::shared_ptr<PDFPage>& page, const Point& point) { drawing_.begin(page, point); }
    void continueDrawing(const Point& point) { drawing_.continueTo(point); }
    void finishDrawing() { drawing_.finish(); }
    // Drops an unfinished drawing from its page; nothing is registered.
    void cancelDrawing() { drawing_.cancel(); }
    // A note is added and registered at once and opens the inspector; a text box opens its editor
    // and is registered when text is typed.
    void addPlacedAnnotation(const std::shared_ptr<PDFAnnotation>& annotation, const std::shared_ptr<PDFPage>& page);

    // -- SessionCanvas ----------------------------------------------------------------------------

    void workModeDidChange() override;
    void invalidateCursorRects() override;
    void revalidateSelectedAnnotation(bool force) override;
    using PDFView::setNeedsDisplay;
    void setNeedsDisplay() override { PDFView::setNeedsDisplay(); }
    void updateSelectionOutline() override;
    std::optional<PDFSelection> currentSelection() const override { return PDFView::currentSelection(); }
    void clearSelection() override { PDFView::clearSelection(); }
    void setCurrentSelection(const std::optional<PDFSelection>& selection, bool animate) override
    {
        PDFView::setCurrentSelection(selection, animate);
    }
    void setHighlightedSelections(std::vector<PDFSelection> selections) override
    {
        PDFView::setHighlightedSelections(std::move(selections));
    }
    std::shared_ptr<PDFPage> currentPage() const override { return PDFView::currentPage(); }
    void goToPage(const std::shared_ptr<PDFPage>& page) override { PDFView::goToPage(page); }
    void goToRect(const Rect& rect, const std::shared_ptr<PDFPage>& page) override { PDFView::goToRect(rect, page); }
    void goToDestination(const PDFDestination& destination) override { PDFView::goToDestination(destination); }
    void goToSelection(const PDFSelection& selection) override { PDFView::goToSelection(selection); }
    void layoutDocumentView() override { PDFView::layoutDocumentView(); }
    void setAutoScales(bool autoScales) override { PDFView::setAutoScales(autoScales); }
    void setScaleFactor(double scale) override { PDFView::setScaleFactor(scale); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class ParagraphEditing;

    void configure();
    void applyBackground();
    // After every layout: the overlays follow the pages.
    void layoutOverlays();
    // The crosshair over the whole view while a click draws or places something.
    void updateCursorRects();
    // Text selected with the pointer, written to the session.
    void textSelectionChanged();
    // The opening zoom, once the view has a real size.
    void applyPendingZoom();
    bool hasRealSize() const;
    // A page rectangle as a rectangle of the document view; empty when the page is not shown.
    QRectF documentRectFromPage(const Rect& rect, const PDFPage& page) const;

    // The pointer's branches, each answering whether it took the event.
    bool pressAnnotation(const std::shared_ptr<PDFPage>& page, const QPointF& viewPoint, const Point& pagePoint,
                         bool isDoubleClick);
    bool placeArmedPlacement(const std::shared_ptr<PDFPage>& page, const Point& pagePoint);
    bool dragGrab(const QPointF& viewPoint);
    void releaseGrab();
    // After the page view's own release: redact and markup mode mark the text selection.
    void markTextSelection();
    // A gesture under way belongs to the mode it began in.
    void endPointerInteractions();

    QPointer<DocumentSession> session_;
    std::shared_ptr<PDFAnnotation> selectedAnnotation_;
    QPointer<SelectionOutlineView> selectionOutline_;
    QPointer<HoverOutlineView> hoverOutline_;
    std::optional<ParagraphEditState> paragraphEditor_;
    ParagraphEditing* paragraphEditing_ = nullptr;
    MarkupDrawing drawing_{*this};
    RedactionMarking redaction_{*this};
    std::optional<Grab> grab_;
    bool grabMoved_ = false;
    QPointer<QLineEdit> inlineEditor_;
    std::shared_ptr<PDFAnnotation> inlineTarget_;
    bool inlineIsNew_ = false;

    ParagraphPointer* paragraphPointer_ = nullptr;
    PlacementMaker placementMaker_;
    QMargins safeAreaInsets_;
    std::optional<DefaultZoom> pendingZoom_;
};

}  // namespace tolva
