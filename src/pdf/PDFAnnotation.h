#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPainterPath>
#include <QString>

#include "engine/Geometry.h"

namespace tolva {

class PDFAppearance;
class PDFPage;
class PDFiumDocument;

// One annotation: a live object over its PDF dictionary. It is the same object for its whole life:
// a page hands out the same PDFAnnotation for the same dictionary every time, and an annotation
// taken off its page keeps its dictionary, so that putting the very object back (undo) puts back
// that very dictionary, in the same document, under the same object number.
//
// Every property reads and writes the dictionary, so what the object says is what a save writes.
// An annotation made here and not yet on a page lives in a small document of its own and moves into
// the page's document when it is first added.
//
// Geometry is in page space, except quadrilateral points, line end points and ink paths, which are
// relative to the origin of the bounds (so that they move with the bounds) and written to the file
// in page space. Changing the bounds moves them with the origin.
//
// Annotations made here, and annotations of the kinds drawn below read from a file, get a new
// appearance stream at every change while they are on a page (a move needs none: the stream is
// drawn relative to the bounds), so that every reader shows what the properties say; a stamp read
// from a file keeps its own picture. Every PDFium call is made under the engine lock.
class PDFAnnotation : public std::enable_shared_from_this<PDFAnnotation> {
public:
    // Subtypes (the PDF names, as `type` answers them).
    static constexpr const char* highlightType = "Highlight";
    static constexpr const char* underlineType = "Underline";
    static constexpr const char* strikeOutType = "StrikeOut";
    static constexpr const char* inkType = "Ink";
    static constexpr const char* squareType = "Square";
    static constexpr const char* circleType = "Circle";
    static constexpr const char* lineType = "Line";
    static constexpr const char* textType = "Text";
    static constexpr const char* freeTextType = "FreeText";
    static constexpr const char* stampType = "Stamp";
    static constexpr const char* linkType = "Link";
    static constexpr const char* widgetType = "Widget";
    static constexpr const char* popupType = "Popup";
    static constexpr const char* fileAttachmentType = "FileAttachment";

    // The icon of a note ("Text" annotation).
    enum class IconType { comment, key, note, help, newParagraph, paragraph, insert };

    // A new annotation of the subtype `type` with the given bounds, on no page. None for a subtype
    // that is no PDF name or bounds that are not finite.
    static std::shared_ptr<PDFAnnotation> create(const Rect& bounds, const QString& type);

    virtual ~PDFAnnotation();
    PDFAnnotation(const PDFAnnotation&) = delete;
    PDFAnnotation& operator=(const PDFAnnotation&) = delete;

    // The subtype, for instance "Highlight"; empty when the dictionary has none.
    QString type() const;
    // The page the annotation is on; none while it is on no page.
    std::shared_ptr<PDFPage> page() const;

    Rect bounds() const;
    // Moves or resizes; quadrilateral points, line end points and ink paths keep their place relative
    // to the origin.
    void setBounds(const Rect& bounds);

    // The colour (/C) with the annotation's opacity. The clear colour (alpha 0) is an empty /C: no
    // colour. Without a /C a highlight is yellow, a text box clear, anything else black. The opacity
    // is carried once: by the appearance the framework draws (which notes it), else by the
    // constant opacity (/CA).
    QColor color() const;
    void setColor(const QColor& color);

    // The interior colour of a square, a circle or a line's endings (/IC); none when the interior
    // is left unpainted.
    std::optional<QColor> interiorColor() const;

    // The text of the annotation (/Contents); a null string when it has none.
    QString contents() const;
    void setContents(const QString& contents);

    // The contents as rich text (/RC, XHTML) and the subject (/Subj); null strings when none.
    QString richContents() const;
    void setRichContents(const QString& contents);
    QString subject() const;
    void setSubject(const QString& subject);

    // The file a file attachment annotation attaches: its name and its bytes (filters undone);
    // none for another annotation.
    struct AttachedFile {
        QString name;
        QByteArray content;
    };
    std::optional<AttachedFile> attachedFile() const;

