#include "canvas/ParagraphTextView.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "canvas/CanvasColors.h"

namespace tolva {
namespace {

// The look of an editor, in document view units at 100 %.
constexpr double kCornerRadius = 4;
constexpr double kBorderWidth = 1.5;
constexpr double kShadowBlur = 10;
constexpr double kShadowOffset = 2;
constexpr double kShadowAlpha = 0.18;
// Never shorter than this, and the height follows the text only when off by more than this.
constexpr double kMinimumHeight = 10;
constexpr double kHeightTolerance = 0.5;
// The soft edge of the shadow is drawn as this many rings, the outermost faintest.
constexpr int kShadowRings = 6;

}  // namespace

// A soft shadow under an editor, around and a little below it: translucent rounded rings that fade
// outwards, drawn only where they show beside the editor.
class EditorShadow : public QWidget {
public:
    explicit EditorShadow(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // Lies under `editor`, grown by the blur and moved down by the offset (widget units).
    void follow(const QWidget& editor, double blur, double offset, double radius)
    {
        blur_ = blur;
        radius_ = radius;
        const int grow = int(std::ceil(blur));
        const QRect area = editor.geometry().adjusted(-grow, -grow, grow, grow + int(std::ceil(offset)));
        core_ = QRectF(editor.geometry()).translated(-area.topLeft()).translated(0, offset);
        setGeometry(area);
        stackUnder(const_cast<QWidget*>(&editor));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The editor covers the middle: only the edge is drawn.
        const double inner = radius_ + 1;
        painter.setClipRegion(QRegion(rect()) - QRegion(core_.adjusted(inner, inner, -inner, -inner).toRect()));
        // Each ring adds the same share, so that the rings together give the shadow's alpha at the
        // editor's edge.
        const double share = 1 - std::pow(1 - kShadowAlpha, 1.0 / kShadowRings);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(share)));
        for (int ring = kShadowRings; ring >= 1; --ring) {
            const double grow = blur_ * ring / (kShadowRings + 1);
            painter.drawRoundedRect(core_.adjusted(-grow, -grow, grow, grow), radius_ + grow, radius_ + grow);
        }
    }

private:
    double blur_ = 0;
    double radius_ = 0;
    QRectF core_;
};

ParagraphTextView::ParagraphTextView(QWidget* parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Pasted text takes the style typed at the insertion point; only the paragraph's own styles
    // can be written back.
    setAcceptRichText(false);
    setUndoRedoEnabled(true);
    setTabChangesFocus(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    document()->setDocumentMargin(0);
    // Lines are measured as the page measures them, not in whole screen pixels.
    document()->setUseDesignMetrics(true);
    connect(this, &QTextEdit::textChanged, this, &ParagraphTextView::textDidChange);
}

void ParagraphTextView::setInset(double horizontal, double vertical)
{
    insetX_ = horizontal;
    insetY_ = vertical;
    applyLook(scale_, shadow_);
}

void ParagraphTextView::applyLook(double scale, bool shadow)
{
    scale_ = scale;
    shadow_ = shadow;
    // Setting the editor's own palette below comes back here as a palette change.
    if (applyingLook_)
        return;
    applyingLook_ = true;
    const QColor accent = canvasColors::accent(palette());
    const double border = kBorderWidth * scale;
    // The border takes room of its own in a widget; the inset is the room inside it.
    const double padX = std::max(0.0, insetX_ - border);
    const double padY = std::max(0.0, insetY_ - border);
    setStyleSheet(QStringLiteral("tolva--ParagraphTextView { background: white; border: %1px solid %2; "
                                 "border-radius: %3px; padding: %4px %5px; }")
                      .arg(border, 0, 'f', 2)
                      .arg(accent.name())
                      .arg(kCornerRadius * scale, 0, 'f', 2)
                      .arg(padY, 0, 'f', 2)
                      .arg(padX, 0, 'f', 2));
    // The insertion point in the accent: the text itself carries its own colours.
    QPalette colors = palette();
    colors.setColor(QPalette::Text, accent);
    colors.setColor(QPalette::Base, Qt::white);
    setPalette(colors);
    setCursorWidth(std::max(1, int(std::lround(scale))));
    placeShadow();
    applyingLook_ = false;
}

ParagraphTextView::~ParagraphTextView()
{
    delete shadowView_;
}

void ParagraphTextView::placeShadow()
{
    if (!shadow_ || !parentWidget() || !isVisible()) {
        if (shadowView_)
            shadowView_->hide();
        return;
    }
    if (!shadowView_)
        shadowView_ = new EditorShadow(parentWidget());
    shadowView_->follow(*this, kShadowBlur * scale_, kShadowOffset * scale_, kCornerRadius * scale_);
    shadowView_->show();
}

void ParagraphTextView::moveEvent(QMoveEvent* event)
{
    QTextEdit::moveEvent(event);
    placeShadow();
}

void ParagraphTextView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    placeShadow();
}

void ParagraphTextView::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    placeShadow();
}

void ParagraphTextView::hideEvent(QHideEvent* event)
{
    QTextEdit::hideEvent(event);
    placeShadow();
}

void ParagraphTextView::fitHeightToText()
{
    // A new width lays the text out again: only when it changed.
    if (document()->textWidth() != viewport()->width())
        document()->setTextWidth(viewport()->width());
    const double text = document()->documentLayout()->documentSize().height();
    const double frame = height() - viewport()->height();
    const double wanted = std::max({kMinimumHeight, coverHeight_, text + frame});
    if (std::abs(height() - wanted) > kHeightTolerance)
        resize(width(), int(std::ceil(wanted)));
}

void ParagraphTextView::setCoverHeight(double height)
{
    coverHeight_ = height;
    fitHeightToText();
}

void ParagraphTextView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (onCancel)
            onCancel();
        return;
    }
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && (event->modifiers() & Qt::ControlModifier)) {
        if (onCommit)
            onCommit();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ParagraphTextView::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // The accent follows the look of the application.
    if (event->type() == QEvent::PaletteChange)
        applyLook(scale_, shadow_);
}

void ParagraphTextView::textDidChange()
{
    fitHeightToText();
    if (onChange)
        onChange();
}

}  // namespace tolva
