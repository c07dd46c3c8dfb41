#include <gtest/gtest.h>

#include "engine/EngineDocument.h"
#include "engine/FontService.h"
#include "engine/LineLayout.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"

namespace tolva::LineLayout {

void PrintTo(const PlacedRun& r, std::ostream* os)
{
    const Matrix& m = r.matrix;
    *os << "{\"" << r.text << "\", " << r.style << ", [" << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.e
        << " " << m.f << "]}";
}

}  // namespace tolva::LineLayout

namespace tolva {
namespace {

using namespace LineLayout;

// Widths that are easy to add up: 10 points for every character of a word, 5 for every space.
// Style 2 has no font.
Measure simpleMeasure()
{
    Measure m;
    m.hasFont = [](int style) { return style != 2; };
    m.width = [](std::string_view text, int) {
        double w = 0;
        for (char c : text)
            w += c == ' ' ? 5 : 10;
        return w;
    };
    return m;
}

std::vector<TextStyle> threeStyles()
{
    std::vector<TextStyle> styles(3);
    styles[0].size = 10;
    styles[1].size = 20;
    styles[2].size = 10;
    return styles;
}

std::vector<LaidLine> layOut(const std::vector<StyledText>& runs, double firstWidth = 1000, double otherWidth = 1000,
                             const std::set<int>& spaceless = {})
{
    return layOutLines(runs, threeStyles(), simpleMeasure(), spaceless, firstWidth, otherWidth);
}

// The lines as text: pieces joined by "|", spaces shown as "_", a hard end as "⏎".
std::vector<std::string> shape(const std::vector<LaidLine>& lines)
{
    std::vector<std::string> out;
    for (const LaidLine& line : lines) {
        std::string s;
        for (const Piece& p : line.pieces) {
            if (!s.empty())
                s += "|";
            s += p.isSpace ? std::string(p.text.size(), '_') : p.text;
        }
        if (line.endsHard)
            s += "⏎";
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(LineLayout, BreaksAtSpacesAndHardBreaks)
{
    const struct {
        const char* name;
        std::vector<StyledText> runs;
        double firstWidth, otherWidth;
        Lines expected;
    } cases[] = {
        {"tab is one space", {{"a\tb", 0}}, 1000, 1000, {"a|_|b"}},
        {"two spaces are one piece", {{"a  b", 0}}, 1000, 1000, {"a|__|b"}},
        {"leading spaces dropped", {{"   a", 0}}, 1000, 1000, {"a"}},
        {"spaces after a hard break dropped", {{"a\n  b", 0}}, 1000, 1000, {"a⏎", "b"}},
        {"spaces at a wrap dropped", {{"aa   bb", 0}}, 30, 30, {"aa", "bb"}},
        {"trailing spaces stay on the last line", {{"a  ", 0}}, 1000, 1000, {"a|__"}},
        {"first line narrower", {{"aaaaa aaaaa aaaaa aaaaa aaaaa", 0}}, 100, 120,
         {"aaaaa", "aaaaa|_|aaaaa", "aaaaa|_|aaaaa"}},
        {"0.4 over the width stays", {{"aaaaa aaaaa", 0}}, 104.6, 104.6, {"aaaaa|_|aaaaa"}},
        {"0.6 over the width wraps", {{"aaaaa aaaaa", 0}}, 104.4, 104.4, {"aaaaa", "aaaaa"}},
        {"a word that changes style moves whole", {{"xx aaa", 0}, {"bbb", 1}}, 60, 60, {"xx", "aaa|bbb"}},
        {"an overlong word stands alone", {{"aa bbbbbbbb cc", 0}}, 30, 30, {"aa", "bbbbbbbb", "cc"}},
        {"an overlong first word", {{"bbbbbbbb cc", 0}}, 30, 30, {"bbbbbbbb", "cc"}},
        {"empty line between breaks", {{"a\n\nb", 0}}, 1000, 1000, {"a⏎", "⏎", "b"}},
        {"text ending in a break", {{"a\n", 0}}, 1000, 1000, {"a⏎", ""}},
        {"line separator", {{"a\u2028b", 0}}, 1000, 1000, {"a⏎", "b"}},
        {"paragraph separator", {{"a\u2029b", 0}}, 1000, 1000, {"a⏎", "b"}},
        {"carriage return", {{"a\rb", 0}}, 1000, 1000, {"a⏎", "b"}},
        {"CR LF is one break", {{"a\r\nb", 0}}, 1000, 1000, {"a⏎", "b"}},
        {"CR LF across runs is one break", {{"a\r", 0}, {"\nb", 1}}, 1000, 1000, {"a⏎", "b"}},
        {"CR CR is two", {{"a\r\rb", 0}}, 1000, 1000, {"a⏎", "⏎", "b"}},
        {"no-break space is part of a word", {{"a\u00A0b c", 0}}, 1000, 1000, {"a\u00A0b|_|c"}},
        {"runs without a font are left out", {{"a ", 0}, {"zzz", 2}, {"b", 1}}, 1000, 1000, {"a|_|b"}},
        {"runs of unknown styles are left out", {{"a", -1}, {"b", 3}, {"c", 0}}, 1000, 1000, {"c"}},
        {"nothing at all", {}, 1000, 1000, {""}},
        {"only spaces", {{"   ", 0}}, 1000, 1000, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shape(layOut(c.runs, c.firstWidth, c.otherWidth)), c.expected) << c.name;
}

TEST(LineLayout, PiecesCarryStyleAndMeasuredWidth)
{
    const auto lines = layOut({{"ab\t ", 0}, {"cd", 1}});
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<Piece> expected{{"ab", 0, 20, false}, {"  ", 0, 10, true}, {"cd", 1, 20, false}};
    EXPECT_EQ(lines[0].pieces, expected);
    EXPECT_EQ(lineWidth(lines[0].pieces), 50);

    // Spaces of a spaceless style are estimated at 0.28 × size each.
    const auto estimated = layOut({{"a  b", 1}}, 1000, 1000, {1});
    ASSERT_EQ(estimated[0].pieces.size(), 3u);
    EXPECT_DOUBLE_EQ(estimated[0].pieces[1].width, 2 * 20 * 0.28);

    EXPECT_EQ(lineWidth({}), 0);
    EXPECT_EQ(lineWidth({{" ", 0, 5, true}, {" ", 0, 5, true}}), 0);
    EXPECT_EQ(lineWidth({{"a", 0, 10, false}, {" ", 0, 5, true}, {"b", 0, 10, false}, {" ", 0, 5, true}}), 25);
}

Placement upright(TextAlignment alignment, double x0 = 72, double x1 = 72, double right = 300)
{
    Placement p;
    p.x0 = x0;
    p.x1 = x1;
    p.right = right;
    p.alignment = alignment;
    p.lineAdvance = 14;
    p.firstBaseline = 700;
    return p;
}

PlacedRun run(const std::string& text, int style, double x, double y) { return {text, style, {1, 0, 0, 1, x, y}}; }

TEST(LineLayout, PlacesAlignedLines)
{
    // "aaaaa bb" (75 wide) / "ccc" (30) / "dd" (20), wrapped at 100.
    const auto lines = layOut({{"aaaaa bb ccc dd", 0}}, 100, 60);
    ASSERT_EQ(shape(lines), (Lines{"aaaaa|_|bb", "ccc|_|dd"}));
    const struct {
        TextAlignment alignment;
        std::vector<std::vector<PlacedRun>> expected;
    } cases[] = {
        {TextAlignment::left, {{run("aaaaa bb", 0, 50, 700)}, {run("ccc dd", 0, 60, 686)}}},
        {TextAlignment::right, {{run("aaaaa bb", 0, 200 - 75, 700)}, {run("ccc dd", 0, 200 - 55, 686)}}},
        {TextAlignment::center, {{run("aaaaa bb", 0, 50 + (150 - 75) * 0.5, 700)}, {run("ccc dd", 0, 60 + (140 - 55) * 0.5, 686)}}},
        // Justified: the spare width goes into the space, every word its own run; the last line is left.
        {TextAlignment::justified, {{run("aaaaa", 0, 50, 700), run("bb", 0, 200 - 20, 700)}, {run("ccc dd", 0, 60, 686)}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeLines(lines, upright(c.alignment, 50, 60, 200), {}), c.expected) << rawValue(c.alignment);
}

TEST(LineLayout, JustifiesOnlyLinesThatWrapped)
{
    const auto lines = layOut({{"aa bb cc\ndd ee ff gg hh", 0}}, 80, 80);
    ASSERT_EQ(shape(lines), (Lines{"aa|_|bb|_|cc⏎", "dd|_|ee|_|ff", "gg|_|hh"}));
    const auto placed = placeLines(lines, upright(TextAlignment::justified, 0, 0, 100), {});
    ASSERT_EQ(placed.size(), 3u);
    // The line ended by a break is set as for left alignment.
    EXPECT_EQ(placed[0], (std::vector<PlacedRun>{run("aa bb cc", 0, 0, 700)}));
    // 100 − 70 = 30 spare over two spaces: each is 5 + 15 wide.
    EXPECT_EQ(placed[1], (std::vector<PlacedRun>{run("dd", 0, 0, 686), run("ee", 0, 40, 686), run("ff", 0, 80, 686)}));
    EXPECT_EQ(placed[2], (std::vector<PlacedRun>{run("gg hh", 0, 0, 672)}));
}

TEST(LineLayout, EmptyLinesStillStepTheBaseline)
{
    const auto placed = placeLines(layOut({{"a\n\nb", 0}}), upright(TextAlignment::left), {});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(placed[1].empty());
    EXPECT_EQ(placed[2], (std::vector<PlacedRun>{run("b", 0, 72, 700 - 28)}));

    const auto none = placeLines(layOut({}), upright(TextAlignment::center), {});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].empty());
}

TEST(LineLayout, StyleChangesStartRuns)
{
    // Without spaceless styles a run grows while the style stays, spaces included.
    const auto lines = layOut({{"aa bb ", 0}, {"cc", 1}, {"dd ee", 0}});
    const auto placed = placeLines(lines, upright(TextAlignment::left, 0, 0, 1000), {});
    EXPECT_EQ(placed[0], (std::vector<PlacedRun>{run("aa bb ", 0, 0, 700), run("cc", 1, 50, 700),
                                                 run("dd ee", 0, 70, 700)}));
}

TEST(LineLayout, SpacelessStylesWriteNoSpaces)
{
    // Style 1 (size 20) is spaceless: a space is estimated at 5.6 points and never written.
    {
        const auto lines = layOut({{"aa bb", 1}}, 1000, 1000, {1});
        const auto placed = placeLines(lines, upright(TextAlignment::left, 0, 0, 1000), {1});
        EXPECT_EQ(placed[0], (std::vector<PlacedRun>{run("aa", 1, 0, 700), run("bb", 1, 20 + 20 * 0.28, 700)}));
    }
    // Mixed with a style that has spaces: spaces of the spaceless style are dropped and the word after
    // them starts anew; spaces of the other style are written.
    {
        const auto lines = layOut({{"aa ", 1}, {"bb cc", 0}, {" dd", 1}}, 1000, 1000, {1});
        const auto placed = placeLines(lines, upright(TextAlignment::left, 0, 0, 1000), {1});
        EXPECT_EQ(placed[0], (std::vector<PlacedRun>{run("aa", 1, 0, 700), run("bb cc", 0, 25.6, 700),
                                                     run("dd", 1, 25.6 + 45 + 5.6, 700)}));
    }
    // A line that starts in the style with spaces.
    {
        const auto lines = layOut({{"aa bb", 0}, {"cc dd", 1}}, 1000, 1000, {1});
        const auto placed = placeLines(lines, upright(TextAlignment::left, 0, 0, 1000), {1});
        EXPECT_EQ(placed[0], (std::vector<PlacedRun>{run("aa bb", 0, 0, 700), run("cc", 1, 45, 700),
                                                     run("dd", 1, 65 + 5.6, 700)}));
    }
}

TEST(LineLayout, KerningNarrowsWordsForTheBreaksAndGoesWithTheirRuns)
{
    // Style 0 kerns every letter of a word 2 points closer to the next; style 1 kerns nothing.
    Measure measure = simpleMeasure();
    measure.kerning = [](std::string_view word, int style) {
        std::vector<double> kerns(word.size(), style == 0 ? -2.0 : 0.0);
        kerns.back() = 0;
        return style == 0 && word.size() >= 2 ? kerns : std::vector<double>{};
    };
    const auto lay = [&](double width) {
        return layOutLines({{"aaaa bb", 0}, {" cc", 1}}, threeStyles(), measure, {}, width, width);
    };
    // Kerned, "aaaa bb" is 40 - 6 + 5 + 20 - 2 = 57 points wide: it fits where unkerned it would not.
    EXPECT_EQ(shape(lay(57)), (Lines{"aaaa|_|bb", "cc"}));
    EXPECT_EQ(shape(lay(56.4)), (Lines{"aaaa", "bb|_|cc"}));
    const auto lines = lay(1000);
    ASSERT_EQ(shape(lines), (Lines{"aaaa|_|bb|_|cc"}));
    EXPECT_EQ(lines[0].pieces[0].width, 34);
    EXPECT_EQ(lines[0].pieces[0].kerns, (std::vector<double>{-2, -2, -2, 0}));

    // A run gathers its pieces' kerning, none for its spaces; the run of the other style starts at
    // the kerned end and carries none.
    const auto placed = placeLines(lines, upright(TextAlignment::left, 0, 0, 1000), {});
    ASSERT_EQ(placed[0].size(), 2u);
    EXPECT_EQ(placed[0][0].text, "aaaa bb");
    EXPECT_EQ(placed[0][0].kerns, (std::vector<double>{-2, -2, -2, 0, 0, -2, 0}));
    EXPECT_EQ(placed[0][1], run(" cc", 1, 57, 700));
}

TEST(LineLayout, RotatedParagraphsFollowTheirDirections)
{
    // A paragraph turned 90°: lines run up the page, the next line lies to the left.
    Placement p;
    p.x0 = 300;
    p.x1 = 300;
    p.right = 300 + 1000000;
    p.lineAdvance = 14;
    p.firstBaseline = 0;
    p.isUpright = false;
    p.unitX = {0, 1};
    p.unitY = {-1, 0};
    p.anchor = {300, 100};
    const auto lines = layOut({{"aaaa b\ncc", 0}}, 1000000, 1000000);
    ASSERT_EQ(shape(lines), (Lines{"aaaa|_|b⏎", "cc"}));

    p.alignment = TextAlignment::left;
    auto placed = placeLines(lines, p, {});
    EXPECT_EQ(placed[0], (std::vector<PlacedRun>{{"aaaa b", 0, {0, 1, -1, 0, 300, 100}}}));
    EXPECT_EQ(placed[1], (std::vector<PlacedRun>{{"cc", 0, {0, 1, -1, 0, 314, 100}}}));

    // Right alignment ends every line where the widest new line ends, not a million points away.
    p.alignment = TextAlignment::right;
    placed = placeLines(lines, p, {});
    EXPECT_EQ(placed[0], (std::vector<PlacedRun>{{"aaaa b", 0, {0, 1, -1, 0, 300, 100}}}));
    EXPECT_EQ(placed[1], (std::vector<PlacedRun>{{"cc", 0, {0, 1, -1, 0, 314, 100 + 55 - 20}}}));
    p.alignment = TextAlignment::center;
    placed = placeLines(lines, p, {});
    EXPECT_EQ(placed[1], (std::vector<PlacedRun>{{"cc", 0, {0, 1, -1, 0, 314, 100 + (55 - 20) * 0.5}}}));
}

TEST(LineLayout, MeasuresWithPdfiumFonts)
{
    auto document = EngineDocument::open(test::makeOnePagePdf(""));
    const auto font = FontService::shared().font("LiberationSans", 10);
    ASSERT_TRUE(font);
    EngineLock lock;
    FPDF_FONT sans = document->loadFont(*font);
    ASSERT_TRUE(sans);
    // Liberation Sans has Arial's widths: H 722, e 556, l 222, o 556 thousandths of the size.
    EXPECT_NEAR(pieceWidth("Hello", sans, 10), 22.78, 0.01);
    EXPECT_NEAR(pieceWidth("Hello", sans, 20), 45.56, 0.02);
    EXPECT_EQ(pieceWidth("", sans, 10), 0);
    const double space = pieceWidth(" ", sans, 10);
    EXPECT_NEAR(space, 2.78, 0.02);

    std::vector<TextStyle> styles(2);
    styles[0].size = 10;
    styles[1].size = 10;
    // Style 1 has no font: its run is left out.
    const auto lines = layOutLines({{"Hello\tHello", 0}, {"gone", 1}}, styles, {{0, sans}}, {}, 1000, 1000);
    ASSERT_EQ(shape(lines), (Lines{"Hello|_|Hello"}));
    EXPECT_NEAR(lines[0].pieces[1].width, space, 1e-9);
    EXPECT_NEAR(lineWidth(lines[0].pieces), 2 * 22.78 + 2.78, 0.04);
}

}  // namespace
}  // namespace tolva