    // The font and font colour of a text box (/DA, with the family also in /DS); none when the
    // annotation has no default appearance.
    std::optional<QFont> font() const;
    void setFont(const QFont& font);
    std::optional<QColor> fontColor() const;
    void setFontColor(const QColor& color);

    // The author (/T); a null string when none.
    QString userName() const;
    void setUserName(const QString& name);
    // The modification date (/M); none when missing or unreadable.
    std::optional<QDateTime> modificationDate() const;
    void setModificationDate(const QDateTime& date);

    // Quadrilaterals of text markup, four points each (upper left, upper right, lower left, lower
    // right), relative to the origin of the bounds.
    std::vector<Point> quadrilateralPoints() const;
    void setQuadrilateralPoints(const std::vector<Point>& points);

    // The border's line width (/BS /W, else /Border); none when the annotation sets none (readers
    // then use 1).
    std::optional<double> borderLineWidth() const;
    void setBorderLineWidth(std::optional<double> width);

    // The icon of a note (/Name); none when it names none of these.
    std::optional<IconType> iconType() const;
    void setIconType(IconType icon);
    // The name of a stamp (/Name), for instance "Approved"; empty when none.
    QString stampName() const;
    void setStampName(const QString& name);

    // The end points of a line (/L), relative to the origin of the bounds; (0, 0) when missing.
    Point startPoint() const;
    void setStartPoint(const Point& point);
    Point endPoint() const;
    void setEndPoint(const Point& point);

    // The strokes of an ink annotation (/InkList), relative to the origin of the bounds. A path is
    // written as the polylines of its subpaths (curves flattened), one stroke each.
    std::vector<QPainterPath> paths() const;
    void addPath(const QPainterPath& path);
    // Removes the strokes that `path` was written as (compared within 0.01 point).
    void removePath(const QPainterPath& path);

    // Draws the normal appearance: the annotation as its properties describe it, in the space of
    // `appearance` (origin at the lower left of the bounds). A subclass that draws itself overrides
    // this; it may call the base to draw as an annotation of its type does.
    virtual void drawAppearance(PDFAppearance& appearance) const;
    // Writes a new appearance stream now when the annotation is on a page (every setter does this);
    // a subclass whose own state changed calls it.
    void refreshAppearance();

    // The object number of the dictionary in its current document (changes when the annotation
    // moves into another document).
    uint32_t objectNumber() const;

protected:
    // A new annotation, as `create` makes it; for subclasses. Check `isValid` afterwards.
    PDFAnnotation(const Rect& bounds, const QString& type);
    bool isValid() const;

private:
    friend class PDFPageAnnotations;
    struct Bound {};

public:
    // An annotation over the existing dictionary `objectNumber` of a page's document (pages make these).
    PDFAnnotation(Bound, std::shared_ptr<PDFiumDocument> store, uint32_t objectNumber,
                  const std::shared_ptr<PDFPage>& page);

private:
    // The document that holds the dictionary now (the page's, while it is on one). Lock held.
    PDFiumDocument* currentStore() const;
    // Whether this object writes the appearance stream itself.
    bool drawsItsAppearance() const;
    // The opacity: the constant opacity (/CA) when there is one, else the one the drawn appearance
    // notes, else 1. Lock held.
    double opacity() const;
    // Moves every page-space coordinate array by (dx, dy). Lock held.
    void shiftGeometry(double dx, double dy);
    // Writes the end points of a line, relative to the origin of the bounds.
    void setLine(const Point& start, const Point& end);
    // After a change: a new appearance now, or when the annotation is next put on a page.
    void didChange();
    // A property change: `write(document)` changes the dictionary, then didChange follows. Nothing
    // happens for an annotation without a dictionary. Takes the lock.
    template <class Write>
    void change(Write&& write);

    mutable std::shared_ptr<PDFiumDocument> store_;
    uint32_t objectNumber_ = 0;
    std::weak_ptr<PDFPage> page_;
    bool isMadeHere_ = false;
    bool isAppearanceStale_ = false;
};

}  // namespace tolva
