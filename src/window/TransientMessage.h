#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QLabel;

namespace tolva {

// The transient message at the bottom of the canvas: the session's toast, in lines centred on the
// glass material in a rounded rectangle, at most 460 points wide. It rises in from the bottom edge
// as it fades in and sinks out the same way; the session clears the text after its own delay. The
// text is shown as plain text, whatever it holds.
//
// Main thread only.
class TransientMessage : public QWidget {
    Q_OBJECT

public:
    static constexpr int paddingX = 16;
    static constexpr int paddingY = 9;
    static constexpr int maximumWidth = 460;
    static constexpr double cornerRadius = 14;
    static constexpr int slideDistance = 24;
    static constexpr int transitionMilliseconds = 380;

    explicit TransientMessage(QWidget* parent = nullptr);

    QString text() const;
    // A text shows the message with it (rising in when it was away); an empty text sends it out.
    void setText(const QString& text);
    // Whether it is meant to be seen now (it may still be on its way out).
    bool isShownNow() const { return shown_; }
    QLabel* label() const { return label_; }

    // Where its top left corner rests when shown; on its way in or out it is drawn lower.
    void placeAt(const QPoint& shownTopLeft);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyProgress(double progress);

    QLabel* label_ = nullptr;
    bool shown_ = false;
    double progress_ = 0;
    QPoint shownTopLeft_;
    QVariantAnimation transition_;
};

}  // namespace tolva
