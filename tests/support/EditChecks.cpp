/*
 * Helpers that run, measure and prepare page edits for tests. When an expectation fails, they
 * record a non-fatal GoogleTest failure and still return a fallback value, so the calling test
 * runs on. Snapshots filtered by without() can go to largestDrift(), which signals a mismatch by
 * its result and records no failure itself.
 */
#include "support/EditChecks.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <fpdf_edit.h>

#include "engine/FontService.h"
#include "engine/TextBlockAnalyzer.h"
#include "pdfium/EngineLock.h"

namespace tolva::test {

EngineError errorOf(const std::function<void()>& f)
{
    try {
        // Only an EngineError is caught; an exception of another type passes through to the
        // caller.
        f();
    } catch (const EngineError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return EngineError::saveFailed();
}

std::vector<TextBlock> blocksOf(EngineDocument& document, int pageIndex)
{
    return TextBlockAnalyzer::blocks(document.page(pageIndex)->textObjects());
}

TextBlock blockStartingWith(const std::vector<TextBlock>& blocks, const std::string& start)
{
    for (const TextBlock& b : blocks) {
        if (b.text().starts_with(start))
            return b;
    }
    ADD_FAILURE() << "no block starts with " << start;
    return {};
}

OriginSnapshot without(const OriginSnapshot& snapshot, const std::set<int>& objectIndexes)
{
    OriginSnapshot out;
    for (const ObjectOrigins& entry : snapshot) {
        if (!objectIndexes.contains(entry.objectIndex))
            out.push_back(entry);
    }
    return out;
}

double largestDrift(const OriginSnapshot& before, const OriginSnapshot& after, const std::set<int>& shifted,
                    Point shift)
{
    // Infinity exceeds every finite tolerance, so a mismatch cannot pass as a small drift.
    constexpr double kApart = std::numeric_limits<double>::infinity();
    if (before.size() != after.size())
        return kApart;
    double worst = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].origins.size() != after[i].origins.size())
            return kApart;
        // Entries pair by position; the object index in `after` is not compared.
        const Point d = shifted.contains(before[i].objectIndex) ? shift : Point{};
        for (size_t k = 0; k < before[i].origins.size(); ++k) {
            const Point p = before[i].origins[k], q = after[i].origins[k];
            // With p (10, 20), shift (0, -14) and q (10, 6.5), the drift is 0.5.
            worst = std::max(worst, std::hypot(p.x + d.x - q.x, p.y + d.y - q.y));
        }
    }
    return worst;
}

std::vector<uint8_t> changed(const std::vector<uint8_t>& pdf, const std::function<void(EnginePage&)>& change)
{
    auto doc = EngineDocument::open(pdf);
    {
        EngineLock lock;
        // Declared after the lock, so this page pointer is released while the lock is still held.
        auto page = doc->page(0);
        change(*page);
        // Without this, PDFium would leave changed page objects out of the saved content stream.
        EXPECT_TRUE(FPDFPage_GenerateContent(page->handle()));
    }
    return doc->data();
}

Font installed(const std::string& postScriptName, double size)
{
    const auto font = FontService::shared().font(postScriptName, size);
    EXPECT_TRUE(font) << postScriptName;
    return font.value_or(Font{});
}

}  // namespace tolva::test
