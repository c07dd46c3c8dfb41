/*
 * Floats the edit mode's hint and, when the session has one, a font notice under it. Every change
 * goes through EditHint::update(): the constructor calls it once, then the session's two signals
 * call it, and it reads both texts from the session afresh. The notice sizes itself to its text
 * first, and the hint widget then fits itself around its two children.
 */
#include "window/EditHint.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "canvas/GlassCapsule.h"
#include "canvas/ToolHint.h"
#include "window/WindowSymbols.h"

namespace tolva {
namespace {

constexpr int noticePaddingX = 10;
constexpr int noticePaddingY = 4;
constexpr int noticeSymbolGap = 5;

// The orange of notices that ask for attention, readable on the light and the dark glass.
QColor noticeColor(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() < 0.5 ? QColor(255, 159, 10) : QColor(201, 100, 0);
}

// The font notice: its symbol and text on a glass capsule. The text is the session's, shown as it
// stands (plain text).
class FontNotice : public QWidget {
public:
    explicit FontNotice(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        QFont caption = font();
        caption.setPointSizeF(caption.pointSizeF() * 0.9);
        setFont(caption);
        auto* row = new QVBoxLayout(this);
        const int symbolRoom = fontMetrics().height() + noticeSymbolGap;
        // The left margin also holds the symbol that paintEvent draws. With a font height of 16 it
        // is 10 + 16 + 5 = 31.
        row->setContentsMargins(noticePaddingX + symbolRoom, noticePaddingY, noticePaddingX, noticePaddingY);
        label_ = new QLabel(this);
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        row->addWidget(label_);
        row->setSizeConstraint(QLayout::SetFixedSize);
    }

    void setText(const QString& text)
    {
        const int symbolRoom = fontMetrics().height() + noticeSymbolGap;
        const int widest = EditHint::noticeMaximumWidth - 2 * noticePaddingX - symbolRoom;
        label_->setText(text);
        // A short text gets its own width plus 2 spare pixels, a long one wraps at the widest.
        // With a font height of 16 that is 520 - 20 - 21 = 479, which keeps the whole capsule
        // within noticeMaximumWidth.
        label_->setFixedWidth(std::min(fontMetrics().horizontalAdvance(text) + 2, widest));
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, noticeColor(this->palette()));
        label_->setPalette(palette);
        adjustSize();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        glassMaterial::paintCapsule(painter, rect(), palette());
        const double side = fontMetrics().height();
        // Centred on the full height, so beside a wrapped text the symbol stands at the middle of
        // its lines.
        windowSymbols::paint(painter, WindowSymbol::textFormatAlt,
                             QRectF(noticePaddingX, (height() - side) / 2, side, side), noticeColor(palette()));
    }

private:
    QLabel* label_ = nullptr;
};

}  // namespace

EditHint::EditHint(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->setSizeConstraint(QLayout::SetFixedSize);
    hint_ = new ToolHint(session.services().clock, this);
    notice_ = new FontNotice(this);
    column->addWidget(hint_, 0, Qt::AlignHCenter);
    column->addWidget(notice_, 0, Qt::AlignHCenter);
    connect(&session, &DocumentSession::isEditingParagraphChanged, this, &EditHint::update);
    connect(&session, &DocumentSession::editNoticeChanged, this, &EditHint::update);
    update();
}

QString EditHint::idleText()
{
    return tr("Click a paragraph to edit it, drag to move it, or click empty space to add text");
}

QString EditHint::editingText()
{
    return tr("Ctrl+Return or click outside to apply · Esc to cancel");
}

// Hides QWidget::update(): inside this class the name means refreshing the texts, not asking for a
// repaint.
void EditHint::update()
{
    // The pointer turns null if the session goes first.
    if (!session_)
        return;
    hint_->setText(session_->isEditingParagraph() ? editingText() : idleText());
    const QString& notice = session_->editNotice();
    if (!notice.isEmpty())
        static_cast<FontNotice*>(notice_)->setText(notice);
    // With no notice the old text stays in the hidden widget; it is replaced before the notice
    // shows again.
    notice_->setVisible(!notice.isEmpty());
    adjustSize();
}

}  // namespace tolva
