#pragma once

// Redaction: everything under a set of marks (rectangles in page space) leaves the page so that no
// tool can recover it, and everything else stays where it was. Covered characters leave their
// text objects (the kept characters come back as new text objects at their old places, or as a
// picture when their font cannot write them), image pixels under a mark are painted black, shapes
// and groups that lie wholly under a mark go, and every annotation that meets a mark goes with its
// pop-up, its replies and its form field. Groups (form XObjects) a mark reaches into are redacted
// inside, at any depth, as the page is: a group whose form only this use draws is written anew in
// place, one whose form is drawn elsewhere too (another page, twice on this one) gets a copy of its
// own first, so that the other uses keep what they show. Annotations' appearances are no groups of
// the page. What could not be removed is named in the report, and
// textUnder reads back what is still under the marks so that a caller can verify the result from
// the saved bytes.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fpdfview.h>

#include "engine/EngineDocument.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "engine/RedactionReport.h"

namespace tolva {

namespace Redaction {

// A mark covers a glyph that holds the centre of the glyph's box, or more than this share of it.
inline constexpr double kCoveredShare = 0.4;
// Marks grow by this much (points) before they are asked whether they hold a whole object.
inline constexpr double kWholeObjectGrowth = 0.5;
// textUnder looks inside each mark by a quarter of its size, at most this much (points).
inline constexpr double kMaxVerificationInset = 1;

// Groups are followed this deep at most (a group on the page is at depth 1).
inline constexpr int kMaxGroupDepth = 32;

// The leftover texts of the report.
inline constexpr const char* kCyclicGroupLeftover = "A group of objects that draws itself couldn't be redacted.";
inline constexpr const char* kDeepGroupLeftover = "A group of objects nested more than 32 deep couldn't be redacted.";
inline constexpr const char* kImageLeftover = "An image under a mark couldn't be cleared.";
// The failure when the page's text cannot be read.
inline constexpr const char* kTextUnreadable = "The page's text couldn't be read.";

}  // namespace Redaction

// Whether a mark covers a glyph's box: a mark contains the box's centre (minimum edges in, maximum
// edges out), or the box has an area and more than kCoveredShare of it lies under one mark.
bool glyphIsCovered(const std::vector<Rect>& marks, const Rect& box);

// Removes what lies under `marks` from page `pageIndex`, paints each mark with `fill` (on top of
// everything) when one is given, rewrites the page and keeps its other text in place. An empty list
// of marks does nothing at all (not even check the page). Images that only this page drew leave
// the document, and every later save of the document is a full one. Holds the engine lock throughout. Throws pageOutOfRange, or editFailed when the
// page's text cannot be read or the page cannot be rewritten (the caller then discards the document).
RedactionReport applyRedactions(EngineDocument& document, int pageIndex, const std::vector<Rect>& marks,
                                std::optional<RGBA> fill);

// What goes from a page around its content when marks are applied to it: every annotation that
// meets a mark, with its pop-up, its replies and its form field, emptied so that nothing of it stays
// in a saved file, and the page's thumbnail and its applications' private data, which show what was
// under the marks. For the engine's own pages, and for a page whose content was redacted as a copy
// of it. The number of annotations removed (pop-ups not counted). Lock held by the caller.
int clearBesideContent(FPDF_PAGE page, const std::vector<Rect>& marks);

// applyRedactions for every page of `marksByPage`, in ascending page order, the reports summed.
// Every page of the document is loaded first: rewriting a page makes PDFium look at all of them,
// and a page it cannot load fails the run with pageOutOfRange before anything changed.
RedactionReport applyRedactions(EngineDocument& document, const std::map<int, std::vector<Rect>>& marksByPage,
                                std::optional<RGBA> fill);

// The text still under each mark, looked for a little inside it (a quarter of its width and height,
// at most kMaxVerificationInset), trimmed of white space and control characters; marks over no text
// give nothing, so the list is not aligned with the marks. A page without a text layer gives an
// empty list. Throws pageOutOfRange.
std::vector<std::string> textUnder(EngineDocument& document, int pageIndex, const std::vector<Rect>& marks);

// Deletes the document's embedded files; the number deleted.
int removeAttachments(EngineDocument& document);

}  // namespace tolva
