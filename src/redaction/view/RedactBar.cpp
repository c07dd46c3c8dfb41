#include "redaction/view/RedactBar.h"

#include <algorithm>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include "canvas/BarParts.h"
#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "canvas/GlassCapsule.h"
#include "canvas/ToolHint.h"
#include "preferences/TextEnum.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "redaction/view/FindAndMark.h"
#include "redaction/view/RedactionViewStyle.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

constexpr int rowSpacing = 6;
constexpr int dividerHeight = 18;
constexpr int dividerPadding = 4;
constexpr QSize segmentSize(30, 24);
constexpr double segmentSymbolSide = 16;
constexpr double segmentRadius = 6;
constexpr int buttonHeight = 26;
constexpr int buttonPadding = 8;
constexpr int symbolGap = 5;
constexpr double symbolSide = 16;
constexpr int arrowHeight = 9;
constexpr int arrowHalfWidth = 10;
constexpr double popoverRadius = 10;

// A button of the bar drawn by hand: faintly backed under the pointer, never taking the keyboard
// focus from the canvas.
class BarButton : public QAbstractButton {
public:
    explicit BarButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintBacking(QPainter& painter, double radius)
    {
        if (!isEnabled() || !(underMouse() || isDown()))
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(canvasColors::primary(palette()), isDown() ? 0.12 : 0.06));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

// One way of marking in the picker: its symbol, in the accent colour on a tinted rounded rectangle
// while it is the chosen one (checked, so that assistive technology announces it as selected).
class PickerSegment : public BarButton {
public:
    PickerSegment(RedactionSymbol symbol, QWidget* parent) : BarButton(parent), symbol_(symbol)
    {
        setCheckable(true);
        setFixedSize(segmentSize);
    }

protected:
    // The model says which one is chosen; a click only asks for it.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = canvasColors::accent(palette());
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(accent, 0.16));
            painter.drawRoundedRect(QRectF(rect()), segmentRadius, segmentRadius);
        } else {
            paintBacking(painter, segmentRadius);
        }
        const QRectF symbol((width() - segmentSymbolSide) / 2, (height() - segmentSymbolSide) / 2, segmentSymbolSide,
                            segmentSymbolSide);
        redactionStyle::paint(painter, symbol_, symbol, isChecked() ? accent : canvasColors::primary(palette()));
    }

private:
    RedactionSymbol symbol_;
};

// The picker's frame: the two segments on a faint rounded rectangle, as a segmented control.
class Picker : public QWidget {
public:
    explicit Picker(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(canvasColors::primary(palette()), 0.06));
        painter.drawRoundedRect(QRectF(rect()), segmentRadius + 2, segmentRadius + 2);
    }
};

// A borderless button with a text and, when given, a symbol before it.
class LabelButton : public BarButton {
public:
    LabelButton(const QString& text, std::optional<RedactionSymbol> symbol, QWidget* parent)
        : BarButton(parent),
          symbol_(symbol)
    {
        setText(text);
        setAccessibleName(text);
    }

