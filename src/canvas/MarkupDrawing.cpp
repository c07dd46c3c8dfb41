/*
 * Turns a press, drag and release on a page into a new annotation of the session's tool. Notes and
 * text boxes are complete at the press and go straight to the view. Ink and shapes are put on the
 * page as a preview by begin(), reshaped by continueTo(), then taken off by finish(), which adds
 * the result through AnnotationEdits if it is large enough. The preview, its page and the ink path
 * are shared state that cancel() clears.
 */
#include "canvas/MarkupDrawing.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>

#include "canvas/TolvaPDFView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "preferences/AuthorName.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

QString subtype(const char* name)
{
    return QString::fromLatin1(name);
}

// Works for a drag in any direction: (50, 80) to (20, 100) gives origin (20, 80), width 30 and
// height 20.
Rect spanned(const Point& a, const Point& b)
{
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

Rect grown(const Rect& r, double by)
{
    return Rect(r.minX() - by, r.minY() - by, r.width() + 2 * by, r.height() + 2 * by);
}

// begin() has dealt with text markup, notes, text boxes and ink before it asks, so the default
// stands for the line.
const char* shapeType(MarkupTool tool)
{
    switch (tool) {
    case MarkupTool::rectangle:
        return PDFAnnotation::squareType;
    case MarkupTool::oval:
        return PDFAnnotation::circleType;
    default:
        return PDFAnnotation::lineType;
    }
}

}  // namespace

void MarkupDrawing::begin(const std::shared_ptr<PDFPage>& page, const Point& point)
{
    DocumentSession* session = view_.session();
    if (!session || !page)
        return;
    // A preview left from an unfinished drag is taken off its page before its pointer is replaced.
    cancel();
    const MarkupTool tool = session->tool();
    // Text markup marks a selection; nothing is drawn.
    if (isTextMarkup(tool))
        return;
    if (tool == MarkupTool::note || tool == MarkupTool::text) {
        if (auto placed = tool == MarkupTool::note ? makeNote(point) : makeTextBox(point))
            view_.addPlacedAnnotation(placed, page);
        return;
    }
    const QColor ink = color(session->inkColor());
    std::shared_ptr<PDFAnnotation> annotation;
    if (tool == MarkupTool::ink) {
        // The stroke covers the page while it is drawn; on release it gets bounds of its own.
        const Rect mediaBox = page->bounds(PDFPage::Box::media);
        annotation = PDFAnnotation::create(mediaBox, subtype(PDFAnnotation::inkType));
        if (annotation) {
            QPainterPath path;
            path.moveTo(point.x, point.y);
            inkPath_ = path;
            // The annotation holds its path relative to the corner of its bounds, while inkPath_
            // stays in page coordinates; each use shifts a copy.
            annotation->addPath(path.translated(-mediaBox.minX(), -mediaBox.minY()));
        }
    } else {
        // The bounds stay empty until continueTo() gives them a size, so a press without a drag
        // leaves nothing to keep.
        annotation = PDFAnnotation::create(Rect(point.x, point.y, 0, 0), subtype(shapeType(tool)));
        if (annotation && tool == MarkupTool::line) {
            annotation->setStartPoint({0, 0});
            annotation->setEndPoint({0, 0});
        }
    }
    if (!annotation) {
        inkPath_.reset();
        return;
    }
    annotation->setColor(ink);
    annotation->setBorderLineWidth(session->strokeWidth());
    page_ = page;
    start_ = point;
    annotation_ = annotation;
    // Added to the page directly, as a preview only; the lasting addition is made in finish().
    page->addAnnotation(annotation);
    view_.setNeedsDisplay();
}

std::shared_ptr<PDFAnnotation> MarkupDrawing::makeNote(const Point& point) const
{
    // begin() has checked the session before calling this, and makeTextBox() relies on the same
    // check.
    const DocumentSession& session = *view_.session();
    // Centres the note on the click.
    auto note = PDFAnnotation::create(Rect(point.x - noteSize / 2, point.y - noteSize / 2, noteSize, noteSize),
                                      subtype(PDFAnnotation::textType));
    if (!note)
        return nullptr;
    note->setColor(color(session.inkColor()));
    note->setIconType(PDFAnnotation::IconType::note);
    note->setContents(QString());
    note->setUserName(markupAuthorName(session.settings()));
    return note;
}

