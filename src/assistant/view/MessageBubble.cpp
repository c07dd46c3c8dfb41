/*
 * Shows one message as widgets and keeps them in step while the message changes. The role picks
 * the user's bubble or the answer's column once, at construction; from then on a set userLabel_
 * marks the first form. For an answer, setMessage leads to updateAnswer, which compares the newly
 * parsed lines with rows_, reuses the rows that still fit, and then has updateSources bring the
 * page chips up to date. Clicks on links in the text and on chips leave through the same
 * linkActivated signal.
 */
#include "assistant/view/MessageBubble.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "assistant/Citations.h"
#include "assistant/view/AssistantStyle.h"
#include "session/Navigation.h"

namespace tolva {
namespace {

using namespace assistantStyle;

constexpr int blockSpacing = 8;
constexpr int lineSpacing = 7;
constexpr int dotSide = 5;
constexpr int dotAboveBaseline = 3;
constexpr int bulletSpacing = 8;
constexpr int chipSpacing = 6;
constexpr int bubbleHorizontalInset = 12;
constexpr int bubbleVerticalInset = 8;
constexpr double bubbleRadius = 14;

// One spelling serves as a chip's object name, its tooltip and the address it reports; chip()
// finds a chip by this exact string.
QString pageLink(qint64 page)
{
    return QLatin1String(Navigation::pageLinkScheme) + QStringLiteral("://") + QString::number(page);
}

// The tinted rounded rectangle behind the user's message.
class BubbleBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(accent(palette()), 0.14));
        painter.drawRoundedRect(QRectF(rect()), bubbleRadius, bubbleRadius);
    }
};

// The dot of a list item.
class Dot : public QWidget {
public:
    explicit Dot(QWidget* parent) : QWidget(parent) { setFixedSize(dotSide, dotSide); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(accent(palette()), 0.8));
        painter.drawEllipse(QRectF(rect()));
    }
};

// A label that remembers its height at the last few widths for as long as its text and look stay.
// A layout asks each label for its height at a width many times over in one pass, and a label of
// wrapped rich text lays its whole text out again for every question: each time a streamed answer
// grew, every line of the conversation was laid out anew, many times.
class LineLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The text is compared here because QLabel::setText is not virtual and cannot be overridden to
    // clear the heights. When four widths are held, a fifth pushes out the one stored first.
    int heightForWidth(int width) const override
    {
        if (text() != measuredText_) {
            heights_.clear();
            measuredText_ = text();
        }
        for (const auto& [known, height] : heights_)
            if (known == width)
                return height;
        const int height = QLabel::heightForWidth(width);
        if (heights_.size() >= rememberedWidths)
            heights_.erase(heights_.begin());
        heights_.emplace_back(width, height);
        return height;
    }

protected:
    // A new font or style changes the height while the text stays the same, which the comparison
    // in heightForWidth would not notice.
    void changeEvent(QEvent* event) override
    {
        heights_.clear();
        QLabel::changeEvent(event);
    }

private:
    static constexpr size_t rememberedWidths = 4;
    mutable QString measuredText_;
    mutable std::vector<std::pair<int, int>> heights_;
};

// A cited page: "p. 4" in a tinted capsule, a link to the page.
class PageChip : public QAbstractButton {
public:
    // The class has no Q_OBJECT and so no translation context of its own; the text is looked up
    // under MessageBubble's.
    PageChip(qint64 page, QWidget* parent) : QAbstractButton(parent)
    {
        setText(MessageBubble::tr("p. %1").arg(page));
        setAccessibleName(text());
        setToolTip(pageLink(page));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        QFont chipFont = caption(font());
        chipFont.setWeight(QFont::Medium);
        setFont(chipFont);
    }

