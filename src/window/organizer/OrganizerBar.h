#pragma once

#include <set>

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QMenu;
class QSlider;

namespace tolva {

class PageOrganizer;

// The bar that floats at the top of the page organizer: how many pages the document has (or how many
// are selected), Rotate Left and Right and Delete for the selection, Insert Blank Page, the page
// commands under "More", and a slider for the thumbnails' width. With nothing selected the rotate and
// delete buttons are disabled, Insert Blank Page goes after the last page and "More" acts on the last
// page; Delete is disabled too while the selection covers every page.
//
// Main thread only; it shows the organizer's state and follows it.
class OrganizerBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int spacing = 14;
    static constexpr int insetX = 16;
    static constexpr int insetY = 8;
    static constexpr int countMinimumWidth = 80;
    static constexpr int dividerHeight = 18;
    static constexpr int sliderWidth = 90;

    explicit OrganizerBar(PageOrganizer& organizer, QWidget* parent = nullptr);

    // "12 pages" with nothing selected, else "3 selected".
    QString countText() const;
    QAbstractButton* rotateLeftButton() const { return rotateLeft_; }
    QAbstractButton* rotateRightButton() const { return rotateRight_; }
    QAbstractButton* deleteButton() const { return delete_; }
    QAbstractButton* insertButton() const { return insert_; }
    QAbstractButton* moreButton() const { return more_; }
    QSlider* slider() const { return slider_; }

    // The pages the buttons act on: the selection, the last page for "More" and Insert Blank Page
    // when it is empty (none in a document without pages).
    std::set<int> morePages() const;
    int insertAfter() const;
    // The "More" menu as it would open now (filled with the page commands).
    void fillMoreMenu(QMenu& menu);

    // Follows the organizer's selection, page count and width.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<PageOrganizer> organizer_;
    QLabel* count_ = nullptr;
    QAbstractButton* rotateLeft_ = nullptr;
    QAbstractButton* rotateRight_ = nullptr;
    QAbstractButton* delete_ = nullptr;
    QAbstractButton* insert_ = nullptr;
    QAbstractButton* more_ = nullptr;
    QSlider* slider_ = nullptr;
};

}  // namespace tolva
