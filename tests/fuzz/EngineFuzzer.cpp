// Fuzz target over the engine: open, find the paragraphs of the first pages, replace one, delete
// one and move one, save, and read the save back. A save handed out must open again with the
// document's pages, each page that loaded before loading again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace tolva;

constexpr int kPagesEdited = 2;
// Documents small enough to ask every page for its fonts' characters, as the application does.
constexpr int kPagesForCoverage = 8;

std::vector<TextBlock> paragraphs(EngineDocument& doc, int index)
{
    // The page is released before any edit loads it again.
    return TextBlockAnalyzer::blocks(doc.page(index)->textObjects());
}

void edit(EngineDocument& doc, int index, const CharactersByFont& coverage)
{
    try {
        auto blocks = paragraphs(doc, index);
        if (blocks.empty())
            return;
        std::vector<StyledText> runs = blocks.front().runs;
        if (runs.empty())
            runs.push_back({"", 0});
        runs.back().text += " Tolva";
        replaceParagraph(doc, blocks.front(), index, runs, std::nullopt, coverage);
    } catch (const EngineError&) {
    }
    try {
        auto blocks = paragraphs(doc, index);
        if (blocks.size() > 1)
            deleteParagraph(doc, blocks.back(), index);
    } catch (const EngineError&) {
    }
    try {
        auto blocks = paragraphs(doc, index);
        if (!blocks.empty())
            moveParagraph(doc, blocks.front(), index, 6, -4);
    } catch (const EngineError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::shared_ptr<EngineDocument> doc;
    try {
        doc = EngineDocument::open(std::span<const uint8_t>(data, size));
    } catch (const EngineError&) {
        return 0;
    }
    const int count = doc->pageCount();
    CharactersByFont coverage;
    try {
        if (count <= kPagesForCoverage)
            coverage = doc->charactersByFont();
    } catch (const EngineError&) {
        // A page that does not load: the application edits with what it knows, as here.
    }
    for (int i = 0; i < std::min(count, kPagesEdited); ++i)
        edit(*doc, i, coverage);

    std::vector<bool> loads(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        try {
            doc->page(i);
            loads[size_t(i)] = true;
        } catch (const EngineError&) {
        }
    }
    std::vector<uint8_t> saved;
    try {
        saved = doc->data();
    } catch (const EngineError&) {
        return 0;  // refused, not handed out
    }
    std::shared_ptr<EngineDocument> reread;
    try {
        reread = EngineDocument::open(saved);
    } catch (const EngineError&) {
        TOLVA_FUZZ_CHECK(false, "a save that the engine cannot open");
    }
    TOLVA_FUZZ_CHECK(reread->pageCount() == count, "a save with another page count");
    for (int i = 0; i < count; ++i) {
        if (!loads[size_t(i)])
            continue;
        try {
            reread->page(i);
        } catch (const EngineError&) {
            TOLVA_FUZZ_CHECK(false, "a page that loaded before does not load from the save");
        }
    }
    return 0;
}
