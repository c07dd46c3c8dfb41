#include <gtest/gtest.h>

#include "engine/KeptLines.h"
#include "engine/TextBlockAnalyzer.h"

namespace tolva {
namespace {

TextObject line(const std::string& text, double right, double y)
{
    TextObject o;
    o.text = text;
    o.fontSize = 10;
    o.matrix = Matrix::translation(72, y);
    o.bounds = Rect(72, y - 2, right - 72, 10);
    o.fontName = "Helvetica";
    return o;
}

// A justified paragraph of three lines whose first line ends in a hyphenated word.
TextBlock paragraph()
{
    const auto blocks = TextBlockAnalyzer::blocks({line("The first line ends in a distri-", 400, 700),
                                                   line("buted word and the second line", 400.5, 688),
                                                   line("is the last but one; this is the", 399.8, 676),
                                                   line("end.", 100, 664)});
    EXPECT_EQ(blocks.size(), 1u);
    return blocks.at(0);
}

TEST(KeptLines, LinesBeforeTheFirstChangeStay)
{
    const TextBlock block = paragraph();
    ASSERT_EQ(block.text(), "The first line ends in a distributed word and the second line is the last but one; this is the end.");
    const auto kept = [&](const std::string& text, int style = 0) { return keptLines(block, {{text, style}}); };

    EXPECT_TRUE(kept(block.text()).isUnchanged);
    EXPECT_EQ(kept(block.text()).count, 4u);

    const KeptLines appended = kept(block.text() + " More.");
    EXPECT_FALSE(appended.isUnchanged);
    EXPECT_EQ(appended.count, 3u);
    EXPECT_EQ(appended.rest, (std::vector<StyledText>{{"end. More.", 0}}));

    // A change in the third line keeps two.
    EXPECT_EQ(kept("The first line ends in a distributed word and the second line is not the last").count, 2u);
    // A change in the second half of the hyphenated word keeps nothing: "distri-" would stay.
    const KeptLines broken = kept("The first line ends in a distribution word and the second line");
    EXPECT_EQ(broken.count, 0u);
    EXPECT_EQ(broken.rest.front().text, "The first line ends in a distribution word and the second line");
    // Letters added to the first word of the second line: the first line stays only when the word
    // it breaks stays whole.
    EXPECT_EQ(kept("The first line ends in a distributed wordy and so on").count, 1u);
    // Another style is another text.
    EXPECT_EQ(kept(block.text(), 1).count, 0u);
    EXPECT_FALSE(kept(block.text(), 1).isUnchanged);
    EXPECT_TRUE(kept(block.text(), 1).rest.empty());  // style 1 is no style of the block
}

TEST(KeptLines, RewrittenObjectsAreThoseAfterTheKeptLines)
{
    TextBlock block = paragraph();
    int index = 10;
    for (TextLine& l : block.lines)
        for (TextObject& o : l.objects)
            o.objectIndex = index++;
    KeptLines kept;
    kept.count = 2;
    EXPECT_EQ(rewrittenObjectIndexes(block, kept), (std::set<int>{12, 13}));
}

}  // namespace
}  // namespace tolva
