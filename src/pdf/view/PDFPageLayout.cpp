/*
 * Places pages by arithmetic alone: the constructor turns page sizes in points and a settings
 * record into one frame per page and a list of rows, and the lookups then read those two lists
 * without changing them. The constructor and fittingScale share the same helpers for the shown
 * pages, the margins and the column widths, so a fitted scale agrees with the layout later built
 * from it. Rows are stored from top to bottom without gaps, and the lookups by rectangle and by
 * point rest on that order for their binary search.
 */
#include "pdf/view/PDFPageLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolva {
namespace {

// The pages of the rows shown: every row in the continuous modes, the current row otherwise.
std::pair<int, int> shownPages(const std::vector<Size>& sizes, const PDFPageLayout::Settings& settings)
{
    // The result is a half-open range. With five pages in two-up and page 4 current, the row
    // starts at 4 and the range is {4, 5}: the min cuts off the missing partner. An out-of-range
    // current page is clamped to a real one first.
    const int count = int(sizes.size());
    if (count == 0)
        return {0, 0};
    if (PDFPageLayout::isContinuous(settings.mode))
        return {0, count};
    const int first = PDFPageLayout::rowStart(settings.mode, std::clamp(settings.currentPage, 0, count - 1));
    return {first, std::min(count, first + PDFPageLayout::pagesPerRow(settings.mode))};
}

QMarginsF marginsOf(const PDFPageLayout::Settings& settings)
{
    return settings.displaysPageBreaks ? settings.pageMargins : QMarginsF();
}

// The widest page of each column (points): one column, or the left and the right page of two-up.
std::vector<double> columnWidths(const std::vector<Size>& sizes, int first, int end, int perRow)
{
    // The column is the distance from `first` modulo the row length, so `first` has to be the
    // start of a row.
    std::vector<double> widths(size_t(perRow), 0.0);
    for (int i = first; i < end; ++i)
        widths[size_t((i - first) % perRow)] = std::max(widths[size_t((i - first) % perRow)], sizes[size_t(i)].width);
    return widths;
}

}  // namespace

int PDFPageLayout::rowStart(PDFDisplayMode mode, int page)
{
    // In two-up, page 5 gives 5 - 1 = 4; with one page a row the remainder is 0 and the page is
    // its own row.
    return page - page % pagesPerRow(mode);
}

