#pragma once

#include <array>
#include <chrono>
#include <memory>

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include "session/DocumentSession.h"
#include "session/SessionClock.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QToolButton;

namespace tolva {

class SymbolButton;

// The small capsule at the bottom of the canvas: the current page out of the page count, the zoom
// level, buttons to the previous and the next page, a field to type a page number into and a menu
// of zoom levels. It comes up whenever the reader moves (a scroll, another page, another zoom, the
// pointer near the bottom edge: the session's `indicatorPing`) and fades 2.2 seconds after the last
// such event, unless the pointer rests on it or a page number is being typed then. Faded, it is
// transparent, 8 points lower, and lets the pointer through to the canvas.
//
// The delay runs on the session's clock. The window makes a fresh one each time it comes back
// after the pages mode. Main thread only.
class PageIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr std::array<int, 7> zoomPercentages{50, 75, 100, 125, 150, 200, 300};
    static constexpr std::chrono::milliseconds hideDelay{2200};
    static constexpr int spacing = 10;
    static constexpr int paddingX = 14;
    static constexpr int paddingY = 7;
    static constexpr int pageFieldWidth = 44;
    static constexpr int dividerHeight = 14;
    static constexpr int hiddenOffset = 8;
    static constexpr int fadeMilliseconds = 280;

    explicit PageIndicator(DocumentSession& session, QWidget* parent = nullptr);
    ~PageIndicator() override;

    // "3 of 12", and "125%" for a scale of 1.25 (rounded half away from zero).
    static QString pageLabel(int pageIndex, int pageCount);
    static QString zoomLabel(double scale);

    // Whether it is meant to be seen now (it may still be fading).
    bool isShownNow() const { return visible_; }
    bool isEditing() const { return editing_; }
    bool isHovering() const { return hovering_; }
    // The opacity it is drawn with now.
    double opacity() const { return opacity_; }

    QAbstractButton* previousButton() const;
    QAbstractButton* nextButton() const;
    QAbstractButton* pageButton() const;
    QLineEdit* pageField() const { return field_; }
    QToolButton* zoomButton() const { return zoomButton_; }
    QMenu* zoomMenu() const { return zoomMenu_; }

    // Opens the page field with the current number in it and the focus; Return goes there,
    // Escape closes the field without moving.
    void beginPageEntry();
    void commitPageEntry();
    void cancelPageEntry();
    // The pointer came onto the capsule or left it.
    void handleHover(bool hovering);

    // Where its bottom edge rests when shown: the window keeps this at the padding above the
    // canvas's bottom edge; faded, it is drawn `hiddenOffset` lower.
    void placeAt(const QPoint& shownTopLeft);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void wake();
    void scheduleHide();
    void setVisibleState(bool visible);
    void setEditing(bool editing);
    void refresh();
    void applyOpacity(double opacity);
    int pageCount() const;

    QPointer<DocumentSession> session_;
    bool editing_ = false;
    bool visible_ = true;
    bool hovering_ = false;
    bool appeared_ = false;
    std::shared_ptr<SessionClock::Task> hideTask_;
    double opacity_ = 1;
    QPoint shownTopLeft_;
    QVariantAnimation fade_;

    SymbolButton* previous_ = nullptr;
    SymbolButton* next_ = nullptr;
    QAbstractButton* page_ = nullptr;
    QLineEdit* field_ = nullptr;
    QWidget* divider_ = nullptr;
    QToolButton* zoomButton_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
};

}  // namespace tolva
