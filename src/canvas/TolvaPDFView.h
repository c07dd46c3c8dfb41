#pragma once

#include <memory>
#include <optional>

#include <QFont>
#include <QLineEdit>
#include <QMargins>
#include <QPainterPath>
#include <QPointer>
#include <QTextEdit>

#include "canvas/HoverOutlineView.h"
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
class RedactionOverlay;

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

    DocumentSession* session() const { return session_; }
    void setSession(DocumentSession* session);
    // The redaction feature's part of the canvas; not owned, none until the feature registers one.
    RedactionOverlay* redactionOverlay() const { return redactionOverlay_; }
    void setRedactionOverlay(RedactionOverlay* overlay);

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

    // The redaction marks, anew (nothing without the redaction feature).
    void refreshRedactionMarks() override;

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
    const std::shared_ptr<PDFPage>& drawingPage() const { return drawingPage_; }
    const std::shared_ptr<PDFAnnotation>& drawingAnnotation() const { return drawingAnnotation_; }
    // Drops an unfinished drawing from its page; nothing is registered.
    void cancelDrawing();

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
    void mouseMoveEvent(QMouseEvent* event) override;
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

    QPointer<DocumentSession> session_;
    std::shared_ptr<PDFAnnotation> selectedAnnotation_;
    QPointer<SelectionOutlineView> selectionOutline_;
    QPointer<HoverOutlineView> hoverOutline_;
    std::optional<ParagraphEditState> paragraphEditor_;
    ParagraphEditing* paragraphEditing_ = nullptr;
    std::shared_ptr<PDFPage> drawingPage_;
    std::shared_ptr<PDFAnnotation> drawingAnnotation_;
    std::optional<QPainterPath> inkPath_;
    QPointer<QLineEdit> inlineEditor_;
    std::shared_ptr<PDFAnnotation> inlineTarget_;
    bool inlineIsNew_ = false;

    RedactionOverlay* redactionOverlay_ = nullptr;
    QMargins safeAreaInsets_;
    std::optional<DefaultZoom> pendingZoom_;
};

}  // namespace tolva
