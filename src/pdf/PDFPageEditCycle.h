#pragma once

// The one-page edit cycle between the framework and the engine, which works on PDF bytes. The page
// goes out alone in a document of its own, upright (rotation 0), as bytes; the engine changes them
// (a paragraph edit, a redaction, a recognised-text layer, recompressed images); what it made comes
// back as what the page draws. The page itself stays: its dictionary, and with it its place in the
// document, rotation, boxes, annotations with their pop-ups, the form fields its widgets belong to,
// and every link and outline entry that leads to it. Only its content and resources are new.
//
// Going back is the same cycle: the bytes taken before an edit, put back, restore the page's content
// (undo).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace tolva {

class EngineDocument;
class PDFPage;

namespace PDFPageEditCycle {

// The page alone in a document of its own at rotation 0, as PDF bytes, with its content,
// annotations and form fields (a field being edited committed first); none when PDFium cannot load
// or copy it.
std::optional<std::vector<uint8_t>> uprightBytes(const PDFPage& page);

// Makes page 0 of `edited` (bytes from uprightBytes, changed or not) what `page` draws. False, with
// the page unchanged, when the bytes do not open as a PDF with a page or its content cannot be
// carried over.
bool putBack(PDFPage& page, std::span<const uint8_t> edited);

// putBack from the engine's copy as it stands in memory (page 0 of `edited`, a document opened from
// uprightBytes and changed), with no save of it and no second reading of the saved bytes. A copy the
// edit embedded installed fonts into still goes through a save, which subsets them to what the page
// shows. False, with the page unchanged, as putBack.
bool putBack(PDFPage& page, EngineDocument& edited);

// putBack for several pages of one document at once: page i of `edited` is what pages[i] draws
// (`edited` has as many pages as there are, and no page is named twice). What the edited pages share
// (fonts, images) is stored once, as in `edited`: a whole document rewritten by the engine (its
// images recompressed, say) comes back no larger than the engine made it. All or nothing: false,
// with every page unchanged, when the bytes do not open, hold another number of pages, or cannot be
// carried over, or when the pages are not all of one document.
bool putBack(const std::vector<std::shared_ptr<PDFPage>>& pages, std::span<const uint8_t> edited);

// What putBackRedacted took from the page beside its content.
struct Cleared {
    int annotations = 0;        // annotations removed, pop-ups not counted
    bool besideContent = false;  // any annotation, the thumbnail or private data went
};

// putBack for a redaction of the page's upright copy under `marks` (page space): what lies around
// the content and showed what the marks covered goes from the page too, as the engine took it off
// the copy: every annotation that meets a mark, with its pop-up, its replies and its form field,
// emptied, and the page's thumbnail and private data. None, with the page unchanged, when the
// content cannot be put back. What goes beside the content is not in the bytes from before: undo of
// such a redaction brings back a copy of the whole page instead.
std::optional<Cleared> putBackRedacted(PDFPage& page, std::span<const uint8_t> edited, const std::vector<Rect>& marks);

// The edit a page goes through: the upright page's bytes in, the edited bytes out (none when there
// is nothing to change). May throw; the page is then left as it was and the exception goes on.
using Edit = std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t> upright)>;

// The edit a page goes through in the engine: the upright page opened as an engine document, changed
// in place; false when there is nothing to change. May throw, as Edit.
using EngineEdit = std::function<bool(EngineDocument& upright)>;

// The whole cycle on the calling thread. The bytes from before the edit (for undo) when the page
// took the edit; none when the page could not be copied, the edit answered nothing, or its bytes
// could not be put back (then the page is as it was).
std::optional<std::vector<uint8_t>> apply(PDFPage& page, const Edit& edit);
// The same with the edit made on the copy opened in the engine and put back from it as it stands
// (putBack from an EngineDocument). A copy that does not open in the engine throws its EngineError.
std::optional<std::vector<uint8_t>> applyInEngine(PDFPage& page, const EngineEdit& edit);

}  // namespace PDFPageEditCycle
}  // namespace tolva