std::shared_ptr<PDFAnnotation> MarkupDrawing::makeTextBox(const Point& point) const
{
    const DocumentSession& session = *view_.session();
    auto box = PDFAnnotation::create(Rect(point.x, point.y - textBoxDrop, textBoxWidth, textBoxHeight),
                                     subtype(PDFAnnotation::freeTextType));
    if (!box)
        return nullptr;
    box->setContents(QString());
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(textBoxFontSize);
    box->setFont(font);
    // Yellow letters on white paper would be unreadable: yellow ink writes black.
    const InkColor ink = session.inkColor();
    box->setFontColor(color(ink == InkColor::yellow ? InkColor::black : ink));
    box->setColor(Qt::transparent);
    return box;
}

void MarkupDrawing::continueTo(const Point& point)
{
    DocumentSession* session = view_.session();
    if (!annotation_ || !page_ || !session)
        return;
    const double width = session->strokeWidth();
    const QString type = annotation_->type();
    if (type == QLatin1String(PDFAnnotation::inkType)) {
        if (!inkPath_)
            return;
        inkPath_->lineTo(point.x, point.y);
        const Rect bounds = annotation_->bounds();
        const auto paths = annotation_->paths();
        // The longer path replaces the previous one, so the preview holds a single path however
        // many moves arrive.
        if (!paths.empty())
            annotation_->removePath(paths.front());
        annotation_->addPath(inkPath_->translated(-bounds.minX(), -bounds.minY()));
    } else if (type == QLatin1String(PDFAnnotation::lineType)) {
        // Line ends are relative to the bounds; the start stays where the press was, whichever way
        // the line goes.
        const Rect bounds = grown(spanned(start_, point), 2 * width);
        // From (100, 100) to (60, 130) at width 2, the margin is 4 and the bounds are (56, 96), 48
        // by 38; the start becomes (44, 4) and the end (4, 34).
        annotation_->setBounds(bounds);
        annotation_->setStartPoint({start_.x - bounds.minX(), start_.y - bounds.minY()});
        annotation_->setEndPoint({point.x - bounds.minX(), point.y - bounds.minY()});
    } else {
        annotation_->setBounds(grown(spanned(start_, point), width));
    }
    view_.setNeedsDisplay();
}

void MarkupDrawing::finish()
{
    if (!annotation_ || !page_)
        return;
    // Emptying annotation_ here keeps the closing cancel() from removing the annotation a second
    // time, while page_ and inkPath_ stay set for keepInk().
    const auto annotation = std::exchange(annotation_, nullptr);
    const auto page = page_;
    // The preview comes off first, because the same object may be added again below through
    // AnnotationEdits.
    page->removeAnnotation(annotation);
    view_.setNeedsDisplay();
    if (DocumentSession* session = view_.session()) {
        if (annotation->type() == QLatin1String(PDFAnnotation::inkType)) {
            keepInk(*annotation);
        } else {
            const Rect bounds = annotation->bounds();
            // One long side is enough, so a level or upright line is kept although its other
            // extent is small.
            if (bounds.width() > minimumShapeExtent || bounds.height() > minimumShapeExtent) {
                AnnotationEdits(*session).addAnnotation(annotation, page);
                view_.select(annotation);
            }
        }
    }
    cancel();
}

// Builds a new annotation instead of keeping the preview, whose bounds are the whole media box.
// Colour and line width come from the preview, as they were set at the press. It needs inkPath_
// and page_, so it must run before cancel().
void MarkupDrawing::keepInk(const PDFAnnotation& drawn)
{
    // A click or the smallest scribble leaves nothing.
    if (!inkPath_ || inkPath_->elementCount() < minimumInkElements)
        return;
    // The stroke gets bounds of its own, with room for the line's width.
    const QRectF box = inkPath_->boundingRect();
    // The margin also gives a perfectly flat stroke some height: one 50 long at width 3 gets
    // bounds 62 by 12.
    const Rect bounds = grown(Rect(box.x(), box.y(), box.width(), box.height()), 2 * view_.session()->strokeWidth());
    auto stroke = PDFAnnotation::create(bounds, subtype(PDFAnnotation::inkType));
    if (!stroke)
        return;
    stroke->setColor(drawn.color());
    stroke->setBorderLineWidth(drawn.borderLineWidth());
    stroke->addPath(inkPath_->translated(-bounds.minX(), -bounds.minY()));
    AnnotationEdits(*view_.session()).addAnnotation(stroke, page_);
}

void MarkupDrawing::cancel()
{
    // After finish() has taken the annotation, this is skipped and only the remaining state is
    // cleared.
    if (annotation_ && page_) {
        page_->removeAnnotation(annotation_);
        view_.setNeedsDisplay();
    }
    annotation_ = nullptr;
    page_ = nullptr;
    inkPath_.reset();
}

}  // namespace tolva
