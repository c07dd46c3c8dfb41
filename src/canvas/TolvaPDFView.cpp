#include "canvas/TolvaPDFView.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include "canvas/CanvasColors.h"
#include "canvas/HoverOutlineView.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/RedactionOverlay.h"
#include "canvas/SelectionOutlineView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "preferences/Settings.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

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
    // A session that outlives its window asks nothing more of this view.
    if (session_ && session_->canvas() == this)
        session_->setCanvas(nullptr);
}

void TolvaPDFView::configure()
{
    paragraphEditing_ = new ParagraphEditing(*this);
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
    updateCursorRects();
}

void TolvaPDFView::setRedactionOverlay(RedactionOverlay* overlay)
{
    redactionOverlay_ = overlay;
    refreshRedactionMarks();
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

void TolvaPDFView::refreshRedactionMarks()
{
    if (redactionOverlay_)
        redactionOverlay_->refreshMarks(*this);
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
                    (mode == WorkMode::redact && redactionOverlay_ && redactionOverlay_->isAreaToolActive());
    }
    setCursorOverride(crosshair ? std::optional<Qt::CursorShape>(Qt::CrossCursor) : std::nullopt);
}

void TolvaPDFView::mouseMoveEvent(QMouseEvent* event)
{
    PDFView::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton || !session_)
        return;
    if (session_->mode() == WorkMode::edit)
        paragraphEditing_->updateParagraphHover(event->position());
    // Near the bottom edge the page indicator shows itself, for as long as the pointer moves there.
    if (viewport()->height() - event->position().y() < indicatorZone)
        session_->setIndicatorPing(session_->indicatorPing() + 1);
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

void TolvaPDFView::beginInlineEditing(const std::shared_ptr<PDFAnnotation>& annotation, bool isNew)
{
    const auto page = annotation ? annotation->page() : nullptr;
    if (!page)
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
}

void TolvaPDFView::cancelDrawing()
{
    if (drawingAnnotation_ && drawingPage_) {
        drawingPage_->removeAnnotation(drawingAnnotation_);
        setNeedsDisplay();
    }
    drawingAnnotation_ = nullptr;
    drawingPage_ = nullptr;
    inkPath_.reset();
}

}  // namespace tolva
