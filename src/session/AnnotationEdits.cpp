/*
 * Edits annotations in place and makes each edit undoable. An edit changes the annotation or its
 * page, refreshes the canvas if there is one, and hands the session a closure that calls the
 * opposite edit. That call records its own opposite in turn, which is what serves redo. The
 * closures hold shared pointers, so a removed annotation lives on for as long as a recorded change
 * can bring it back. The text measuring at the end also sets the width of text boxes whose text
 * changes.
 */
#include "session/AnnotationEdits.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFSelection.h"
#include "preferences/AuthorName.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"

namespace tolva {
namespace {

// Lines thinner or narrower than this carry no visible mark.
constexpr double minimumLineExtent = 0.5;

// The name is returned untranslated, only marked for the translation tools. Whatever is neither
// underline nor strikeout counts as a highlight.
const char* actionName(const QString& subtype)
{
    if (subtype == QLatin1String(PDFAnnotation::underlineType))
        return QT_TRANSLATE_NOOP("UndoAction", "Underline");
    if (subtype == QLatin1String(PDFAnnotation::strikeOutType))
        return QT_TRANSLATE_NOOP("UndoAction", "Strikethrough");
    return QT_TRANSLATE_NOOP("UndoAction", "Highlight");
}

// Tools that mark no text would also end up as highlights here, so markSelection turns them away
// before it asks.
QString subtypeOf(MarkupTool tool)
{
    switch (tool) {
    case MarkupTool::underline:
        return QString::fromLatin1(PDFAnnotation::underlineType);
    case MarkupTool::strikeOut:
        return QString::fromLatin1(PDFAnnotation::strikeOutType);
    default:
        return QString::fromLatin1(PDFAnnotation::highlightType);
    }
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// Text boxes are measured in points, whatever the screen's resolution, with the font's own
// advances: at 12 pixels hinting rounds every advance to whole pixels, so measure 100 times
// larger, unhinted, and scale back.
constexpr double magnification = 100;

// Built on the first call and kept. 72 / 0.0254 rounds to 2835 dots per metre, which is 72 dpi, so
// one pixel of this device is one point.
const QImage& pointDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFont magnified(const QFont& font)
{
    QFont large = font;
    // A font sized in pixels reports no positive point size; its pixel size then serves as points,
    // which are equal on the 72 dpi device. With neither, 12 is used.
    const double size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() > 0 ? font.pixelSize() : 12;
    large.setPointSizeF(size * magnification);
    large.setHintingPreference(QFont::PreferNoHinting);
    return large;
}

}  // namespace

void AnnotationEdits::setColor(const std::shared_ptr<PDFAnnotation>& annotation, const QColor& color)
{
    // Read before the change, because undo needs it. Going from red to blue records red; undoing
    // calls this method with red and so records blue for the redo.
    const QColor previous = annotation->color();
    annotation->setColor(color);
    if (auto* canvas = session_.canvas())
        canvas->setNeedsDisplay();
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Change Color"),
                          [annotation, previous](DocumentSession& s) { AnnotationEdits(s).setColor(annotation, previous); });
}

void AnnotationEdits::addAnnotation(const std::shared_ptr<PDFAnnotation>& annotation,
                                    const std::shared_ptr<PDFPage>& page, int index)
{
    page->addAnnotation(annotation, index);
    // Added from elsewhere than the page view (undo, the annotation list), it shows at once.
    if (auto* canvas = session_.canvas())
        canvas->setNeedsDisplay();
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Add Annotation"), [annotation, page](DocumentSession& s) {
        AnnotationEdits(s).removeAnnotation(annotation, page);
    });
}

void AnnotationEdits::removeAnnotation(const std::shared_ptr<PDFAnnotation>& annotation,
                                       const std::shared_ptr<PDFPage>& page)
{
    // The place must be found before the removal: the second of three annotations gives 1, and
    // undo inserts it there again. One that is not on the page gives -1, which addAnnotation takes
    // as on top.
    const auto before = page->annotations();
    const auto place = std::find(before.begin(), before.end(), annotation);
    const int index = place == before.end() ? -1 : int(place - before.begin());
    page->removeAnnotation(annotation);
    if (auto* canvas = session_.canvas())
        canvas->setNeedsDisplay();
    if (annotation == session_.selectedAnnotation()) {
        if (auto* canvas = session_.canvas())
            canvas->revalidateSelectedAnnotation(true);
    }
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Delete Annotation"),
                          [annotation, page, index](DocumentSession& s) {
                              AnnotationEdits(s).addAnnotation(annotation, page, index);
                          });
}

// Each index is taken after the earlier removals. With A, B and C at 4, 5 and 6, each is found at
// 4; putting them back at 4 in reverse order, C, B, A, restores the old order.
void AnnotationEdits::removeAnnotations(const std::vector<Placed>& annotations)
{
    for (const auto& [annotation, page] : annotations)
        removeAnnotation(annotation, page);
}

// The caller says which bounds to go back to, so an annotation that already stands at `bounds` can
// still be undone. Undo passes the two rectangles swapped.
void AnnotationEdits::setBounds(const std::shared_ptr<PDFAnnotation>& annotation, const Rect& bounds,
                                const Rect& previousBounds)
{
    annotation->setBounds(bounds);
    if (auto* canvas = session_.canvas())
        canvas->updateSelectionOutline();
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Move"), [annotation, bounds, previousBounds](DocumentSession& s) {
        AnnotationEdits(s).setBounds(annotation, previousBounds, bounds);
    });
}

