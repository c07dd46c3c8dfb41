#pragma once

#include <chrono>
#include <memory>

#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include "session/SessionClock.h"

namespace tolva {

// The one-line hint under a floating bar: how the chosen tool is used. It comes up shown each time
// it is shown or given another text, hides itself 4 seconds later and stays hidden (still laid
// out, transparent) until its text changes or it is shown anew. The same text again changes
// nothing, so switching between tools with the same hint does not bring a faded hint back.
//
// It takes no clicks: they reach whatever lies under it. Its 4 seconds run on the clock it is
// given (the session's), so tests can move time themselves; the fade itself takes real time.
//
// Main thread only.
class ToolHint : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds visibleTime{4000};
    static constexpr int fadeMilliseconds = 400;

    explicit ToolHint(std::shared_ptr<SessionClock> clock, QWidget* parent = nullptr);
    ~ToolHint() override;

    const QString& text() const { return text_; }
    // Another text is another hint: shown for 4 seconds again (once the widget is shown).
    void setText(const QString& text);
    // Whether the hint is meant to be seen now (its opacity heads for 1), or has hidden itself.
    bool isShown() const { return shown_; }
    // The opacity it is drawn with now.
    double opacity() const { return opacity_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void shownChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the hint and starts its 4 seconds anew.
    void start();
    void setShown(bool shown);
    QFont captionFont() const;

    std::shared_ptr<SessionClock> clock_;
    std::shared_ptr<SessionClock::Task> hideTask_;
    QString text_;
    bool shown_ = false;
    double opacity_ = 0;
    QVariantAnimation fade_;
};

}  // namespace tolva
