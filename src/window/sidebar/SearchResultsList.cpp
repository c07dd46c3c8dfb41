#include "window/sidebar/SearchResultsList.h"

#include <optional>
#include <vector>

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSearch.h"
#include "session/DocumentSession.h"
#include "window/sidebar/SearchSnippet.h"
#include "window/sidebar/SidebarLook.h"

namespace tolva {
namespace {

constexpr int snippetLines = 2;
constexpr int paddingX = 10;
constexpr int paddingY = 2;
constexpr int rowInsetY = 4;
constexpr double lineGap = 2;
constexpr int headerInsetX = 12;
constexpr int headerInsetY = 6;

// The 1-based number of the hit's first page (page 1 for a hit without one, or on a page that left).
int pageNumber(const PDFSelection& hit, const PDFDocument& document)
{
    const auto pages = hit.pages();
    if (pages.empty())
        return 1;
    const int index = document.indexOf(pages.front());
    return index == PDFDocument::notFound ? 1 : index + 1;
}

// The snippet laid out in at most two lines in `width`, the hit in bold; the lines' layouts go to
// `draw` when it is given. Answers the height.
double layOutSnippet(const SearchSnippet& snippet, const QFont& font, double width, QPainter* painter,
                     const QPointF& origin, const QColor& ink)
{
    const QString text = snippet.text();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    if (snippet.hasMatch) {
        QTextLayout::FormatRange bold;
        bold.start = int(snippet.before.size());
        bold.length = int(snippet.match.size());
        bold.format.setFontWeight(QFont::Bold);
        bold.format.setForeground(ink);
        layout.setFormats({bold});
    }
    layout.beginLayout();
    double y = 0;
    int lines = 0;
    for (; lines < snippetLines; ++lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (painter) {
        painter->setPen(ink);
        // Only the lines laid out are drawn: the rest of the text is cut off.
        for (int i = 0; i < layout.lineCount(); ++i)
            layout.lineAt(i).draw(painter, origin);
    }
    return std::max(y, QFontMetricsF(font).lineSpacing());
}

}  // namespace

class SearchResultsList::Model : public QAbstractListModel {
public:
    Model(DocumentSession& session, QObject* parent) : QAbstractListModel(parent), session_(&session) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(hits_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount({}))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return snippet(index.row()).text();
        return {};
    }

    // Shows the hits: when they begin with the ones shown, as a search that goes on finds more, the
    // new ones are rows added after them, and the rows shown keep what was worked out for them;
    // other hits are shown anew.
    void show(const std::vector<PDFSelection>& hits)
    {
        size_t same = 0;
        const size_t common = std::min(hits.size(), hits_.size());
        while (same < common && hits[same] == hits_[same])
            ++same;
        if (same == hits_.size()) {
            if (same == hits.size())
                return;
            beginInsertRows({}, int(same), int(hits.size()) - 1);
            hits_.insert(hits_.end(), hits.begin() + std::ptrdiff_t(same), hits.end());
            rows_.resize(hits_.size());
            endInsertRows();
            return;
        }
        beginResetModel();
        hits_ = hits;
        rows_.assign(hits_.size(), Row{});
        endResetModel();
    }

    const PDFSelection& hit(int row) const { return hits_[size_t(row)]; }

    // The row's snippet, read once (again when its page changed).
    const SearchSnippet& snippet(int row) const
    {
        Row& r = rows_[size_t(row)];
        const PDFSelection& hit = hits_[size_t(row)];
        const uint64_t revision =
            hit.isEmpty() || !hit.ranges().front().page ? 0 : hit.ranges().front().page->revision();
        if (!r.snippet || r.revision != revision) {
            r.snippet = SearchSnippet::of(hit);
            r.revision = revision;
            r.width = -1;
        }
        return *r.snippet;
    }

