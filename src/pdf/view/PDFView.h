#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QMargins>
#include <QMarginsF>
#include <QTimer>
#include <QUrl>

#include "engine/Geometry.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPageGeometry.h"
#include "pdf/PDFSelection.h"
#include "pdf/view/PDFPageImageCache.h"
#include "pdf/view/PDFPageLayout.h"
#include "pdf/view/PDFPageRenderer.h"

namespace tolva {

class PDFDocument;
class PDFForm;
class PDFPage;

// The page view: shows a document's pages one below the other (or one at a time, or two side by
// side), zooms, converts between the view and page space at every rotation, selects text with the
// pointer (drag, double click for a word, triple click for a line), shows highlighted selections,
// follows links and fills form fields.
//
// Coordinates: "view" points are the viewport's (what mouse events carry); "document view" points
// are those of the scrolled content widget (`documentView`), in which overlays live so that they
// scroll with the pages; page points are page space (PDF points, origin at the lower left of the
// page, independent of its rotation).
//
// Pages are drawn on a thread of the view's own, visible pages first, then their neighbours; a
// scaled picture stands in at once while the sharp one is drawn. Painting never waits for PDFium.
//
// A subclass (the editing canvas) overrides the event handlers and calls the base class for the
// view's own handling. Everything here runs on the thread that made the view.
class PDFView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PDFView(QWidget* parent = nullptr);
    ~PDFView() override;

    // --- Document ---------------------------------------------------------------------------------
    // Shows the document from its first page (none shows an empty view).
    void setDocument(std::shared_ptr<PDFDocument> document);
    const std::shared_ptr<PDFDocument>& document() const { return document_; }
    // Reads the pages again after pages were inserted, removed, moved or turned.
    void layoutDocumentView();
    // Paints again; pages that changed since they were drawn (content, annotations, rotation, boxes:
    // what a page's revision counts) and pages inserted or removed are drawn and laid out anew. The
    // view checks this at every paint; whoever changes the document calls this to paint at once.
    void setNeedsDisplay();
    // Draws the page again after a change that its revision does not count.
    void setNeedsDisplay(const std::shared_ptr<PDFPage>& page);

    // --- Display ----------------------------------------------------------------------------------
    PDFDisplayMode displayMode() const { return displayMode_; }
    void setDisplayMode(PDFDisplayMode mode);
    bool displaysPageBreaks() const { return displaysPageBreaks_; }
    void setDisplaysPageBreaks(bool displays);
    // Space around every page while page breaks are shown (view units, not scaled).
    QMarginsF pageBreakMargins() const { return pageBreakMargins_; }
    void setPageBreakMargins(const QMarginsF& margins);
    bool pageShadowsEnabled() const { return pageShadowsEnabled_; }
    void setPageShadowsEnabled(bool enabled);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    // Room kept at the top and bottom of the scrolled content for bars that float over the view;
    // a view scrolled to its top stays there when they change.
    QMargins contentInsets() const { return contentInsets_; }
    void setContentInsets(const QMargins& insets);

    // --- Zoom -------------------------------------------------------------------------------------
    // View units per point; `scaleChanged` follows every change, once.
    double scaleFactor() const { return scale_; }
    // Sets the scale (within the limits) and stops auto-scaling; the middle of the view stays put.
    void setScaleFactor(double scale);
    // Whether the scale follows the view's size: the widest page fills the width, or in the
    // single-page modes the page fits whole.
    bool autoScales() const { return autoScales_; }
    void setAutoScales(bool autoScales);
    double scaleFactorForSizeToFit() const;
    double minScaleFactor() const { return minScale_; }
    void setMinScaleFactor(double scale);
    double maxScaleFactor() const { return maxScale_; }
    void setMaxScaleFactor(double scale);
    bool canZoomIn() const;
    bool canZoomOut() const;

    // --- Navigation -------------------------------------------------------------------------------
    // The page that takes most of the view (the page shown, in the single-page modes).
    std::shared_ptr<PDFPage> currentPage() const;
    int currentPageIndex() const { return currentPage_; }
    bool canGoToPreviousPage() const;
    bool canGoToNextPage() const;
    void goToPage(const std::shared_ptr<PDFPage>& page);
    // Scrolls the least that shows the rectangle (page space) of the page clear of the content
    // insets, where bars float over the pages.
    void goToRect(const Rect& rect, const std::shared_ptr<PDFPage>& page);
    // Puts the destination's point at the top left of the view (the top of its page without one).
    void goToDestination(const PDFDestination& destination);
    void goToSelection(const PDFSelection& selection);
    // The pages the view shows now, in order.
    std::vector<std::shared_ptr<PDFPage>> visiblePages() const;