    // Seven pixels of padding at each side and two above and below: text 24 wide and 14 high gives
    // 38 by 18, which paintEvent rounds with radius 9 into a capsule.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 2 * 7, metrics.height() + 2 * 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Pressed is tested before hovered, since a pressed chip usually has the pointer over it
        // as well.
        painter.setBrush(withAlpha(accent(palette()), isDown() ? 0.22 : underMouse() ? 0.17 : 0.12));
        const QRectF area(rect());
        painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
        painter.setPen(accent(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

MessageBubble::MessageBubble(const Message& message, int pageCount, QWidget* parent)
    : QWidget(parent),
      message_(message),
      pageCount_(pageCount)
{
    if (message_.role == Message::Role::user)
        buildUserBubble();
    else
        buildAnswer();
}

// The text format is left to the callers: plain for the user's message, rich for answer lines.
// With external opening off, QLabel reports a clicked link through linkActivated rather than
// opening it.
QLabel* MessageBubble::makeLabel(QWidget* parent)
{
    auto* label = new LineLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    label->setOpenExternalLinks(false);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

void MessageBubble::buildUserBubble()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The fixed space and the stretch together push the bubble to the trailing edge; its width is
    // set later by fitUserBubble, on the first resize.
    row->addSpacing(leadingRoom);
    row->addStretch(1);
    bubble_ = new BubbleBackground(this);
    auto* inside = new QVBoxLayout(bubble_);
    inside->setContentsMargins(bubbleHorizontalInset, bubbleVerticalInset, bubbleHorizontalInset, bubbleVerticalInset);
    userLabel_ = makeLabel(bubble_);
    // Exactly as typed: no Markdown, no references rewritten, no markup.
    userLabel_->setTextFormat(Qt::PlainText);
    // Takes back the link interaction that makeLabel turned on.
    userLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    userLabel_->setText(message_.text);
    inside->addWidget(userLabel_);
    row->addWidget(bubble_);
}

void MessageBubble::buildAnswer()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(blockSpacing);
    auto* lines = new QWidget(this);
    linesColumn_ = new QVBoxLayout(lines);
    linesColumn_->setContentsMargins(0, 0, 0, 0);
    linesColumn_->setSpacing(lineSpacing);
    column->addWidget(lines);
    spinner_ = new ProgressSpinner(14, this);
    column->addWidget(spinner_, 0, Qt::AlignLeft);
    sources_ = new QWidget(this);
    sourcesRow_ = new QHBoxLayout(sources_);
    sourcesRow_->setContentsMargins(0, 0, 0, 0);
    sourcesRow_->setSpacing(chipSpacing);
    column->addWidget(sources_);
    // Comes last because it fills linesColumn_ and sourcesRow_ and switches spinner_ and sources_,
    // which must all exist by then.
    updateAnswer(false);
}

void MessageBubble::setMessage(const Message& message, int pageCount)
{
    // The page count decides which citations become links, so a new count means setting every line
    // again even when the text is the same.
    const bool restyle = pageCount != pageCount_;
    if (message == message_ && !restyle)
        return;
    message_ = message;
    pageCount_ = pageCount;
    if (userLabel_) {
        userLabel_->setText(message_.text);
        // New text need not resize this widget, so no resize event can be relied on to refit the
        // bubble. The fit measures message_.text, which must already be the new one.
        fitUserBubble();
        return;
    }
    updateAnswer(restyle);
}

// Builds the widgets for one line but does not place them; updateAnswer adds the row to the
// column. For a plain line the label is itself the row, for a list item it is a child of the row,
// so deleting row disposes of the label either way.
MessageBubble::LineRow MessageBubble::makeRow(const answerText::Line& line)
{
    LineRow made{line};
    if (!line.isBullet) {
        made.label = makeLabel(this);
        made.row = made.label;
    } else {
        made.row = new QWidget(this);
        auto* row = new QHBoxLayout(made.row);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(bulletSpacing);
        // The row is aligned to its top; the dot's bottom edge sits 3 points above the first
        // line's baseline.
        const int top = std::max(0, QFontMetrics(font()).ascent() - dotAboveBaseline - dotSide);
        auto* holder = new QWidget(made.row);
        // With an ascent of 12, top is 12 - 3 - 5 = 4 and the dot's bottom edge is at 9, three
        // above the baseline. For a very small font top stops at 0.
        holder->setFixedSize(dotSide, top + dotSide);
        (new Dot(holder))->move(0, top);
        row->addWidget(holder, 0, Qt::AlignTop);
        made.label = makeLabel(made.row);
        row->addWidget(made.label, 1);
    }
    connect(made.label, &QLabel::linkActivated, this, &MessageBubble::linkActivated);
    // The address shows before anything is opened.
    connect(made.label, &QLabel::linkHovered, made.label,
            [label = made.label](const QString& link) { label->setToolTip(link); });
    setLineText(made);
    return made;
}

void MessageBubble::setLineText(LineRow& row)
{
    row.label->setTextFormat(Qt::RichText);
    row.label->setText(html(attributedLine(row.line.text, pageCount_), palette(), font()));
}

// Without text, a streaming answer has no rows and shows the spinner, while a finished one hides
// the spinner. With restyle, the rows that are kept have their text set again even when it has not
// changed.
void MessageBubble::updateAnswer(bool restyle)
{
    const bool showsLines = !message_.text.isEmpty() || !message_.isStreaming;
    const std::vector<answerText::Line> now = showsLines ? lines(message_.text) : std::vector<answerText::Line>{};
    // While an answer streams, its earlier lines stay as they are: only the last one grows.
    size_t kept = 0;
    // A row can be reused only for a line of the same kind, because list items and plain lines are
    // built from different widgets. If plain, bullet, bullet becomes plain, bullet, plain, two
    // rows are kept and the third is deleted and made anew.
    while (kept < rows_.size() && kept < now.size() && rows_[kept].line.isBullet == now[kept].isBullet) {
        if (restyle || rows_[kept].line.text != now[kept].text) {
            rows_[kept].line = now[kept];
            setLineText(rows_[kept]);
        }
        ++kept;
    }
    while (rows_.size() > kept) {
        // Deleting the widget also takes it out of linesColumn_.
        delete rows_.back().row;
        rows_.pop_back();
    }
    for (size_t i = kept; i < now.size(); ++i) {
        rows_.push_back(makeRow(now[i]));
        linesColumn_->addWidget(rows_.back().row);
    }
    spinner_->setVisible(!showsLines);
    updateSources();
}

// The list of pages stays empty while the answer streams, so chips appear only once it is
// finished.
void MessageBubble::updateSources()
{
    std::vector<qint64> pages;
    if (!message_.isStreaming) {
        pages = citations::citedPages(message_.text, pageCount_);
        // Sorted before the cut, so that the lowest pages are the ones that remain.
        std::sort(pages.begin(), pages.end());
        if (pages.size() > size_t(chipLimit))
            pages.resize(chipLimit);
    }
    // The same pages need no new chips, which spares the existing ones on repeated updates.
    if (pages == chipPages_ && (sourcesRow_->count() > 0 || pages.empty())) {
        sources_->setVisible(!pages.empty());
        return;
    }
    chipPages_ = pages;
    // takeAt hands over the layout item but not its widget, so both are deleted. The stretch at
    // the end has no widget, and deleting null does nothing.
    while (QLayoutItem* item = sourcesRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    sources_->setVisible(!pages.empty());
    if (pages.empty())
        return;
    auto* symbol = new AssistantSymbolView(AssistantSymbol::docTextMagnifyingGlass, 16,
                                           AssistantSymbolView::Tint::secondary, sources_);
    sourcesRow_->addWidget(symbol, 0, Qt::AlignVCenter);
    for (const qint64 page : pages) {
        auto* chip = new PageChip(page, sources_);
        chip->setObjectName(pageLink(page));
        connect(chip, &QAbstractButton::clicked, this, [this, page] { emit linkActivated(pageLink(page)); });
        sourcesRow_->addWidget(chip, 0, Qt::AlignVCenter);
    }
    sourcesRow_->addStretch(1);
}

QAbstractButton* MessageBubble::chip(qint64 page) const
{
    // A user's message has no sources_, so the answer there is null, as it is for a page without a
    // chip.
    return sources_ ? sources_->findChild<QAbstractButton*>(pageLink(page)) : nullptr;
}

bool MessageBubble::showsSpinner() const
{
    // isHidden reads the spinner's own flag; isVisible would also be false whenever a parent is
    // not on screen.
    return spinner_ && !spinner_->isHidden();
}

std::vector<QLabel*> MessageBubble::lineLabels() const
{
    if (userLabel_)
        return {userLabel_};
    std::vector<QLabel*> labels;
    for (const LineRow& row : rows_)
        labels.push_back(row.label);
    return labels;
}

// Each run is escaped first and wrapped afterwards, code innermost and the link outermost: a
// strong "a<b" becomes <b>a&lt;b</b>. Escaping the address also covers double quotes, so it cannot
// end the href attribute early. The pre-wrap style keeps runs of spaces that rich text would
// otherwise collapse.
QString MessageBubble::html(const std::vector<markdown::Run>& runs, const QPalette& palette, const QFont& font)
{
    const QFont linkFont = assistantStyle::caption(font);
    const QString linkStyle = QStringLiteral("color:%1; text-decoration:none; font-weight:600; font-size:%2pt")
                                  .arg(assistantStyle::accent(palette).name(QColor::HexRgb))
                                  .arg(linkFont.pointSizeF());
    QString out = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const markdown::Run& run : runs) {
        QString piece = run.text.toHtmlEscaped();
        if (run.isCode)
            piece = QStringLiteral("<code>") + piece + QStringLiteral("</code>");
        if (run.isStrikethrough)
            piece = QStringLiteral("<s>") + piece + QStringLiteral("</s>");
        if (run.isEmphasis)
            piece = QStringLiteral("<i>") + piece + QStringLiteral("</i>");
        if (run.isStrong)
            piece = QStringLiteral("<b>") + piece + QStringLiteral("</b>");
        if (!run.link.isEmpty())
            piece = QStringLiteral("<a href=\"") + run.link.toHtmlEscaped() + QStringLiteral("\" style=\"") +
                    linkStyle + QStringLiteral("\">") + piece + QStringLiteral("</a>");
        out += piece;
    }
    return out + QStringLiteral("</div>");
}

void MessageBubble::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitUserBubble();
}

void MessageBubble::fitUserBubble()
{
    // The bubble hugs its text, at most as wide as the row less the room at the leading edge.
    if (!bubble_)
        return;
    // At width 300, available is 270 and the text may take 246. Text measuring 100 gives a bubble
    // 126 wide; text filling all 246 would give 272 and is held to 270. The floor of 40 keeps the
    // text room positive in a very narrow panel.
    const int available = std::max(40, width() - leadingRoom);
    const int textRoom = available - 2 * bubbleHorizontalInset;
    const QRect used = userLabel_->fontMetrics().boundingRect(QRect(0, 0, textRoom, 100000),
                                                              Qt::TextWordWrap | Qt::TextExpandTabs, message_.text);
    bubble_->setFixedWidth(std::min(available, used.width() + 2 * bubbleHorizontalInset + 2));
}

void MessageBubble::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The accent colour and link size are written into each line's HTML when it is set, so labels
    // would keep the old look until their text is made again. The user's label holds plain text
    // with nothing of the kind in it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        if (!userLabel_)
            updateAnswer(true);
    }
}

}  // namespace tolva
