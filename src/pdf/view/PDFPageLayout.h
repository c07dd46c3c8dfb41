#pragma once

#include <vector>

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "engine/Geometry.h"

namespace tolva {

// How a page view lays its pages out: one page or two side by side, all of them one below the
// other or only the current one.
enum class PDFDisplayMode { singlePage, singlePageContinuous, twoUp, twoUpContinuous };

// Where each page of a document goes in a page view's scrolled content, for a display mode and a
// scale: rows of one or two pages, each page with its margins around it, the rows one below the
// other and centred across, the whole centred in the visible area when it is smaller. Pure geometry
// in view units (device-independent pixels); pages are given by their size as shown, in points.
class PDFPageLayout {
public:
    struct Settings {
        PDFDisplayMode mode = PDFDisplayMode::singlePageContinuous;
        double scale = 1;
        // Around every page; none when page breaks are not shown (the pages then touch).
        QMarginsF pageMargins{28, 14, 28, 14};
        bool displaysPageBreaks = true;
        // Room above the first row and below the last (floating bars over the view).
        double topInset = 0;
        double bottomInset = 0;
        // The visible area.
        QSizeF viewport;
        // For the single-page modes: the page shown (with its partner in two-up).
        int currentPage = 0;
    };

    PDFPageLayout() = default;
    PDFPageLayout(const std::vector<Size>& pageSizes, const Settings& settings);

    // The scale at which the pages fill the visible area: the widest row fills the width in the
    // continuous modes; the current row fits whole in the single-page modes. 1 without pages.
    static double fittingScale(const std::vector<Size>& pageSizes, const Settings& settings);
    // The first page of the row that shows `page`.
    static int rowStart(PDFDisplayMode mode, int page);
    static bool isContinuous(PDFDisplayMode mode)
    {
        return mode == PDFDisplayMode::singlePageContinuous || mode == PDFDisplayMode::twoUpContinuous;
    }
    static int pagesPerRow(PDFDisplayMode mode)
    {
        return mode == PDFDisplayMode::twoUp || mode == PDFDisplayMode::twoUpContinuous ? 2 : 1;
    }

    const Settings& settings() const { return settings_; }
    int pageCount() const { return int(frames_.size()); }
    QSizeF documentSize() const { return documentSize_; }
    // Where the page is; an empty rectangle for a page that is not laid out (the single-page modes
    // show only the current row). Origins fall on whole units, so that images drawn there stay sharp.
    QRectF frame(int page) const;
    bool isLaidOut(int page) const { return !frame(page).isEmpty(); }
    // The laid-out pages that meet the rectangle, in order.
    std::vector<int> pages(const QRectF& rect) const;
    // The page at the point; with `nearest`, the page nearest to it when it falls between pages.
    // -1 when there is none.
    int pageAt(const QPointF& point, bool nearest) const;

private:
    struct Row {
        int firstPage = 0;
        int count = 0;
        double top = 0;
        double bottom = 0;
    };

    Settings settings_;
    std::vector<QRectF> frames_;
    std::vector<Row> rows_;
    QSizeF documentSize_;
};

}  // namespace tolva