    // --- Geometry ---------------------------------------------------------------------------------
    // The scrolled content widget; overlays go in it.
    QWidget* documentView() const;
    // The page under a view point; with `nearest`, the nearest page when the point falls between pages.
    std::shared_ptr<PDFPage> pageForPoint(const QPointF& viewPoint, bool nearest) const;
    Point convertPointToPage(const QPointF& viewPoint, const PDFPage& page) const;
    QPointF convertPointFromPage(const Point& point, const PDFPage& page) const;
    Rect convertRectToPage(const QRectF& viewRect, const PDFPage& page) const;
    QRectF convertRectFromPage(const Rect& rect, const PDFPage& page) const;
    QPointF convertPointToDocumentView(const QPointF& viewPoint) const;
    QPointF convertPointFromDocumentView(const QPointF& documentPoint) const;
    QRectF convertRectToDocumentView(const QRectF& viewRect) const;
    QRectF convertRectFromDocumentView(const QRectF& documentRect) const;

    // --- Selection --------------------------------------------------------------------------------
    std::optional<PDFSelection> currentSelection() const { return selection_; }
    // `selectionChanged` follows when it differs. With `animate`, the view also scrolls to it.
    void setCurrentSelection(const std::optional<PDFSelection>& selection, bool animate = false);
    void clearSelection();
    // Selections shown in their own colour (yellow when they have none) under the current one.
    const std::vector<PDFSelection>& highlightedSelections() const { return highlights_; }
    void setHighlightedSelections(std::vector<PDFSelection> selections);

    // --- Links ------------------------------------------------------------------------------------
    // Whether a followed web or mail link is handed to the desktop (else only announced).
    bool opensExternalLinks() const { return opensExternalLinks_; }
    void setOpensExternalLinks(bool opens) { opensExternalLinks_ = opens; }