void AnnotationEdits::setText(const std::shared_ptr<PDFAnnotation>& annotation, const QString& text)
{
    // A null and an empty text are the same text to the user.
    const QString previous = annotation->contents().isNull() ? QStringLiteral("") : annotation->contents();
    if (previous == text)
        return;
    annotation->setContents(text);
    if (annotation->type() == QLatin1String(PDFAnnotation::freeTextType)) {
        // A text box without a font of its own is measured in the system font at 12 points.
        QFont font = annotation->font().value_or(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        if (!annotation->font())
            font.setPointSizeF(12);
        Rect bounds = annotation->bounds();
        // Only the width follows the text; origin and height stay. Undo comes through here too, so
        // it measures the old text again instead of restoring a stored width.
        bounds.size.width = textBoxWidth(text, font);
        annotation->setBounds(bounds);
    }
    if (auto* canvas = session_.canvas())
        canvas->updateSelectionOutline();
    session_.recordChange(QT_TRANSLATE_NOOP("UndoAction", "Edit Text"), [annotation, previous](DocumentSession& s) {
        AnnotationEdits(s).setText(annotation, previous);
    });
}

void AnnotationEdits::markSelection()
{
    if (!isTextMarkup(session_.tool()))
        return;
    auto* canvas = session_.canvas();
    if (!canvas)
        return;
    const auto selection = canvas->currentSelection();
    if (!selection || selection->isEmpty())
        return;

    const QString subtype = subtypeOf(session_.tool());
    // Only highlights are translucent, so the text under them stays readable; the other two are
    // drawn opaque.
    const QColor ink = withAlpha(color(session_.inkColor()),
                                 subtype == QLatin1String(PDFAnnotation::highlightType) ? highlightAlpha : 1.0);
    const QString author = markupAuthorName(session_.settings());
    std::vector<Placed> made;
    for (const auto& line : selection->selectionsByLine()) {
        const auto pages = line.pages();
        if (pages.empty())
            continue;
        // A line is marked on the first of its pages only.
        const auto& page = pages.front();
        const Rect bounds = line.bounds(*page);
        if (bounds.isNull() || bounds.width() <= minimumLineExtent || bounds.height() <= minimumLineExtent)
            continue;
        auto annotation = PDFAnnotation::create(bounds, subtype);
        if (!annotation)
            continue;
        annotation->setColor(ink);
        annotation->setUserName(author);
        annotation->setModificationDate(QDateTime::currentDateTime());
        const double w = bounds.width();
        const double h = bounds.height();
        annotation->setQuadrilateralPoints({{0, h}, {w, h}, {0, 0}, {w, 0}});
        // Added to the page directly, because this class's addAnnotation would record a change for
        // every line; the single change below covers them all.
        page->addAnnotation(annotation);
        made.emplace_back(annotation, page);
    }
    // With no usable line the selection stays and no change is recorded.
    if (made.empty())
        return;
    canvas->clearSelection();
    session_.recordChange(actionName(subtype),
                          [made](DocumentSession& s) { AnnotationEdits(s).removeAnnotations(made); });
}

// markSelection reads the tool from the session, so the tool is switched around the call. Its
// early returns all come back here, and the former tool is set again even when nothing was marked.
void AnnotationEdits::highlightSelection()
{
    const MarkupTool previous = session_.tool();
    session_.setTool(MarkupTool::highlight);
    markSelection();
    session_.setTool(previous);
}

void AnnotationEdits::setInkColor(InkColor ink, const std::shared_ptr<PDFAnnotation>& annotation)
{
    const bool isHighlight = annotation->type() == QLatin1String(PDFAnnotation::highlightType);
    setColor(annotation, withAlpha(color(ink), isHighlight ? highlightAlpha : 1.0));
}

void AnnotationEdits::deleteAnnotation(const std::shared_ptr<PDFAnnotation>& annotation)
{
    // Held in a local, since the page is still needed for the undo step once the annotation has
    // left it. An annotation on no page is left alone, selection included.
    const auto page = annotation->page();
    if (!page)
        return;
    removeAnnotation(annotation, page);
    if (session_.selectedAnnotation() == annotation)
        session_.setSelectedAnnotation(nullptr);
}

double AnnotationEdits::textBoxWidth(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(magnified(font), &pointDevice());
    double widest = 0;
    for (const auto& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line) / magnification);
    // A widest line of 30.2 points gives 31 + 10 = 41. Empty text would give 10 and gets the
    // minimum of 24.
    return std::max(24.0, std::ceil(widest) + 10);
}

double AnnotationEdits::textHeight(const QString& text, const QFont& font, double wrapWidth, double limit)
{
    const QFontMetricsF metrics(magnified(font), &pointDevice());
    // Width and limit are enlarged like the font, so lines wrap where they would at normal size,
    // and the result is scaled back.
    const QRectF area(0, 0, wrapWidth * magnification, limit * magnification);
    const QRectF used = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // The measured rectangle can be taller than the area it was given, hence the cap: 120 points
    // of text with a limit of 100 return 100.
    return std::min(limit, used.height() / magnification);
}

}  // namespace tolva