double PDFPageLayout::fittingScale(const std::vector<Size>& sizes, const Settings& settings)
{
    const auto [first, end] = shownPages(sizes, settings);
    if (first >= end)
        return 1;
    const int perRow = pagesPerRow(settings.mode);
    const QMarginsF m = marginsOf(settings);
    double pointWidth = 0;
    for (double w : columnWidths(sizes, first, end, perRow))
        pointWidth += w;
    // Margins do not grow with the scale, so they come off the viewport before the division. A
    // viewport 1256 wide with margins of 28 on both sides and a 600-point page gives (1256 - 56) /
    // 600 = 2.
    const double across = settings.viewport.width() - perRow * (m.left() + m.right());
    double scale = across / std::max(pointWidth, 1.0);
    if (!isContinuous(settings.mode)) {
        double pointHeight = 0;
        for (int i = first; i < end; ++i)
            pointHeight = std::max(pointHeight, sizes[size_t(i)].height);
        const double down = settings.viewport.height() - settings.topInset - settings.bottomInset - m.top() - m.bottom();
        scale = std::min(scale, down / std::max(pointHeight, 1.0));
    }
    // A viewport smaller than its margins and insets gives zero or less; 1 stands in for that.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

PDFPageLayout::PDFPageLayout(const std::vector<Size>& sizes, const Settings& settings)
    : settings_(settings), frames_(sizes.size())
{
    // Frames exist for the whole document, but those outside this range stay empty, which is what
    // isLaidOut tests.
    const auto [first, end] = shownPages(sizes, settings);
    const int perRow = pagesPerRow(settings.mode);
    const QMarginsF m = marginsOf(settings);
    const double s = settings.scale;

    // Columns line up from row to row: the left page of two-up stands against the middle.
    std::vector<double> columns = columnWidths(sizes, first, end, perRow);
    double contentWidth = 0;
    for (double& w : columns) {
        w = w * s + m.left() + m.right();
        contentWidth += w;
    }
    // The content height includes both insets, so the centring below needs it before any row is
    // placed.
    double contentHeight = settings.topInset + settings.bottomInset;
    for (int row = first; row < end; row += perRow) {
        double height = 0;
        for (int i = row; i < std::min(end, row + perRow); ++i)
            height = std::max(height, sizes[size_t(i)].height * s);
        contentHeight += height + m.top() + m.bottom();
    }
    const double width = std::max(settings.viewport.width(), contentWidth);
    const double height = std::max(settings.viewport.height(), contentHeight);
    documentSize_ = QSizeF(std::ceil(width), std::ceil(height));

    const double left = std::round((width - contentWidth) / 2);
    // With a viewport 1000 high, content 600 high and a top inset of 40, the first row starts at
    // 40 + 200 = 240. Content taller than the viewport starts right at the inset.
    double y = settings.topInset + std::max(0.0, std::round((settings.viewport.height() - contentHeight) / 2));
    for (int row = first; row < end; row += perRow) {
        const int rowEnd = std::min(end, row + perRow);
        double pagesHeight = 0;
        for (int i = row; i < rowEnd; ++i)
            pagesHeight = std::max(pagesHeight, sizes[size_t(i)].height * s);
        const double rowHeight = pagesHeight + m.top() + m.bottom();
        for (int i = row; i < rowEnd; ++i) {
            const double w = sizes[size_t(i)].width * s, h = sizes[size_t(i)].height * s;
            const int column = i - row;
            // One page a row: centred. Two-up: the left page hugs the middle, the right one starts
            // its column.
            const double columnLeft = left + (column == 0 ? 0 : columns[0]);
            double x = columnLeft + m.left();
            if (perRow == 1)
                x = columnLeft + (columns[0] - w) / 2;
            else if (column == 0)
                x = columnLeft + columns[0] - m.right() - w;
            // A page shorter than its partner is centred against the taller one.
            const double top = y + m.top() + (pagesHeight - h) / 2;
            frames_[size_t(i)] = QRectF(std::round(x), std::round(top), w, h);
        }
        // One row's bottom is the next row's top; the searches below depend on this.
        rows_.push_back({row, rowEnd - row, y, y + rowHeight});
        y += rowHeight;
    }
}

QRectF PDFPageLayout::frame(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return frames_[size_t(page)];
}

std::vector<int> PDFPageLayout::pages(const QRectF& rect) const
{
    std::vector<int> result;
    // Skips the rows that end at or above the rectangle. A row can still meet it with its margins
    // alone, hence the test of the page frames.
    auto row = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& r) { return r.bottom <= rect.top(); });
    for (; row != rows_.end() && row->top < rect.bottom(); ++row) {
        for (int i = row->firstPage; i < row->firstPage + row->count; ++i) {
            if (frames_[size_t(i)].intersects(rect))
                result.push_back(i);
        }
    }
    return result;
}

int PDFPageLayout::pageAt(const QPointF& point, bool nearest) const
{
    if (rows_.empty())
        return -1;
    auto row = std::partition_point(rows_.begin(), rows_.end(), [&](const Row& r) { return r.bottom <= point.y(); });
    if (row == rows_.end() || point.y() < row->top) {
        if (!nearest)
            return -1;
        // Rows touch, so a miss is either below the last row or above the first; in the latter
        // case `row` already points at the first.
        row = row == rows_.end() ? rows_.end() - 1 : row;
    }
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = row->firstPage; i < row->firstPage + row->count; ++i) {
        const QRectF& f = frames_[size_t(i)];
        if (f.contains(point))
            return i;
        // Distance to the frame along one axis, 0 while the point lies between its two edges.
        const double dx = std::max({f.left() - point.x(), 0.0, point.x() - f.right()});
        const double dy = std::max({f.top() - point.y(), 0.0, point.y() - f.bottom()});
        if (std::hypot(dx, dy) < bestDistance) {
            best = i;
            bestDistance = std::hypot(dx, dy);
        }
    }
    return nearest ? best : -1;
}

}  // namespace tolva