    // The memory the view's page images take now, in bytes (tiles and previews), and the most they
    // may take beyond what the view shows at once.
    qint64 imageBytes() const;
    qint64 imageMemoryLimit() const { return imageMemoryLimit_; }
    void setImageMemoryLimit(qint64 bytes);
    // Whether pages are being drawn or waiting to be.
    bool isRendering() const;
    // Whether every visible page shows its sharp picture.
    bool isSharp() const;

public slots:
    void zoomIn();
    void zoomOut();
    void goToPreviousPage();
    void goToNextPage();
    void goToFirstPage();
    void goToLastPage();
    // Puts the selected text on the clipboard. (What the user selects goes to the primary selection
    // at once, where the desktop has one.)
    void copy();
    void selectAll();

signals:
    void documentChanged();
    void pageChanged();
    void scaleChanged();
    void selectionChanged();
    void displayModeChanged();
    void visiblePagesChanged();
    // The content scrolled (by any amount, for any reason).
    void scrolled();
    // The pages were laid out again (zoom, size, display mode, insets, pages added, removed or
    // turned): whatever sits in the document view over a page is placed anew.
    void laidOut();
    // A page was drawn (its preview or a sharp part of it) and is shown.
    void pageDrawn(const tolva::PDFPage* page);
    // A link to an address outside the document was followed. Only http, https and mailto links
    // are ever followed; others (programs, files, scripts) are not.
    void externalLinkActivated(const QUrl& url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // The clicks of the latest press in a row (1, 2 for a double click, 3 for a triple click).
    int clickCount() const { return clickCount_; }
    // A pointer shape over the whole view instead of the view's own (I-beam over text, a hand over
    // links and fields); none gives the view's own back.
    void setCursorOverride(std::optional<Qt::CursorShape> shape);

private:
    class DocumentView;
    friend class DocumentView;
    using Version = PDFPageRenderer::Version;

    struct Slot {
        std::shared_ptr<PDFPage> page;
        PDFPageGeometry geometry;  // the crop box and the rotation, as read at `revision`
        uint64_t revision = 0;
        uint64_t generation = 0;   // changes the page does not count (a field typed into)
        std::optional<PDFPageRenderer::Details> details;
    };
    // A page point that should stay under a view point while the layout changes.
    struct Anchor {
        int page = -1;
        Point point;
        QPointF viewPoint;
    };
    enum class Gesture { none, form, selecting, link };

    // Layout.
    void readPages();
    void relayout(const std::optional<Anchor>& anchor);
    std::optional<Anchor> anchorAt(const QPointF& viewPoint) const;
    void restore(const Anchor& anchor);
    void applyScale(double scale, const QPointF& anchorPoint);
    double clampedScale(double scale) const;
    void fitIfAutoScaling();
    QPointF scrollOffset() const;
    void scrollTo(const QPointF& documentPoint);
    void updateScrollBars();
    int indexOf(const PDFPage& page) const;
    Version versionOf(const Slot& slot) const;

    // Navigation.
    void goToIndex(int index);
    // Makes the page current and scrolls its top (or the point) to the top left of the view.
    void showPage(int index, const std::optional<Point>& point);
    void updateCurrentPage();
    void updateVisiblePages();

    // Drawing.
    void paintDocument(QPainter& painter, const QRect& rect);
    void paintShadow(QPainter& painter, const QRectF& frame);
    void paintPage(QPainter& painter, int index, const QRect& rect, uint64_t stamp);
    void paintStandIns(QPainter& painter, int index, const QRect& rect, uint64_t stamp);
    void paintSelections(QPainter& painter, int index);
    // Whether the page shows its sharp picture wherever it is visible.
    bool isSharp(int index) const;
    void scheduleRendering();
    void updateRendering();
    std::vector<QRect> tilesFor(int index, const QRectF& documentRect, double deviceScale) const;
    void imageDrawn(PDFPageRenderer::Image image);
    void detailsRead(PDFPageRenderer::Details details);
    void checkForChanges();
    void formNeedsDisplay(const PDFPage* page, const QRectF& pageRect);
    // Takes the document's form when it has one and the view none yet.
    void adoptForm();
    double deviceScale() const;
    QSize pixelSize(const Slot& slot, double scale) const;

    // Pointer.
    const PDFPageRenderer::Details* details(int index);
    std::optional<PDFLink> linkAt(int index, const Point& point);
    void follow(const PDFAction& action);
    void updateCursor(const QPointF& viewPoint);
    void selectTo(const QPointF& viewPoint);
    // The selection made by the user, to the X11 primary selection.
    void offerSelection();

    // Keys, each answering whether it took the key.
    bool typeIntoForm(QKeyEvent* event);
    bool runCommandKey(QKeyEvent* event);
    bool scrollByKey(QKeyEvent* event);
    void autoScroll();

    std::shared_ptr<PDFDocument> document_;
    std::shared_ptr<PDFForm> form_;
    uint64_t documentRevision_ = 0;
    std::vector<Slot> slots_;
    std::unordered_map<const PDFPage*, int> indexes_;
    PDFPageLayout layout_;
    DocumentView* documentView_;

    PDFDisplayMode displayMode_ = PDFDisplayMode::singlePageContinuous;
    bool displaysPageBreaks_ = true;
    QMarginsF pageBreakMargins_{28, 14, 28, 14};
    bool pageShadowsEnabled_ = true;
    QColor backgroundColor_{0xE6, 0xE7, 0xEA};
    QMargins contentInsets_;

    double scale_ = 1;
    bool autoScales_ = true;
    double minScale_ = 0.05;
    double maxScale_ = 16;

    int currentPage_ = 0;
    bool isNavigating_ = false;
    std::vector<int> visible_;

    std::optional<PDFSelection> selection_;
    std::vector<PDFSelection> highlights_;
    bool opensExternalLinks_ = true;

    // Pointer state.
    int clickCount_ = 0;
    QElapsedTimer lastClick_;
    QPointF lastClickPoint_;
    Gesture gesture_ = Gesture::none;
    int pressPage_ = -1;
    Point pressPoint_;
    QPointF pressViewPoint_;
    std::optional<PDFLink> pressedLink_;
    QPointF lastDragPoint_;
    QTimer autoScrollTimer_;
    std::optional<Qt::CursorShape> cursorOverride_;
    QPointF lastPointer_;
    double wheelTurn_ = 0;

    qint64 imageMemoryLimit_;
    PDFPageImageCache cache_;
    uint64_t paintStamp_ = 0;
    bool renderingScheduled_ = false;
    bool changesScheduled_ = false;
    // Last, so that it stops (and delivers nothing more) before anything else goes.
    std::unique_ptr<PDFPageRenderer> renderer_;
};

}  // namespace tolva
