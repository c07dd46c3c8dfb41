/*
 * Lays out one section of the inspector's form as a header label over a painted group, and formats
 * the dates shown in such rows. The group's layout is the only record of the rows: addRow and
 * addWidget append to it, the group's painting takes the hairlines from its geometry, and rows()
 * reads titles and values back out of the widgets by the object names that addRow gave them. The
 * date functions stand apart from the sections and work by editing the locale's own format
 * strings.
 */
#include "window/InspectorForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

constexpr int groupRadius = 8;
constexpr int rowHorizontalPadding = 10;
constexpr int rowVerticalPadding = 6;
constexpr int rowMinimumHeight = 28;
constexpr int headerBottomSpace = 4;
constexpr int headerIndent = 10;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// A value that does not fit loses its middle ("Microsoft® Word … Office 365"); the whole text is in
// its tooltip.
class MiddleElidedLabel : public QLabel {
public:
    MiddleElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), full_(text)
    {
        setTextFormat(Qt::PlainText);
        setToolTip(text);
        setMinimumWidth(40);
        // Ignored keeps the text's width out of the layout: a long value cannot widen the row, and
        // the shortened text set in resizeEvent does not change the width it was cut for.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        QLabel::setText(text);
    }

    const QString& fullText() const { return full_; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Cuts from the full text each time, not from the text on show, so that a label made wider
        // gets its lost characters back.
        QLabel::setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, contentsRect().width()));
    }

private:
    QString full_;
};

// The rounded group behind a section's rows, with a hairline between each two.
class RowGroup : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        painter.setPen(QPen(withAlpha(canvasColors::primary(palette()), dark ? 0.08 : 0.06), 1));
        painter.setBrush(dark ? withAlpha(Qt::white, 0.06) : palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), groupRadius, groupRadius);
        // Without antialiasing a hairline fills one row of pixels instead of blurring over two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(withAlpha(canvasColors::primary(palette()), dark ? 0.12 : 0.1), 1));
        const auto* column = layout();
        // Starts at the second item, since a line belongs to the row below it and the first row
        // has none above.
        for (int i = 1; i < column->count(); ++i) {
            const QWidget* row = column->itemAt(i)->widget();
            if (!row || row->isHidden())
                continue;
            // The line lies in the one-pixel gap that the layout's spacing leaves. A first row of
            // height 28 covers 2 to 29 and the next starts at 31, so y is 31 - 0 - 1 = 30. A
            // change of the spacing has to be checked against this.
            const int y = row->geometry().top() - column->spacing() / 2 - 1;
            painter.drawLine(rowHorizontalPadding, y, width() - rowHorizontalPadding, y);
        }
    }
};

}  // namespace

InspectorSection::InspectorSection(const QString& header, QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(headerBottomSpace);
    header_ = new QLabel(this);
    header_->setTextFormat(Qt::PlainText);
    QFont font = header_->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    font.setWeight(QFont::DemiBold);
    header_->setFont(font);
    header_->setContentsMargins(headerIndent, 0, 0, 0);
    // The look's secondary grey, light or dark, also after the look changes.
    header_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(header_);
    group_ = new RowGroup(this);
    groupLayout_ = new QVBoxLayout(group_);
    groupLayout_->setContentsMargins(0, 2, 0, 2);
    groupLayout_->setSpacing(1);
    column->addWidget(group_);
    setHeader(header);
}

QString InspectorSection::header() const
{
    return header_->text();
}

// An empty header is hidden, not just blank, so that the column gives it neither height nor
// spacing.
void InspectorSection::setHeader(const QString& header)
{
    header_->setText(header);
    header_->setVisible(!header.isEmpty());
}

