#include "canvas/TolvaPDFView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include "canvas/CanvasColors.h"
#include "canvas/HoverOutlineView.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphPointer.h"
#include "canvas/SelectionOutlineView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/Settings.h"
#include "redaction/RedactionModel.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSession.h"
#include "signatures/PlacementAnnotation.h"

namespace tolva {
namespace {

// Min edges in, max edges out, like page rectangles.
bool containsPoint(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

// The selection outline stands this far outside the annotation's bounds (view units).
constexpr double outlineMargin = 4;

PDFDisplayMode displayModeFor(PageLayout layout)
{
    switch (layout) {
    case PageLayout::twoUp:
        return PDFDisplayMode::twoUpContinuous;
    case PageLayout::single:
        return PDFDisplayMode::singlePage;
    case PageLayout::continuous:
        break;
    }
    return PDFDisplayMode::singlePageContinuous;
}

}  // namespace

TolvaPDFView::TolvaPDFView(QWidget* parent) : PDFView(parent)
{
    configure();
}

TolvaPDFView::~TolvaPDFView()
{
    // A shape half drawn when the window closes is not the user's: it leaves the page with the view.
    drawing_.cancel();
    // A session that outlives its window asks nothing more of this view.
    if (session_ && session_->canvas() == this)
        session_->setCanvas(nullptr);
}

void TolvaPDFView::configure()
{
    // Edit mode's pointer is in-place paragraph editing's.
    paragraphEditing_ = new ParagraphEditing(*this);
    paragraphPointer_ = paragraphEditing_;
    placementMaker_ = placements::placementAnnotation;
    PDFView::setAutoScales(true);
    setDisplayMode(PDFDisplayMode::singlePageContinuous);
    setDisplaysPageBreaks(true);
    setPageBreakMargins(QMarginsF(28, 14, 28, 14));
    setPageShadowsEnabled(true);
    applyBackground();
    adjustContentInsets();
    connect(this, &PDFView::selectionChanged, this, &TolvaPDFView::textSelectionChanged);
    connect(this, &PDFView::laidOut, this, &TolvaPDFView::layoutOverlays);
}

void TolvaPDFView::setSession(DocumentSession* session)
{
    session_ = session;
    if (session) {
        // The area tool's crosshair follows the redaction bar's choice.
        connect(&session->controller<RedactionModel>(), &RedactionModel::toolChanged, this,
                &TolvaPDFView::updateCursorRects, Qt::UniqueConnection);
        // Another tool ends the text box being typed into, as another mode does.
        connect(session, &DocumentSession::toolChanged, this, &TolvaPDFView::commitInlineEditor,
                Qt::UniqueConnection);
    }
    updateCursorRects();
}

void TolvaPDFView::applyBackground()
{
    setBackgroundColor(canvasColors::canvasBackground(palette()));
}

void TolvaPDFView::changeEvent(QEvent* event)
{
    PDFView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyBackground();
        // The overlays draw in the accent of the palette.
        if (selectionOutline_)
            selectionOutline_->update();
        if (hoverOutline_)
            hoverOutline_->update();
    }
}

// -- Opening layout and zoom ----------------------------------------------------------------------

void TolvaPDFView::applyViewPreferences()
{
    const Settings& settings = session_ ? session_->settings() : Settings::shared();
    setDisplayMode(displayModeFor(settings.pageLayout()));
    pendingZoom_ = settings.defaultZoom();
    applyPendingZoom();
}

bool TolvaPDFView::hasRealSize() const
{
    return isVisible() && width() > 0 && height() > 0;
}

std::optional<double> TolvaPDFView::fitPageScale() const
{
    const auto page = currentPage();
    if (!page || !hasRealSize())
        return std::nullopt;
    const Size size = page->geometry().displaySize();
    const double roomX = std::max(0.0, width() - 2 * fitPageInsetX);
    const double roomY = std::max(0.0, height() - 2 * fitPageInsetY);
    const double scale = std::min(roomX / std::max(1.0, size.width), roomY / std::max(1.0, size.height));
    // A view smaller than the room it keeps gets the smallest zoom, never none or a negative one.
    return std::clamp(scale, minScaleFactor(), maxScaleFactor());
}

void TolvaPDFView::applyPendingZoom()
{
    if (!pendingZoom_ || !hasRealSize())
        return;
    const DefaultZoom zoom = *std::exchange(pendingZoom_, std::nullopt);
    switch (zoom) {
    case DefaultZoom::fitWidth:
        PDFView::setAutoScales(true);
        break;
    case DefaultZoom::fitPage:
        PDFView::setAutoScales(false);
        if (const auto scale = fitPageScale())
            PDFView::setScaleFactor(*scale);
        break;
    case DefaultZoom::actual:
        PDFView::setScaleFactor(1.0);
        break;
    case DefaultZoom::comfortable:
        PDFView::setAutoScales(true);
        if (scaleFactor() > comfortableScaleLimit)
            PDFView::setScaleFactor(comfortableScaleLimit);
        break;
    }
}

void TolvaPDFView::resizeEvent(QResizeEvent* event)
{
    PDFView::resizeEvent(event);
    applyPendingZoom();
}

void TolvaPDFView::showEvent(QShowEvent* event)
{
    PDFView::showEvent(event);
    applyPendingZoom();
}

// -- Insets ---------------------------------------------------------------------------------------

void TolvaPDFView::setSafeAreaInsets(const QMargins& insets)
{
    safeAreaInsets_ = insets;
    adjustContentInsets();
}

void TolvaPDFView::adjustContentInsets()
{
    const QMargins wanted(0, safeAreaInsets_.top() + topBarRoom, 0, safeAreaInsets_.bottom() + bottomBarRoom);
    // The page view keeps a view that is at its top at its top.
    if (wanted != contentInsets())
        setContentInsets(wanted);
}

void TolvaPDFView::layoutOverlays()
{
    updateSelectionOutline();
    refreshRedactionMarks();
}

QRectF TolvaPDFView::documentRectFromPage(const Rect& rect, const PDFPage& page) const
{
    const QRectF inView = convertRectFromPage(rect, page);
    return inView.isEmpty() ? QRectF() : convertRectToDocumentView(inView);
}

// -- Modes and selection --------------------------------------------------------------------------

bool TolvaPDFView::annotationsAreInteractive() const
{
    return session_ && (session_->mode() == WorkMode::markup || session_->mode() == WorkMode::sign);
}

bool TolvaPDFView::isDrawingToolActive() const
{
    return session_ && session_->mode() == WorkMode::markup && !isTextMarkup(session_->tool());
}

void TolvaPDFView::workModeDidChange()
{
    // A gesture under way belongs to the mode it began in: its release does nothing now.
    endPointerInteractions();
    refreshRedactionMarks();
    endParagraphEdit(true);
    removeHoverOutline();
    select(nullptr);
    commitInlineEditor();
    cancelDrawing();
    invalidateCursorRects();
    // A text selection is worth keeping where text is marked or redacted; elsewhere it would only
    // be in the way.
    const WorkMode mode = session_ ? session_->mode() : WorkMode::read;
    if (mode != WorkMode::read && mode != WorkMode::markup && mode != WorkMode::redact)
        clearSelection();
}

void TolvaPDFView::revalidateSelectedAnnotation(bool force)
{
    if (!selectedAnnotation_)
        return;
    const auto page = selectedAnnotation_->page();
    if (!force && page && session_ && session_->pdf().indexOf(*page) != PDFDocument::notFound) {
        updateSelectionOutline();
        return;
    }
    if (selectedAnnotation_ == inlineTarget_) {
        // Its page is gone (or it was removed): what was typed has nowhere to go.
        if (inlineEditor_) {
            inlineEditor_->hide();
            inlineEditor_->deleteLater();
        }
        inlineEditor_ = nullptr;
        inlineTarget_ = nullptr;
        inlineIsNew_ = false;
    }
    select(nullptr);
}

void TolvaPDFView::select(std::shared_ptr<PDFAnnotation> annotation)
{
    selectedAnnotation_ = std::move(annotation);
    if (session_)
        session_->setSelectedAnnotation(selectedAnnotation_);
    updateSelectionOutline();
}

void TolvaPDFView::updateSelectionOutline()
{
    const auto page = selectedAnnotation_ ? selectedAnnotation_->page() : nullptr;
    QRectF frame;
    if (page) {
        const QRectF inView = convertRectFromPage(selectedAnnotation_->bounds(), *page);
        if (!inView.isNull())
            frame = convertRectToDocumentView(
                inView.adjusted(-outlineMargin, -outlineMargin, outlineMargin, outlineMargin));
    }
    if (frame.isEmpty()) {
        delete selectionOutline_.data();
        selectionOutline_ = nullptr;
        return;
    }
    if (!selectionOutline_)
        selectionOutline_ = new SelectionOutlineView(documentView());
    selectionOutline_->setGeometry(frame.toAlignedRect());
    selectionOutline_->show();
    selectionOutline_->raise();
    selectionOutline_->update();
}

void TolvaPDFView::removeHoverOutline()
{
    delete hoverOutline_.data();
    hoverOutline_ = nullptr;
}

void TolvaPDFView::textSelectionChanged()
{
    if (!session_)
        return;
    const auto selection = PDFView::currentSelection();
    // The session trims it and counts an empty text as none.
    session_->setSelectedText(selection ? selection->string() : QString());
}

// -- Pointer --------------------------------------------------------------------------------------

void TolvaPDFView::invalidateCursorRects()
{
    updateCursorRects();
}

void TolvaPDFView::updateCursorRects()
{
    bool crosshair = false;
    if (session_) {
        const WorkMode mode = session_->mode();
        crosshair = isDrawingToolActive() || (mode == WorkMode::sign && session_->placement()) ||
                    redaction_.isAreaToolActive();
    }
    setCursorOverride(crosshair ? std::optional<Qt::CursorShape>(Qt::CrossCursor) : std::nullopt);
}

bool TolvaPDFView::viewportEvent(QEvent* event)
{
    const bool handled = PDFView::viewportEvent(event);
    if (event->type() == QEvent::Leave)
        removeHoverOutline();
    return handled;
}

// -- Editors and drawings -------------------------------------------------------------------------

void TolvaPDFView::endParagraphEdit(bool commit)
{
    paragraphEditing_->endParagraphEdit(commit ? ParagraphEditing::Ending::commitLeaving
                                               : ParagraphEditing::Ending::cancel);
}

// -- Press ----------------------------------------------------------------------------------------

void TolvaPDFView::mousePressEvent(QMouseEvent* event)
{
    if (!session_ || event->button() != Qt::LeftButton) {
        PDFView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A click anywhere ends the text box being typed into first.
    commitInlineEditor();
    const QPointF viewPoint = event->position();
    const auto page = pageForPoint(viewPoint, true);
    if (!page) {
        PDFView::mousePressEvent(event);
        return;
    }
    const Point pagePoint = convertPointToPage(viewPoint, *page);
    const bool isDoubleClick = event->type() == QEvent::MouseButtonDblClick;
    const WorkMode mode = session_->mode();
    bool taken = false;
    if (annotationsAreInteractive())
        taken = pressAnnotation(page, viewPoint, pagePoint, isDoubleClick);
    if (!taken && mode == WorkMode::redact)
        taken = redactionMouseDown(page, viewPoint, pagePoint);
    if (!taken && mode == WorkMode::edit)
        taken = paragraphPointer_ && paragraphPointer_->mousePressed(page, pagePoint);
    // Notes, text boxes and the placements of sign mode go where the press is: beside a page, in
    // the space between pages, nothing is placed.
    const bool onPage = pageForPoint(viewPoint, false) == page;
    if (!taken && isDrawingToolActive()) {
        const MarkupTool tool = session_->tool();
        if (onPage || (tool != MarkupTool::note && tool != MarkupTool::text))
            beginDrawing(page, pagePoint);
        taken = true;
    }
    if (!taken && mode == WorkMode::sign && session_->placement())
        taken = !onPage || placeArmedPlacement(page, pagePoint);
    if (taken)
        event->accept();
    else
        PDFView::mousePressEvent(event);
}

QRectF TolvaPDFView::resizeHandleZone() const
{
    const auto page = selectedAnnotation_ ? selectedAnnotation_->page() : nullptr;
    if (!page)
        return {};
    return AnnotationGrab::handleZone(convertRectFromPage(selectedAnnotation_->bounds(), *page), scaleFactor());
}

bool TolvaPDFView::pressAnnotation(const std::shared_ptr<PDFPage>& page, const QPointF& viewPoint,
                                   const Point& pagePoint, bool isDoubleClick)
{
    if (selectedAnnotation_ && selectedAnnotation_->page() == page && containsPoint(resizeHandleZone(), viewPoint)) {
        grab_ = Grab{Grab::Kind::resize, pagePoint, selectedAnnotation_->bounds()};
        grabMoved_ = false;
        return true;
    }
    const auto annotation = AnnotationGrab::hit(*page, pagePoint);
    select(annotation);
    if (!annotation)
        return false;
    if (isDoubleClick && annotation->type() == QLatin1String(PDFAnnotation::freeTextType)) {
        beginInlineEditing(annotation, false);
        return true;
    }
    grab_ = Grab{Grab::Kind::move, pagePoint, annotation->bounds()};
    grabMoved_ = false;
    return true;
}

bool TolvaPDFView::placeArmedPlacement(const std::shared_ptr<PDFPage>& page, const Point& pagePoint)
{
    const std::optional<Placement> placement = session_->placement();
    if (!placement || !placementMaker_)
        return false;
    const auto annotation = placementMaker_(*placement, pagePoint);
    if (!annotation)
        return true;
    // A click near the edge places it all on the page, as it would be cut off in the saved file.
    annotation->setBounds(AnnotationGrab::keptWithin(annotation->bounds(), page->bounds(PDFPage::Box::crop),
                                                     AnnotationGrab::isAspectLocked(*annotation)));
    const bool isText = placement->kind == Placement::Kind::text;
    // Text is registered by its editor, once something is typed.
    if (isText)
        page->addAnnotation(annotation);
    else
        AnnotationEdits(*session_).addAnnotation(annotation, page);
    select(annotation);
    setNeedsDisplay();
    // A signature stays armed, so that each click places another copy.
    if (placement->kind != Placement::Kind::signature)
        session_->setPlacement(std::nullopt);
    if (isText)
        beginInlineEditing(annotation, true);
    return true;
}

// -- Drag -----------------------------------------------------------------------------------------

void TolvaPDFView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF viewPoint = event->position();
    if (event->buttons() & Qt::LeftButton) {
        bool taken = dragGrab(viewPoint) || redactionMouseDragged(viewPoint) ||
                     (paragraphPointer_ && paragraphPointer_->mouseDragged(viewPoint));
        if (!taken && drawingPage() && session_) {
            continueDrawing(convertPointToPage(viewPoint, *drawingPage()));
            taken = true;
        }
        if (taken)
            event->accept();
        else
            PDFView::mouseMoveEvent(event);
        return;
    }
    PDFView::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton || !session_)
        return;
    // Near the bottom edge the page indicator shows itself, for as long as the pointer moves there.
    if (viewport()->height() - viewPoint.y() < indicatorZone)
        session_->setIndicatorPing(session_->indicatorPing() + 1);
    if (session_->mode() == WorkMode::edit && paragraphPointer_)
        paragraphPointer_->updateParagraphHover(viewPoint);
}

