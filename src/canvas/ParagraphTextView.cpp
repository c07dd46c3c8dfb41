#include "canvas/ParagraphTextView.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>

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

}  // namespace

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
    if (shadow) {
        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
        if (!effect) {
            effect = new QGraphicsDropShadowEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setBlurRadius(kShadowBlur * scale);
        effect->setOffset(0, kShadowOffset * scale);
        effect->setColor(QColor::fromRgbF(0, 0, 0, kShadowAlpha));
    } else {
        setGraphicsEffect(nullptr);
    }
    applyingLook_ = false;
}

void ParagraphTextView::fitHeightToText()
{
    document()->setTextWidth(viewport()->width());
    const double text = document()->documentLayout()->documentSize().height();
    const double frame = height() - viewport()->height();
    const double wanted = std::max(kMinimumHeight, text + frame);
    if (std::abs(height() - wanted) > kHeightTolerance)
        resize(width(), int(std::ceil(wanted)));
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
