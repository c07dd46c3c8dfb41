/*
 * Searches short texts through FoldedText under different settings for case and accents, and
 * compares the hits as pairs of offset and length. Both count UTF-16 units of the source as it was
 * before folding.
 */
#include <gtest/gtest.h>

#include "pdf/FoldedText.h"

namespace tolva {
namespace {

using Hits = std::vector<std::pair<int, int>>;

// Text and query must be folded with the same options, or equal characters would not compare
// equal.
Hits find(const char* source, const char* query, bool caseInsensitive, bool diacriticInsensitive)
{
    const auto text = FoldedText::fold(QString::fromUtf8(source), caseInsensitive, diacriticInsensitive);
    return text.find(FoldedText::fold(QString::fromUtf8(query), caseInsensitive, diacriticInsensitive));
}

TEST(FoldedText, MatchesWholeCharactersUnderEachOption)
{
    // Hits map back to the source: the sharp s folds to two letters, yet the hit on the whole word
    // is 6 long, not 7. A run of white space matches one space, so "b\r\nc" is a hit of 4 at
    // offset 3. Hits do not overlap: "aaaa" holds "aa" at 0 and 2.
    const struct {
        const char* source;
        const char* query;
        bool ci, di;
        Hits hits;
    } cases[] = {
        {"Invoice INVOICE", "invoice", true, false, {{0, 7}, {8, 7}}},
        {"Invoice INVOICE", "invoice", false, false, {}},
        {"Stra\xC3\x9F" "e", "STRASSE", true, false, {{0, 6}}},
        {"Stra\xC3\x9F" "e", "stras", true, false, {}},  // half of the sharp s is no match
        {"caf\xC3\xA9", "cafe", false, false, {}},
        {"caf\xC3\xA9", "cafe", false, true, {{0, 4}}},
        {"cafe\xCC\x81", "cafe", false, false, {}},  // decomposed: the accent belongs to the e
        {"cafe\xCC\x81", "caf\xC3\xA9", false, false, {{0, 5}}},
        {"cafe\xCC\x81", "CAFE", true, true, {{0, 5}}},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "lodz", true, true, {{0, 4}}},
        {"\xEF\xAC\x81ne", "fine", true, false, {{0, 3}}},
        {"a  b\r\nc", "b c", false, false, {{3, 4}}},
        {"aaaa", "aa", false, false, {{0, 2}, {2, 2}}},
        {"a\xF0\x9F\x98\x80" "b", "\xF0\x9F\x98\x80" "B", true, false, {{1, 3}}},
        {"abc", "", true, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(c.source, c.query, c.ci, c.di), c.hits) << c.source << " / " << c.query;
}

}  // namespace
}  // namespace tolva