    // The row's height in `width` with `font`, laid out once for each width; `measure` lays it out.
    template <class Measure>
    int height(int row, const QFont& font, double width, Measure&& measure) const
    {
        if (font != font_) {
            font_ = font;
            for (Row& r : rows_)
                r.width = -1;
        }
        const SearchSnippet& shown = snippet(row);
        Row& r = rows_[size_t(row)];
        if (r.width != width) {
            r.height = measure(shown);
            r.width = width;
        }
        return r.height;
    }

    DocumentSession* session() const { return session_; }

private:
    // What a row shows, worked out when the row is first laid out or drawn: a long list is laid out
    // in batches, and a row's snippet and height are not worked out again for every hit found after it.
    struct Row {
        std::optional<SearchSnippet> snippet;
        uint64_t revision = 0;  // of the hit's page when the snippet was read
        double width = -1;      // the height's width; -1 for none yet
        int height = 0;
    };

    QPointer<DocumentSession> session_;
    std::vector<PDFSelection> hits_;
    mutable std::vector<Row> rows_;
    mutable QFont font_;
};

// A row: "Page N" over the snippet.
class SearchResultsList::Delegate : public QStyledItemDelegate {
public:
    Delegate(SearchResultsList* owner, Model* model) : QStyledItemDelegate(owner), owner_(owner), model_(model) {}

    static QFont pageFont(const QFont& base)
    {
        QFont font = sidebarLook::captionFont(base);
        font.setWeight(QFont::DemiBold);
        return font;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const double width = owner_->list()->viewport()->width();
        if (index.row() >= model_->rowCount({}))
            return {int(width), 0};
        const int height = model_->height(index.row(), option.font, width, [&](const SearchSnippet& snippet) {
            const double text = QFontMetricsF(pageFont(option.font)).lineSpacing() + lineGap +
                                layOutSnippet(snippet, option.font, width - 2 * paddingX, nullptr, {}, {});
            return int(std::ceil(text)) + 2 * (paddingY + rowInsetY);
        });
        return {int(width), height};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        DocumentSession* session = model_->session();
        if (!session || index.row() >= model_->rowCount({}))
            return;
        if (option.state & QStyle::State_Selected)
            sidebarLook::paintRowSelection(*painter, option.rect, option.palette, owner_->list()->hasFocus());
        const PDFSelection& hit = model_->hit(index.row());
        const QRectF row =
            QRectF(option.rect).adjusted(paddingX, paddingY + rowInsetY, -paddingX, -paddingY - rowInsetY);
        painter->save();
        const QFont page = pageFont(option.font);
        painter->setFont(page);
        painter->setPen(canvasColors::secondary(option.palette));
        const double pageHeight = QFontMetricsF(page).lineSpacing();
        painter->drawText(
            QRectF(row.x(), row.y(), row.width(), pageHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("SearchResultsList", "Page %1").arg(pageNumber(hit, session->pdf())));
        layOutSnippet(model_->snippet(index.row()), option.font, row.width(), painter,
                      QPointF(row.x(), row.y() + pageHeight + lineGap), canvasColors::primary(option.palette));
        painter->restore();
    }

private:
    SearchResultsList* owner_;
    Model* model_;
};

namespace {

class ResultsView : public QListView {
public:
    using QListView::QListView;

    // Scrolls to the row, once it is laid out: a long list is laid out in batches between events.
    void reveal(const QModelIndex& row)
    {
        revealing_ = row;
        revealWhenLaidOut();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListView::resizeEvent(event);
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }

    void timerEvent(QTimerEvent* event) override
    {
        QListView::timerEvent(event);
        revealWhenLaidOut();
    }

private:
    void revealWhenLaidOut()
    {
        if (!revealing_.isValid())
            return;
        if (visualRect(revealing_).isValid()) {
            scrollTo(revealing_);
            revealing_ = QPersistentModelIndex();
        }
    }