void InspectorSection::addRow(const QString& title, const QString& value, Elide elide)
{
    auto* row = new QWidget(group_);
    // rows() finds rows and their labels by the names "row", "title" and "value"; a name changed
    // here must change there too.
    row->setObjectName(QStringLiteral("row"));
    row->setMinimumHeight(rowMinimumHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(rowHorizontalPadding, rowVerticalPadding, rowHorizontalPadding, rowVerticalPadding);
    line->setSpacing(12);
    auto* titleLabel = new QLabel(title, row);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    line->addWidget(titleLabel);
    QLabel* valueLabel = nullptr;
    if (elide == Elide::middle) {
        valueLabel = new MiddleElidedLabel(value, row);
    } else {
        valueLabel = new QLabel(value, row);
        // By default QLabel guesses the format and would render a value that looks like HTML as
        // rich text.
        valueLabel->setTextFormat(Qt::PlainText);
        valueLabel->setWordWrap(true);
    }
    valueLabel->setObjectName(QStringLiteral("value"));
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setForegroundRole(QPalette::PlaceholderText);
    // The stretch gives the value all the width that the title leaves.
    line->addWidget(valueLabel, 1);
    groupLayout_->addWidget(row);
}

// Takes the widget over: it becomes a child of the new row and goes with it in clearRows. The row
// gets no object name, so rows() passes it by.
void InspectorSection::addWidget(QWidget* widget)
{
    auto* row = new QWidget(group_);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(rowHorizontalPadding, rowVerticalPadding, rowHorizontalPadding, rowVerticalPadding);
    widget->setParent(row);
    line->addWidget(widget);
    groupLayout_->addWidget(row);
}

void InspectorSection::clearRows()
{
    while (QLayoutItem* item = groupLayout_->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted. This happens at once, so
        // clearRows must not be called from a signal of a widget inside these rows.
        delete item->widget();
        delete item;
    }
}

std::vector<std::pair<QString, QString>> InspectorSection::rows() const
{
    std::vector<std::pair<QString, QString>> result;
    for (int i = 0; i < groupLayout_->count(); ++i) {
        const QWidget* row = groupLayout_->itemAt(i)->widget();
        if (!row || row->objectName() != QLatin1String("row"))
            continue;
        const auto* title = row->findChild<QLabel*>(QStringLiteral("title"));
        const auto* value = row->findChild<QLabel*>(QStringLiteral("value"));
        if (!title || !value)
            continue;
        // The label's text may be cut to fit, so the full value is asked for instead. The class
        // has no Q_OBJECT, hence dynamic_cast and not qobject_cast.
        const auto* elided = dynamic_cast<const MiddleElidedLabel*>(value);
        result.emplace_back(title->text(), elided ? elided->fullText() : value->text());
    }
    return result;
}

namespace inspectorText {

QString abbreviatedDate(const QDate& date, const QLocale& locale)
{
    // The locale's long date without its weekday, the month's name shortened: "Dec 18, 2026",
    // "18. Dez. 2026".
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Matches the weekday with the separators after it, up to the next day, month or year letter:
    // "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", and then "MMM d, yyyy".
    static const QRegularExpression weekday(QStringLiteral("d{4}[^dMy]*"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Where the weekday stands last, its removal leaves a space at the end, which trimmed() takes
    // off.
    return locale.toString(date, format.trimmed());
}

QString abbreviatedDateTime(const QDateTime& dateTime, const QLocale& locale)
{
    // The locale's short time, to the minute ("3:30 PM", "15:30"): some locales' short format
    // still shows the seconds.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Takes the separator along with the seconds and leaves what follows: "h:mm:ss AP" becomes
    // "h:mm AP", and "HH.mm.ss" becomes "HH.mm".
    static const QRegularExpression seconds(QStringLiteral("[:.]ss"));
    format.remove(seconds);
    // Converted before it is split, so that date and time belong together: 23:30 UTC on December
    // 18 is 00:30 on December 19 one hour further east.
    const QDateTime local = dateTime.toLocalTime();
    return abbreviatedDate(local.date(), locale) + QStringLiteral(", ") + locale.toString(local.time(), format);
}

}  // namespace inspectorText
}  // namespace tolva
