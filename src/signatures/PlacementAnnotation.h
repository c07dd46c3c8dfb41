#pragma once

#include <memory>

#include <QFont>
#include <QString>

#include "engine/Geometry.h"
#include "session/Placement.h"

namespace tolva {

class PDFAnnotation;

// What a click in sign mode puts on the page for the armed placement. The canvas calls
// `placementAnnotation` with the clicked point in the page's space and adds what comes back to that
// page itself (recording the change, selecting the annotation, disarming or not).
namespace placements {

constexpr double signatureWidthLimit = 170;
constexpr double textFontSize = 12;  // text and date
constexpr double markFontSize = 18;  // check and cross
constexpr double textBoxWidth = 160;
// The box starts this far left of the click, and its middle lies on the click.
constexpr double boxLeftOfClick = 4;
constexpr double boxHeightPerFontSize = 1.5;

// The annotation the placement makes at `point` (page space: points, origin at the lower left), on
// no page yet: a signature as a `SignatureAnnotation` centred on the point, never wider than 170
// points and never enlarged; text, today's date, a check mark or a cross as a frameless text box on
// a clear background in the dark ink, its vertical middle on the point. Never fails.
std::shared_ptr<PDFAnnotation> placementAnnotation(const Placement& placement, const Point& point);

// The bounds of a signature whose media box has that size, placed at the point.
Rect signatureBounds(const Size& mediaBox, const Point& point);
// The bounds of a text, date or mark box of that width and font size at the point.
Rect boxBounds(double width, double fontSize, const Point& point);

// What a text, date or mark box says: nothing for text, today's date in the long style of the user's
// locale without the weekday ("December 17, 2026" in English (United States)), "✓" or "✗".
QString boxText(Placement::Kind kind);
// The system font at the box's size (18 points for marks, 12 otherwise).
QFont boxFont(Placement::Kind kind);
// 160 points for text; for the others the text's width in that font, measured in points, plus 10,
// and at least 24.
double boxWidth(Placement::Kind kind, const QString& text, const QFont& font);

// Today's date as the date box writes it, in the given locale (an ICU or Qt name such as "en_US").
QString longDate(const QDate& date, const QString& localeName);

}  // namespace placements
}  // namespace tolva
