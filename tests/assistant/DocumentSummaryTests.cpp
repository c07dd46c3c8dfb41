/*
 * Checks how a document's passages are grouped into parts for summarizing, which parts are read
 * when there are many, and how pages are worded in the status line, the prompts and the excerpts.
 * Two helpers reduce the grouping cases to plain lists of numbers: one builds an index from page
 * lengths, the other turns parts back into sizes. Passages and parts hold zero-based pages; the
 * wording shows them from one.
 */
#include <gtest/gtest.h>

#include "assistant/AssistantPrompts.h"
#include "assistant/DocumentSummary.h"

namespace tolva {
namespace {

// An index with one passage per page of the given lengths (characters).
PassageIndex indexOfLengths(const std::vector<int>& lengths)
{
    QStringList pages;
    for (const int length : lengths)
        pages.append(QString(length, u'x'));
    return PassageIndex(pages);
}

std::vector<int> partSizes(const std::vector<summary::Part>& parts)
{
    std::vector<int> sizes;
    for (const summary::Part& part : parts)
        sizes.push_back(int(part.text.size()));
    return sizes;
}

TEST(DocumentSummary, GroupsWholePassagesIntoPartsOfAtMost6500Characters)
{
    // The limit counts the passages' own characters and leaves out the joining spaces: 4 × 1200 +
    // 1100 + 600 = 6500 still fits, although the text is 6505 long. One character more makes 6501,
    // so the last passage starts a new part instead of being cut.
    struct Case {
        std::vector<int> passages;
        std::vector<int> parts;  // characters, with one joining space between passages
    } cases[] = {
        {{1200, 1200, 1200, 1200, 1200, 600}, {6000 + 4, 600}},
        {{1200, 1200, 1200, 1200, 1100, 600}, {6500 + 5}},
        {{1200, 1200, 1200, 1200, 1100, 601}, {5900 + 4, 601}},
        {{1000}, {1000}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const PassageIndex index = indexOfLengths(c.passages);
        EXPECT_EQ(partSizes(summary::parts(index)), c.parts);
    }

    const PassageIndex pages({"One.", "Two. " + QString(1100, u'y') + ".", "Three."});
    const std::vector<summary::Part> parts = summary::parts(pages);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].firstPage, 0);
    EXPECT_EQ(parts[0].lastPage, 2);
    EXPECT_TRUE(parts[0].text.startsWith("One. Two. yyy"));
    EXPECT_TRUE(parts[0].text.endsWith("y. Three."));
    // The total is of the passages alone: 4 + (5 + 1100 + 1) + 6 = 1116, two less than the joined
    // text.
    EXPECT_EQ(summary::totalCharacters(pages), 4 + 1106 + 6);
}

TEST(DocumentSummary, ReadsAtMostTwelvePartsSpreadOverTheDocument)
{
    auto sampledIndexes = [](int count) {
        std::vector<summary::Part> parts;
        for (int i = 0; i < count; ++i)
            parts.push_back(summary::Part{i, i, QString::number(i)});
        std::vector<int> kept;
        for (const summary::Part& part : summary::sampled(parts))
            kept.push_back(part.firstPage);
        return kept;
    };
    EXPECT_EQ(sampledIndexes(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(sampledIndexes(12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(sampledIndexes(13), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(sampledIndexes(24), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
    // Pick i of 12 is part i × count / 12, rounded down: with 100 parts, pick 1 is 8.33, so 8, and
    // pick 11 is 91.67, so 91.
    EXPECT_EQ(sampledIndexes(100), (std::vector<int>{0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91}));
}

TEST(DocumentSummary, StatusLineAndNotePromptNameThePages)
{
    const summary::Part onePage{2, 2, "text"};
    EXPECT_EQ(summary::progressText(onePage, 0, 2), QStringLiteral("Reading pages 3\u20133 (1 of 2)\u2026"));
    EXPECT_EQ(summary::progressText(summary::Part{0, 9, {}}, 11, 12),
              QStringLiteral("Reading pages 1\u201310 (12 of 12)\u2026"));
    // A %1 in the document's text must reach the prompt as it stands, not be taken for a
    // QString::arg() place marker.
    EXPECT_EQ(prompts::notePrompt(3, 3, "Body %1 text"),
              "Write 2-4 short bullet notes on the key facts in this part of a document (pages 3-3). "
              "End each note with [p. N].\n\nBody %1 text");
}

TEST(DocumentSummary, ExcerptsCarryTheirPageAndPagesAreDistinctAscending)
{
    const std::vector<Passage> passages{{2, "third"}, {0, "first"}, {2, "again"}};
    EXPECT_EQ(summary::excerpts(passages), "[p. 3] third\n\n[p. 1] first\n\n[p. 3] again");
    // Excerpts keep the given order and repeats, while the page list drops the second 3 and sorts.
    EXPECT_EQ(summary::pageNumbers(passages), (std::vector<int>{1, 3}));
    EXPECT_EQ(summary::excerpts({}), "");
}

}  // namespace
}  // namespace tolva