    QPersistentModelIndex revealing_;
};

}  // namespace

SearchResultsList::SearchResultsList(DocumentSession& session, QWidget* parent)
    : QStackedWidget(parent),
      session_(&session)
{
    results_ = new QWidget(this);
    auto* layout = new QVBoxLayout(results_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new QLabel(results_);
    header_->setTextFormat(Qt::PlainText);
    header_->setContentsMargins(headerInsetX, headerInsetY, headerInsetX, headerInsetY);
    QFont bold = sidebarLook::captionFont(font());
    bold.setWeight(QFont::DemiBold);
    header_->setFont(bold);
    QPalette dim = header_->palette();
    dim.setColor(QPalette::WindowText, canvasColors::secondary(palette()));
    header_->setPalette(dim);
    list_ = new ResultsView(results_);
    model_ = new Model(session, list_);
    list_->setModel(model_);
    list_->setItemDelegate(new Delegate(this, model_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(false);
    // A search may find thousands of hits: the rows are laid out a batch at a time, so that the
    // window answers meanwhile.
    list_->setLayoutMode(QListView::Batched);
    list_->setAccessibleName(tr("Search Results"));
    sidebarLook::apply(*list_);
    layout->addWidget(header_);
    layout->addWidget(list_, 1);
    addWidget(results_);
    empty_ = new EmptyState(WindowSymbol::magnifyingGlass, QString(), tr("Check the spelling or try a new search."),
                            this);
    addWidget(empty_);

    connect(&session, &DocumentSession::searchResultsChanged, this, &SearchResultsList::resultsChanged);
    connect(&session, &DocumentSession::searchResultIndexChanged, this, &SearchResultsList::indexChanged);
    connect(&session, &DocumentSession::searchTextChanged, this, &SearchResultsList::showEmptyState);
    // A choice in the list is the session's current hit, shown on the page. The session's own
    // changes of the current hit only move the list's selection: Find Next and Previous show their
    // hit themselves, and a search run again after an edit keeps the page where the user left it.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (isFollowingSession_ || !session_)
            return;
        const QModelIndexList chosen = list_->selectionModel()->selectedIndexes();
        if (chosen.isEmpty())
            return;
        const int row = chosen.front().row();
        if (row < 0 || row >= int(session_->searchResults().size()))
            return;
        session_->setSearchResultIndex(row);
        session_->controller<DocumentSearch>().revealSelection(session_->searchResults()[size_t(row)]);
    });
    resultsChanged();
}

SearchResultsList::~SearchResultsList() = default;

QString SearchResultsList::headerText(int count)
{
    return tr("%1 matches").arg(count);
}

void SearchResultsList::resultsChanged()
{
    if (!session_)
        return;
    isFollowingSession_ = true;
    model_->show(session_->searchResults());
    isFollowingSession_ = false;
    const int count = int(session_->searchResults().size());
    header_->setText(headerText(count));
    showEmptyState();
    // The current hit's row, without showing it again.
    const auto current = session_->searchResultIndex();
    if (current && *current >= 0 && *current < count) {
        isFollowingSession_ = true;
        list_->setCurrentIndex(model_->index(*current));
        isFollowingSession_ = false;
    }
}

void SearchResultsList::showEmptyState()
{
    if (!session_)
        return;
    if (session_->searchResults().empty()) {
        empty_->setTitle(tr("No Results for “%1”").arg(session_->searchText()));
        setCurrentWidget(empty_);
    } else {
        setCurrentWidget(results_);
    }
}

void SearchResultsList::indexChanged()
{
    if (!session_)
        return;
    const auto index = session_->searchResultIndex();
    const int count = int(session_->searchResults().size());
    if (!index || *index < 0 || *index >= count) {
        isFollowingSession_ = true;
        list_->clearSelection();
        isFollowingSession_ = false;
        return;
    }
    const QModelIndex row = model_->index(*index);
    if (list_->currentIndex() != row) {
        isFollowingSession_ = true;
        list_->setCurrentIndex(row);
        isFollowingSession_ = false;
    }
    static_cast<ResultsView*>(list_)->reveal(row);
}

}  // namespace tolva