bool TolvaPDFView::dragGrab(const QPointF& viewPoint)
{
    const auto page = grab_ && selectedAnnotation_ ? selectedAnnotation_->page() : nullptr;
    if (!page)
        return false;
    const Point pagePoint = convertPointToPage(viewPoint, *page);
    grabMoved_ = true;
    const Rect bounds = grab_->boundsAt(*selectedAnnotation_, *page, pagePoint);
    if (bounds.isFinite())
        selectedAnnotation_->setBounds(bounds);
    updateSelectionOutline();
    setNeedsDisplay();
    return true;
}

// -- Release --------------------------------------------------------------------------------------

void TolvaPDFView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        PDFView::mouseReleaseEvent(event);
        return;
    }
    const QPointF viewPoint = event->position();
    if (grab_) {
        releaseGrab();
        event->accept();
        return;
    }
    if (drawingPage() && session_) {
        finishDrawing();
        event->accept();
        return;
    }
    if (redactionMouseUp(viewPoint)) {
        event->accept();
        return;
    }
    if (paragraphPointer_ && paragraphPointer_->mouseReleased()) {
        event->accept();
        return;
    }
    // The page view completes its text selection first; redact and markup mode then mark it.
    PDFView::mouseReleaseEvent(event);
    markTextSelection();
}

