#pragma once

#include <cstdint>
#include <memory>

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QString>

class QPainter;

namespace tolva {

class PDFPage;

// The picture of one page with its number under it, as the sidebar's page list (118 points wide)
// and the page organizer (90 to 280) show it: the picture on white with rounded corners and a soft
// shadow, an accent border while it is current or selected, and the number, white on an accent
// capsule for the current page. Until its picture comes it shows a white rectangle of the page's
// proportions.
//
// A value that a list's delegate paints; the lists keep no widget per page.
struct PageThumbnail {
    static constexpr double spacing = 6;  // between the picture and the number
    static constexpr double pictureCornerRadius = 2;
    static constexpr double borderCornerRadius = 4;
    static constexpr double borderWidth = 2.5;
    static constexpr double inset = 4;  // around the picture, and the border's reach beyond it
    static constexpr double labelInsetX = 6;
    static constexpr double labelInsetY = 1;
    static constexpr double shadowOpacity = 0.16;
    static constexpr double shadowRadius = 2.5;
    static constexpr double shadowOffsetY = 1;

    std::shared_ptr<PDFPage> page;
    int number = 1;           // 1-based, shown in the label
    bool isCurrent = false;   // the document's current page (sidebar): border and accent label
    bool isSelected = false;  // selected (organizer, drag image): border only
    double width = 118;       // of the picture, in points
    int revision = 0;         // the session's revision when the thumbnail was made

    // What identifies a run of the thumbnail's task: the revision, the width's whole points and the
    // page's rotation ("3-150-90"). The picture is asked for again only when it changes.
    QString taskID() const;
    // The picture's frame in points: the width and the page's displayed proportions (not rounded),
    // as extreme as the cache allows.
    QSizeF frameSize() const;
    // The whole thumbnail: the picture with its inset, the spacing and the number's label.
    QSizeF size() const;
    // "Page N", what assistive technology reads.
    QString accessibleName() const;

    // The label's font: the small caption font of the palette's widgets.
    static QFont labelFont();
    // Paints the thumbnail centred in `rect`, the picture (null: the white stand-in) fitted into its
    // frame keeping its proportions.
    void paint(QPainter& painter, const QRectF& rect, const QPalette& palette, const QImage& picture) const;
};

}  // namespace tolva