    QSize sizeHint() const override
    {
        const int symbolWidth = symbol_ ? int(symbolSide) + symbolGap : 0;
        return {buttonPadding + symbolWidth + fontMetrics().horizontalAdvance(text()) + buttonPadding, buttonHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBacking(painter, 7);
        const QColor ink = faded(canvasColors::primary(palette()), isEnabled() ? 1 : 0.35);
        double x = buttonPadding;
        if (symbol_) {
            redactionStyle::paint(painter, *symbol_, QRectF(x, (height() - symbolSide) / 2, symbolSide, symbolSide),
                                  ink);
            x += symbolSide + symbolGap;
        }
        painter.setPen(ink);
        painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    std::optional<RedactionSymbol> symbol_;
};

// "Apply Redactions": semibold white text on a red capsule, faded while there is nothing to apply.
class ProminentButton : public BarButton {
public:
    ProminentButton(const QString& text, QWidget* parent) : BarButton(parent)
    {
        setText(text);
        setAccessibleName(text);
        QFont semibold = font();
        semibold.setWeight(QFont::DemiBold);
        setFont(semibold);
    }

    QSize sizeHint() const override
    {
        // The label's own 6 points each side, within the capsule's padding.
        return {2 * (buttonPadding + 6) + fontMetrics().horizontalAdvance(text()), buttonHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor red = canvasColors::systemRed(palette());
        if (isDown())
            red = red.darker(115);
        else if (underMouse() && isEnabled())
            red = red.lighter(108);
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(red);
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The Find & Mark popover: the form on the window's colour in a rounded box whose arrow points at
// the button it hangs from. A popup: a click elsewhere or Escape closes it, and it goes when closed.
class FindPopover : public QWidget {
public:
    FindPopover(RedactionModel& model, QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAccessibleName(FindAndMark::tr("Find & Mark"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, arrowHeight + 1, 1, 1);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        form_ = new FindAndMark(model, this);
        layout->addWidget(form_);
    }

    FindAndMark* form() const { return form_; }

    // Under the button, its arrow pointing up at it from the bar's bottom edge (the button's own
    // lies inside the bar, where the arrow would be lost on the bar's glass), kept on the screen.
    void showUnder(QWidget* button, QWidget* bar)
    {
        // The size the form takes, before it is first shown: the arrow and the mask depend on it.
        ensurePolished();
        layout()->activate();
        resize(sizeHint());
        const QPoint tip(button->mapToGlobal(QPoint(button->width() / 2, 0)).x(),
                         bar->mapToGlobal(QPoint(0, bar->height())).y() + 1);
        QPoint at(tip.x() - width() / 2, tip.y());
        arrowX_ = width() / 2;
        if (const QScreen* screen = button->screen()) {
            const QRect area = screen->availableGeometry();
            const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width()));
            arrowX_ += at.x() - x;
            at.setX(x);
        }
        move(at);
        setMask(QRegion(shape().toFillPolygon().toPolygon()));
        update();
        if (!isVisible()) {
            show();
            form_->field()->setFocus(Qt::PopupFocusReason);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor edge = canvasColors::primary(palette());
        edge.setAlphaF(canvasColors::isDark(palette()) ? 0.22f : 0.18f);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawPath(shape());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    QPainterPath shape() const
    {
        const QRectF box = QRectF(rect()).adjusted(0.5, arrowHeight + 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(box, popoverRadius, popoverRadius);
        QPainterPath arrow;
        const double x = std::clamp(double(arrowX_), box.left() + popoverRadius + arrowHalfWidth,
                                    box.right() - popoverRadius - arrowHalfWidth);
        arrow.moveTo(x - arrowHalfWidth, box.top() + 1);
        arrow.lineTo(x, 0.5);
        arrow.lineTo(x + arrowHalfWidth, box.top() + 1);
        arrow.closeSubpath();
        return path.united(arrow);
    }

    FindAndMark* form_ = nullptr;
    int arrowX_ = 0;
};

}  // namespace

RedactBar::RedactBar(DocumentSession& session, RedactionReportSheet::SavePanel savePanel, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      savePanel_(std::move(savePanel))
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    capsule_ = new GlassCapsule(this);
    outer->addWidget(capsule_);
    auto* row = new QHBoxLayout(capsule_);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(rowSpacing);

    picker_ = makePicker(capsule_);
    row->addWidget(picker_, 0, Qt::AlignVCenter);

    findButton_ = new LabelButton(tr("Find & Mark"), RedactionSymbol::textMagnifyingGlass, capsule_);
    findButton_->setToolTip(tr("Mark every occurrence of a word or pattern"));
    connect(findButton_, &QAbstractButton::clicked, this, [this] { setShowsFind(true); });
    row->addWidget(findButton_, 0, Qt::AlignVCenter);

    row->addWidget(new BarDivider(dividerHeight, dividerPadding, capsule_), 0, Qt::AlignVCenter);

    count_ = new QLabel(capsule_);
    count_->setFont(sheetStyle::callout(font()));
    sheetStyle::setTextColor(count_, canvasColors::secondary(palette()));
    row->addWidget(count_, 0, Qt::AlignVCenter);

    clear_ = new LabelButton(tr("Clear"), std::nullopt, capsule_);
    connect(clear_, &QAbstractButton::clicked, this, [this] { model().clearAll(); });
    row->addWidget(clear_, 0, Qt::AlignVCenter);

    apply_ = new ProminentButton(tr("Apply Redactions"), capsule_);
    connect(apply_, &QAbstractButton::clicked, this, [this] { setShowsConfirm(true); });
    row->addWidget(apply_, 0, Qt::AlignVCenter);

    hint_ = new BarHint(this, session.services().clock, hintOffset);

    RedactionModel& m = model();
    connect(&m, &RedactionModel::marksChanged, this, &RedactBar::marksChanged);
    connect(&m, &RedactionModel::toolChanged, this, &RedactBar::toolChanged);
    marksChanged();
    toolChanged();
}

bool RedactBar::event(QEvent* event)
{
    // The bar is centred anew as its count grows or shrinks: the popover keeps hanging from its
    // button.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && showsFind())
        static_cast<FindPopover*>(popover_.data())->showUnder(findButton_, this);
    return QWidget::event(event);
}

RedactBar::~RedactBar()
{
    delete popover_.data();
    delete confirm_.data();
    delete reportSheet_.data();
}

RedactionModel& RedactBar::model() const
{
    return session_->controller<RedactionModel>();
}

QWidget* RedactBar::makePicker(QWidget* parent)
{
    auto* picker = new Picker(parent);
    picker->setAccessibleName(tr("Mark"));
    picker->setToolTip(tr("Mark text by selecting it, or mark any area by dragging"));
    auto* layout = new QHBoxLayout(picker);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    const std::pair<RedactionModel::Tool, RedactionSymbol> segments[] = {
        {RedactionModel::Tool::text, RedactionSymbol::textCursor},
        {RedactionModel::Tool::area, RedactionSymbol::rectangleDashed},
    };
    for (const auto& [tool, symbol] : segments) {
        auto* segment = new PickerSegment(symbol, picker);
        segment->setAccessibleName(title(tool));
        connect(segment, &QAbstractButton::clicked, this, [this, tool = tool] {
            // The same tool again changes nothing and tells nobody.
            if (session_)
                model().setTool(tool);
        });
        layout->addWidget(segment);
        toolButtons_[tool] = segment;
    }
    return picker;
}

QString RedactBar::hint(RedactionModel::Tool tool)
{
    switch (tool) {
    case RedactionModel::Tool::area:
        return tr("Drag to mark an area \u00B7 click a mark to remove it");
    case RedactionModel::Tool::text:
        return tr("Select text to mark it \u00B7 click a mark to remove it");
    }
    return {};
}

QString RedactBar::countText(int marks, int pages)
{
    if (marks == 0)
        return tr("No marks");
    //: A count of marks, the first half of "3 marks on 2 pages".
    const QString markCount = tr("%n marks", nullptr, marks);
    //: A count of pages, the second half of "3 marks on 2 pages".
    const QString pageCount = tr("%n pages", nullptr, pages);
    //: "3 marks" on "2 pages".
    return tr("%1 on %2").arg(markCount, pageCount);
}

QAbstractButton* RedactBar::toolButton(RedactionModel::Tool tool) const
{
    const auto it = toolButtons_.find(tool);
    return it == toolButtons_.end() ? nullptr : it->second;
}

ToolHint* RedactBar::toolHint() const
{
    return hint_->hint();
}

void RedactBar::marksChanged()
{
    if (!session_)
        return;
    const RedactionModel& m = model();
    const int marks = m.markCount();
    count_->setText(countText(marks, m.markedPages()));
    // Absent, not disabled, while there is nothing to clear.
    clear_->setVisible(marks >= 1);
    apply_->setEnabled(marks >= 1);
}

void RedactBar::toolChanged()
{
    if (!session_)
        return;
    const RedactionModel::Tool chosen = model().tool();
    for (const auto& [tool, button] : toolButtons_)
        button->setChecked(tool == chosen);
    if (ToolHint* shown = hint_->hint()) {
        shown->setText(hint(chosen));
        hint_->place();
    }
}

FindAndMark* RedactBar::findAndMark() const
{
    return popover_ ? static_cast<FindPopover*>(popover_.data())->form() : nullptr;
}

void RedactBar::setShowsFind(bool shows)
{
    if (shows == showsFind() || !session_)
        return;
    if (!shows) {
        popover_->close();
        return;
    }
    delete popover_.data();
    // A new form each time: no text, nothing ticked, no result line.
    auto* popover = new FindPopover(model(), this);
    popover_ = popover;
    popover->showUnder(findButton_, this);
}

void RedactBar::setShowsConfirm(bool shows)
{
    if (shows == showsConfirm() || !session_)
        return;
    if (!shows) {
        confirm_->reject();
        return;
    }
    confirm_ = new ApplyRedactionsSheet(
        model(), session_->settings(), [this](const RedactionReport& report) { setReport(report); }, window());
    confirm_->setAttribute(Qt::WA_DeleteOnClose);
    connect(confirm_, &QDialog::finished, this, [this] { confirm_ = nullptr; });
    confirm_->open();
}

void RedactBar::setReport(std::optional<RedactionReport> report)
{
    // The sheet shown is for a report of the same identity: it stays as it is.
    if (reportSheet_ && report && report_ && report->identityString() == report_->identityString())
        return;
    if (reportSheet_) {
        // A sheet shows one report; another one takes its place.
        disconnect(reportSheet_, nullptr, this, nullptr);
        reportSheet_->reject();
        reportSheet_ = nullptr;
    }
    report_ = std::move(report);
    if (!report_ || !session_)
        return;
    reportSheet_ = new RedactionReportSheet(*report_, *session_, savePanel_, window());
    reportSheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(reportSheet_, &QDialog::finished, this, [this] {
        reportSheet_ = nullptr;
        report_.reset();
    });
    reportSheet_->open();
}

RedactionReport RedactBar::applyNow()
{
    setShowsConfirm(false);
    const RedactionReport report = model().apply(ApplyRedactionsSheet::clearsMetadata(session_->settings()));
    setReport(report);
    return report;
}

}  // namespace tolva
