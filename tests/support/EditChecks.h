#pragma once

// What the tests of page edits ask again and again: the error an edit throws, the paragraphs of a
// page, how far characters moved, a page changed behind an analysis's back, an installed font.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/EnginePage.h"
#include "engine/Font.h"
#include "engine/LayoutRepair.h"
#include "engine/TextBlock.h"

namespace tolva::test {

// The EngineError that `f` throws; a test failure (and saveFailed) when it throws none.
EngineError errorOf(const std::function<void()>& f);

// The paragraph blocks of a page as the analysis finds them now.
std::vector<TextBlock> blocksOf(EngineDocument& document, int pageIndex = 0);
// The first block whose text starts with `start`; a test failure (and an empty block) when none does.
TextBlock blockStartingWith(const std::vector<TextBlock>& blocks, const std::string& start);

// The snapshot less the entries of the given objects (by page-object index).
OriginSnapshot without(const OriginSnapshot& snapshot, const std::set<int>& objectIndexes);
// The largest distance between corresponding character origins of two snapshots taken in order,
// the origins of the objects in `shifted` (page-object indexes of `before`) moved by `shift` first;
// infinite when the objects or their characters do not correspond.
double largestDrift(const OriginSnapshot& before, const OriginSnapshot& after, const std::set<int>& shifted = {},
                    Point shift = {});

// `pdf` with one change made to page 0 by PDFium calls (under the engine lock), its content
// rewritten, saved in full.
std::vector<uint8_t> changed(const std::vector<uint8_t>& pdf, const std::function<void(EnginePage&)>& change);

// An installed font by PostScript name; a test failure (and an empty font) when it is not installed.
Font installed(const std::string& postScriptName, double size = 12);

}  // namespace tolva::test
