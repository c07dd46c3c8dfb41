#pragma once

// Content commit and layout repair: writing a page's content anew after its objects changed, and
// undoing what the rewrite disturbed in the objects the edit did not touch: characters of other text
// objects put back where they were, colours that came back changed set again. Edits reach these
// through PageTransaction, which calls them in their one order inside its hold of the engine lock.

#include <optional>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/LayoutRepair.h"

namespace tolva::ContentCommit {

// The styles of a page's objects, one slot per object index, as the edit left them.
using SavedStyles = std::vector<std::optional<ObjectStyle>>;

// The message of an edit whose page content could not be regenerated.
inline constexpr const char* kRewriteFailed = "The page couldn't be rewritten.";

// Records the page's object styles, then writes its content anew; the styles recorded. Throws
// editFailed when PDFium cannot write it. Lock held by the caller.
SavedStyles commit(EnginePage& page);
// Writes the page's content anew, recording nothing. Throws editFailed. Lock held by the caller.
void rewrite(EnginePage& page);

// Repairs page `pageIndex` after a commit: the characters of the objects in `before` (one origin list
// per text object the edit left alone, in page order) that the rewrite moved go back where they were,
// colours of `saved` that came back changed are set again, and the page is rewritten once more when
// anything was corrected. Lists without a partner are skipped. Throws pageOutOfRange or editFailed.
// Lock held by the caller.
void restoreLayout(EngineDocument& document, int pageIndex, const std::vector<OriginList>& before,
                   const SavedStyles& saved);

// Sets the colours of `saved` again on the objects whose colours came back different; the number of
// objects recoloured. Lock held by the caller.
int reapplyColors(EnginePage& page, const SavedStyles& saved);

}  // namespace tolva::ContentCommit