void TolvaPDFView::markTextSelection()
{
    if (!session_)
        return;
    const auto selection = PDFView::currentSelection();
    const bool hasText = selection && !selection->string().isEmpty();
    if (session_->mode() == WorkMode::redact && hasText) {
        auto& redaction = session_->controller<RedactionModel>();
        if (redaction.tool() == RedactionModel::Tool::text) {
            redaction.mark(*selection);
            clearSelection();
        }
    } else if (session_->mode() == WorkMode::markup && isTextMarkup(session_->tool()) && hasText) {
        AnnotationEdits(*session_).markSelection();
    }
}

void TolvaPDFView::endPointerInteractions()
{
    grab_.reset();
    grabMoved_ = false;
    redaction_.cancelDrag();
}

void TolvaPDFView::releaseGrab()
{
    const Grab grab = *std::exchange(grab_, std::nullopt);
    // A press without a drag only selects.
    if (std::exchange(grabMoved_, false) && selectedAnnotation_ && session_)
        AnnotationEdits(*session_).setBounds(selectedAnnotation_, selectedAnnotation_->bounds(), grab.original);
}

// -- Keys -----------------------------------------------------------------------------------------

void TolvaPDFView::keyPressEvent(QKeyEvent* event)
{
    // Keys an editor left alone come up here; they are not the canvas's.
    const bool inEditor = (inlineEditor_ && inlineEditor_->hasFocus()) ||
                          (paragraphEditor_ && paragraphEditor_->view && paragraphEditor_->view->hasFocus());
    if (session_ && inlineEditor_ && inlineEditor_->hasFocus() && event->key() == Qt::Key_Escape) {
        // Escape ends the text box as Return does: what was typed stays, a blank new box goes.
        commitInlineEditor();
        setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    if (!session_ || inEditor) {
        PDFView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (key == Qt::Key_Delete || key == Qt::Key_Backspace) && selectedAnnotation_ &&
        selectedAnnotation_->page()) {
        const auto annotation = selectedAnnotation_;
        const auto page = annotation->page();
        select(nullptr);
        AnnotationEdits(*session_).removeAnnotation(annotation, page);
        setNeedsDisplay();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        // One step back each time: the selection, the armed placement, the mode.
        if (selectedAnnotation_)
            select(nullptr);
        else if (session_->placement())
            session_->setPlacement(std::nullopt);
        else if (session_->mode() != WorkMode::read)
            session_->setMode(WorkMode::read);
        else {
            PDFView::keyPressEvent(event);
            return;
        }
        event->accept();
        return;
    }
    PDFView::keyPressEvent(event);
}

// -- Editors --------------------------------------------------------------------------------------

void TolvaPDFView::addPlacedAnnotation(const std::shared_ptr<PDFAnnotation>& annotation,
                                       const std::shared_ptr<PDFPage>& page)
{
    if (!session_ || !annotation || !page)
        return;
    select(annotation);
    if (annotation->type() == QLatin1String(PDFAnnotation::freeTextType)) {
        // Registered when its editor commits, and only with text in it.
        page->addAnnotation(annotation);
        updateSelectionOutline();
        setNeedsDisplay();
        beginInlineEditing(annotation, true);
        return;
    }
    AnnotationEdits(*session_).addAnnotation(annotation, page);
    updateSelectionOutline();
    setNeedsDisplay();
    // The inspector opens on the new note, ready for its text.
    session_->setShowsInspector(true);
}

void TolvaPDFView::beginInlineEditing(const std::shared_ptr<PDFAnnotation>& annotation, bool isNew)
{
    const auto page = annotation ? annotation->page() : nullptr;
    if (!page || !documentView())
        return;
    commitInlineEditor();
    inlineIsNew_ = isNew;
    // The field stands over the box at the zoom shown: its margin and its letters scale with it.
    const double scale = scaleFactor();
    const QRectF frame = documentRectFromPage(annotation->bounds(), *page)
                             .adjusted(-2 * scale, -2 * scale, 2 * scale, 2 * scale);
    auto* field = new QLineEdit(documentView());
    field->setGeometry(frame.toAlignedRect());
    field->setText(annotation->contents());
    QFont font = annotation->font().value_or(QFont());
    const double pointSize = annotation->font() ? font.pointSizeF() : 12;
    font.setPixelSize(std::max(1, int(std::lround(pointSize * scale))));
    field->setFont(font);
    QPalette colors = field->palette();
    QColor tint = canvasColors::accent(palette());
    tint.setAlphaF(0.06f);
    colors.setColor(QPalette::Base, tint);
    colors.setColor(QPalette::Text, annotation->fontColor().value_or(Qt::black));
    field->setPalette(colors);
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setPlaceholderText(tr("Type here"));
    connect(field, &QLineEdit::returnPressed, this, &TolvaPDFView::commitInlineEditor);
    field->show();
    field->setFocus(Qt::OtherFocusReason);
    inlineEditor_ = field;
    inlineTarget_ = annotation;
}

void TolvaPDFView::commitInlineEditor()
{
    if (!inlineEditor_ || !inlineTarget_)
        return;
    QPointer<QLineEdit> editor = std::exchange(inlineEditor_, nullptr);
    const auto annotation = std::exchange(inlineTarget_, nullptr);
    const QString text = editor->text();
    // Return in the field commits it: the field goes once its signal is through.
    editor->hide();
    editor->deleteLater();
    const bool isNew = std::exchange(inlineIsNew_, false);
    const auto page = annotation->page();
    if (!page || !session_)
        return;
    AnnotationEdits edits(*session_);
    if (isNew) {
        if (text.trimmed().isEmpty()) {
            // A new text box left blank leaves nothing behind, nothing to undo either.
            page->removeAnnotation(annotation);
            select(nullptr);
            setNeedsDisplay();
            return;
        }
        annotation->setContents(QString());
        page->removeAnnotation(annotation);
        edits.addAnnotation(annotation, page);
    }
    edits.setText(annotation, text);
    setNeedsDisplay();
}

}  // namespace tolva
