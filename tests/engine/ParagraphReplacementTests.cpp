#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontService.h"
#include "engine/FontShaping.h"
#include "engine/LayoutRepair.h"
#include "engine/PageEdit.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/EditFixtures.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

const std::string kPageChanged = "The page changed since this paragraph was read. Try again.";

std::string withoutWhitespace(const std::string& text)
{
    std::string out;
    for (char32_t c : utf32FromUtf8(text)) {
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t')
            appendUtf8(out, c);
    }
    return out;
}

// An object's text as the text page reads it, without the space it may add after the object.
std::string trimmed(const std::string& text)
{
    return std::string(Unicode::trimmingSpacesAndTabs(text));
}

using test::blocksOf;
using test::blockStartingWith;
using test::changed;
using test::errorOf;
using test::largestDrift;
using test::without;

TEST(ParagraphReplacement, ReplacesAnEmbeddedTwoLineParagraphInPlace)
{
    const auto pdf = test::paragraphPage();
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick brown fox");
    ASSERT_EQ(block.lines.size(), 2u);
    ASSERT_EQ(block.lineAdvance, test::kParagraphAdvance);
    const OriginSnapshot before = doc->page(0)->characterOrigins();
    const std::string fontName = block.styles.at(0).fontName;

    // Every letter is in the paragraph's own text (a pangram), so its font draws all of it.
    const std::string newText = "the lazy dog by the river jumps over the quick brown fox and the fox "
                                "jumps back over the lazy dog by the river.";
    const EditOutcome outcome = replaceParagraph(*doc, block, 0, {{newText, 0}}, std::nullopt, doc->charactersByFont());
    EXPECT_TRUE(outcome.substitutions.empty());
    EXPECT_GE(outcome.lineCount, 4);
    EXPECT_EQ(outcome.heightChange, (outcome.lineCount - 2) * test::kParagraphAdvance);

    auto reopened = EngineDocument::open(doc->data());
    const auto page = reopened->page(0);
    EXPECT_NE(withoutWhitespace(page->text()).find(withoutWhitespace(newText)), std::string::npos) << page->text();

    // The new objects: in the paragraph's font, one per line from the old start and baseline down,
    // inside the old right edge, and covered by the frame.
    std::set<int> added;
    std::set<double> baselines;
    Rect bounds = Rect::null();
    for (const TextObject& o : page->textObjects()) {
        if (o.fontName != fontName)
            continue;
        added.insert(o.objectIndex);
        baselines.insert(o.matrix.f);
        bounds = bounds.united(o.bounds);
        EXPECT_EQ(o.matrix.e, test::kParagraphX) << o.text;
        EXPECT_TRUE(o.isUpright());
        EXPECT_EQ(o.effectiveSize(), 12);
        EXPECT_LE(o.bounds.maxX(), block.frame.maxX() + 0.5) << o.text;
    }
    ASSERT_EQ(int(baselines.size()), outcome.lineCount);
    for (int i = 0; i < outcome.lineCount; ++i)
        EXPECT_TRUE(baselines.contains(test::kParagraphBaseline - test::kParagraphAdvance * i)) << i;
    EXPECT_NEAR(outcome.frame.minX(), bounds.minX(), 0.5);
    EXPECT_NEAR(outcome.frame.maxY(), bounds.maxY(), 0.5);
    EXPECT_NEAR(outcome.frame.minY(), bounds.minY(), 0.5);
    // Where the old objects were in the drawing order.
    EXPECT_EQ(*added.begin(), *block.objectIndexes().begin());

    // Everything else stays exactly where it was, although the rewrite drops its spacing operators.
    EXPECT_LE(largestDrift(without(before, block.objectIndexes()), without(page->characterOrigins(), added)), 0.02);
}

TEST(ParagraphReplacement, StaleBlockIsRefusedAndThePageIsUntouched)
{
    const auto pdf = test::paragraphPage();
    const TextBlock block = blockStartingWith(blocksOf(*EngineDocument::open(pdf)), "The quick brown fox");
    const int first = block.objects().front().objectIndex;
    const int second = block.objects().back().objectIndex;

    // Each change is made to the page and written, so that the edit sees it.
    const struct {
        const char* name;
        std::function<void(EnginePage&)> change;
    } cases[] = {
        {"second line moved by 0.01", [&](EnginePage& p) {
             FPDFPageObj_Transform(FPDFPage_GetObject(p.handle(), second), 1, 0, 0, 1, 0.01, 0);
         }},
        {"first line moved down by 0.02", [&](EnginePage& p) {
             FPDFPageObj_Transform(FPDFPage_GetObject(p.handle(), first), 1, 0, 0, 1, 0, -0.02);
         }},
        {"an image where the first line was", [&](EnginePage& p) {
             FPDF_PAGEOBJECT text = FPDFPage_GetObject(p.handle(), first);
             FPDFPage_RemoveObject(p.handle(), text);
             FPDFPageObj_Destroy(text);
             FPDFPage_InsertObjectAtIndex(p.handle(), FPDFPageObj_NewImageObj(p.document()->handle()), first);
         }},
        {"the last objects gone", [&](EnginePage& p) {
             while (FPDFPage_CountObjects(p.handle()) > second) {
                 FPDF_PAGEOBJECT o = FPDFPage_GetObject(p.handle(), FPDFPage_CountObjects(p.handle()) - 1);
                 FPDFPage_RemoveObject(p.handle(), o);
                 FPDFPageObj_Destroy(o);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = EngineDocument::open(changed(pdf, c.change));
        const auto objectsBefore = doc->page(0)->textObjects();
        const int countBefore = doc->page(0)->objectCount();
        EXPECT_EQ(errorOf([&] { replaceParagraph(*doc, block, 0, {{"New text", 0}}, std::nullopt, {}); }),
                  EngineError::editFailed(kPageChanged));
        // Nothing was created, removed or rewritten.
        EXPECT_EQ(doc->page(0)->objectCount(), countBefore);
        auto reopened = EngineDocument::open(doc->data());
        EXPECT_EQ(reopened->page(0)->textObjects(), objectsBefore);
    }

    auto doc = EngineDocument::open(pdf);
    EXPECT_EQ(errorOf([&] { replaceParagraph(*doc, TextBlock{}, 0, {{"x", 0}}, std::nullopt, {}); }),
              EngineError::editFailed("Nothing to edit."));
    EXPECT_EQ(errorOf([&] { replaceParagraph(*doc, block, 1, {{"x", 0}}, std::nullopt, {}); }),
              EngineError::pageOutOfRange(1));
}

TEST(ParagraphReplacement, SubstitutesWholeWordsThatTheSubsetFontLacks)
{
    auto doc = EngineDocument::open(test::subsetParagraphPage());
    const TextBlock block = blockStartingWith(blocksOf(*doc), "Subset fonts");
    ASSERT_EQ(block.styles.size(), 1u);
    const std::string subsetName = block.styles[0].fontName;
    ASSERT_TRUE(block.objects().front().hasSubsetPrefix()) << subsetName;
    const CharactersByFont coverage = doc->charactersByFont();
    const std::set<char32_t>& shown = coverage.at(subsetName);
    ASSERT_FALSE(shown.contains(U'a'));
    ASSERT_FALSE(shown.contains(U'z'));

    // "and", "zebra", "quiz" and "€5" lack glyphs in the subset; the rest is all there.
    const std::string newText = "Subset fonts hold only the glyphs they show and the zebra quiz costs €5 less.";
    const EditOutcome outcome = replaceParagraph(*doc, block, 0, {{newText, 0}}, std::nullopt, coverage);
    ASSERT_EQ(outcome.substitutions.size(), 1u);
    EXPECT_EQ(outcome.substitutions.begin()->first, "LiberationSans");
    EXPECT_EQ(outcome.substitutions.begin()->second, "LiberationSans");

    auto reopened = EngineDocument::open(doc->data());
    const auto page = reopened->page(0);
    EXPECT_NE(withoutWhitespace(page->text()).find(withoutWhitespace(newText)), std::string::npos) << page->text();
    // A word is drawn wholly in the subset or wholly in the stand-in: the subset's objects hold only
    // what it shows, and every word of a stand-in object has a character the subset lacks, unless
    // it is a word between two substituted ones.
    bool sawSubstitute = false;
    for (const TextObject& o : page->textObjects()) {
        if (!o.isEmbedded || o.text.find("Helvetica") != std::string::npos)
            continue;
        if (o.fontName == subsetName) {
            for (char32_t c : utf32FromUtf8(o.text))
                EXPECT_TRUE(c == ' ' || shown.contains(c)) << o.text;
        } else {
            sawSubstitute = true;
            EXPECT_EQ(o.cleanFontName(), "LiberationSans");
            EXPECT_TRUE(o.hasSubsetPrefix()) << "the stand-in is embedded as a subset too";
            for (const std::string word : {"Subset", "fonts", "hold", "glyphs", "show", "less."})
                EXPECT_EQ(o.text.find(word), std::string::npos) << o.text;
        }
    }
    EXPECT_TRUE(sawSubstitute);
}

TEST(ParagraphReplacement, KeepingAFontFollowsItsKind)
{
    auto doc = EngineDocument::open(test::makeOnePagePdf(""));
    EngineLock lock;
    FPDF_FONT helvetica = FPDFText_LoadStandardFont(doc->handle(), "Helvetica");
    FPDF_FONT sans = doc->loadFont(*FontService::shared().font("LiberationSans", 12));
    ASSERT_TRUE(helvetica && sans);
    const std::set<char32_t> coverage = {U'a', U'b', U'c', U'e', 0x301, 0x20AC};
    enum Kind { embedded, standard, other, none };
    const struct {
        const char* character;
        Kind kind;
        bool keeps;
    } cases[] = {
        {"a", embedded, true},          {"d", embedded, false},        {"e\u0301", embedded, true},
        {"\u20AC", embedded, true},     {"\u00E9", standard, true},    {"\u20AC", standard, false},
        {"\u00EF", other, false},       {"A", other, true},            {"a", none, false},
        {" ", none, false},
        // Spaces, tabs and line breaks need no glyph; other whitespace is drawn like any character.
        {" ", embedded, true},          {"\t", embedded, true},        {"\n", embedded, true},
        // PDFium reads the Latin encoding's no-break space as a plain space, so it cannot write one.
        {"\u2028", embedded, true},     {"\u00A0", embedded, false},   {"\u00A0", standard, false},
        {"\u2009", standard, false},    {"\u3000", embedded, false},   {"\u2009", other, false},
    };
    for (const auto& c : cases) {
        FPDF_FONT font = c.kind == none ? nullptr : c.kind == embedded ? sans : helvetica;
        EXPECT_EQ(ParagraphEdits::canKeep(c.character, font, c.kind == embedded, coverage, c.kind == standard), c.keeps)
            << testing::PrintToString(std::string(c.character)) << " kind " << c.kind;
    }
    FPDFFont_Close(helvetica);
    EXPECT_EQ(ParagraphEdits::standardFontNames().size(), 14u);
    EXPECT_TRUE(ParagraphEdits::standardFontNames().contains("ZapfDingbats"));
    EXPECT_FALSE(ParagraphEdits::standardFontNames().contains("helvetica"));
}

// Replaces the one-line paragraph of a page in a font given by its resources and returns the
// outcome and the reopened page's text objects.
struct Replaced {
    EditOutcome outcome;
    std::vector<TextObject> objects;
    std::string text;
};
Replaced replaceOnly(const std::vector<uint8_t>& pdf, const std::vector<StyledText>& runs,
                     std::optional<CharactersByFont> coverage = std::nullopt)
{
    auto doc = EngineDocument::open(pdf);
    const auto blocks = blocksOf(*doc);
    EXPECT_EQ(blocks.size(), 1u);
    if (blocks.empty())
        return {};
    Replaced r;
    r.outcome = replaceParagraph(*doc, blocks[0], 0, runs, std::nullopt, coverage.value_or(doc->charactersByFont()));
    auto reopened = EngineDocument::open(doc->data());
    r.objects = reopened->page(0)->textObjects();
    r.text = reopened->page(0)->text();
    return r;
}

// A one-line paragraph "Old text" in a font of the page's resources /F1.
std::vector<uint8_t> pageInFont(const std::string& fontDictionary, const std::string& oldText = "Old text")
{
    return test::makePdf({{"BT /F1 12 Tf 72 700 Td (" + oldText + ") Tj ET", 612, 792,
                           "<< /Font << /F1 " + fontDictionary + " >> >>", {}}});
}

TEST(ParagraphReplacement, FontsThePageOnlyNamesKeepWhatTheirEncodingCanWrite)
{
    const struct {
        const char* name;
        std::string font;
        std::string oldText;
        std::string newText;
        std::string keptWord;        // the word the font draws itself
        std::string substitutedWord;  // a word of the new text drawn by a stand-in
    } cases[] = {
        {"standard font, Latin encoding", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding"
         " /WinAnsiEncoding >>", "Old text", "Caf\u00E9 na\u00EFve \u20AC5", "Caf\u00E9 na\u00EFve", "\u20AC5"},
        // The standard Latin encoding has no e-acute: written in it, the character would come out
        // as another glyph.
        {"standard font, standard encoding", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
         "Old text", "Plain caf\u00E9", "Plain", "caf\u00E9"},
        // Symbol would draw Greek where Latin letters are asked for.
        {"symbol font", "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>", "abg", "abc", "", "abc"},
        // A font neither embedded nor standard draws ASCII words only.
        {"referenced font", "<< /Type /Font /Subtype /TrueType /BaseFont /ArialMT /Encoding /WinAnsiEncoding >>",
         "Old text", "plain na\u00EFve", "plain", "na\u00EFve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Replaced r = replaceOnly(pageInFont(c.font, c.oldText), {{c.newText, 0}});
        EXPECT_NE(withoutWhitespace(r.text).find(withoutWhitespace(c.newText)), std::string::npos) << r.text;
        const size_t kept = c.keptWord.empty() ? 0 : 1;
        ASSERT_EQ(r.objects.size(), kept + 1) << r.objects[0].text << " in " << r.objects[0].fontName;
        if (kept) {
            EXPECT_FALSE(r.objects[0].isEmbedded);
            EXPECT_EQ(trimmed(r.objects[0].text), c.keptWord);
        }
        EXPECT_TRUE(r.objects[kept].isEmbedded);
        EXPECT_EQ(trimmed(r.objects[kept].text), c.substitutedWord);
        EXPECT_EQ(r.outcome.substitutions.size(), 1u);
    }
}

TEST(ParagraphReplacement, SpacesJoinTheStandInOnlyBetweenTwoSubstitutedWords)
{
    // The paragraph font covers x and y, not the euro or rupee signs.
    const auto pdf = test::paragraphPage();
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick brown fox");
    const std::string font = block.styles[0].fontName;
    auto replaced = [&](const std::string& text) {
        auto d = EngineDocument::open(pdf);
        replaceParagraph(*d, block, 0, {{text, 0}}, std::nullopt, {{font, {U'x', U'y', U' '}}});
        std::vector<std::pair<std::string, bool>> runs;  // (text, in the paragraph font)
        for (const TextObject& o : EngineDocument::open(d->data())->page(0)->textObjects()) {
            if (o.matrix.f == test::kParagraphBaseline)
                runs.emplace_back(trimmed(o.text), o.fontName == font);
        }
        return runs;
    };
    const auto kept = replaced("x \u20AC y");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(kept[0].second);
    EXPECT_FALSE(kept[1].second);
    EXPECT_EQ(kept[1].first, "\u20AC");
    EXPECT_TRUE(kept[2].second);

    const auto joined = replaced("\u20AC \u20B9");
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].first, "\u20AC \u20B9");
    EXPECT_FALSE(joined[0].second);
}

TEST(ParagraphReplacement, StandInsOfOneFontAreListedOnceEach)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Prices) Tj ET");
    // The euro sign needs a Latin stand-in, the Chinese text another font; the euro once more
    // repeats a name already listed.
    const Replaced r = replaceOnly(pdf, {{"\u20AC1 ", 0}, {"\u4F60\u597D ", 0}, {"\u20AC2", 0}});
    ASSERT_TRUE(r.outcome.substitutions.contains("Helvetica"));
    const std::string names = r.outcome.substitutions.at("Helvetica");
    EXPECT_EQ(names, "LiberationSans, DroidSansFallback");
    EXPECT_NE(r.text.find("\u4F60\u597D"), std::string::npos) << r.text;

    // Two fonts of one name, a heavy one and a plain one: each stand-in is listed, also the one
    // whose name is part of the other's.
    const std::string heavy = "<< /Type /Font /Subtype /TrueType /BaseFont /Foo /Encoding /WinAnsiEncoding"
                              " /FontDescriptor << /Type /FontDescriptor /FontName /Foo /Flags 32"
                              " /FontBBox [0 0 1000 1000] /ItalicAngle 0 /Ascent 900 /Descent -200"
                              " /CapHeight 700 /StemV 200 >> >>";
    const std::string plain = "<< /Type /Font /Subtype /TrueType /BaseFont /Foo /Encoding /WinAnsiEncoding >>";
    const auto twoWeights = test::makePdf({{"BT /F1 12 Tf 72 700 Td (Heavy) Tj ET BT /F2 12 Tf 112 700 Td (plain) Tj ET",
                                            612, 792, "<< /Font << /F1 " + heavy + " /F2 " + plain + " >> >>", {}}});
    {
        auto doc = EngineDocument::open(twoWeights);
        const auto blocks = blocksOf(*doc);
        ASSERT_EQ(blocks.size(), 1u);
        ASSERT_EQ(blocks[0].styles.size(), 2u);
        ASSERT_TRUE(blocks[0].styles[0].isBold());
        ASSERT_FALSE(blocks[0].styles[1].isBold());
    }
    const Replaced both = replaceOnly(twoWeights, {{"\u00E91 ", 0}, {"\u00E92", 1}});
    EXPECT_EQ(both.outcome.substitutions, (std::map<std::string, std::string>{
                                              {"Foo", "LiberationSans-Bold, LiberationSans"}}));
}

TEST(ParagraphReplacement, OneLineParagraphGrowsUntilItsMarginsMatchInTheVisibleBox)
{
    // The crop box starts at x 100: the paragraph's left margin is 50, so it may reach x 562, not
    // only 612 - 150 = 462.
    test::PageSpec cropped{"BT /F1 12 Tf 150 700 Td (Short line) Tj ET", 612, 792, {}, "/CropBox [100 0 612 792]"};
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "word ";
    const Replaced r = replaceOnly(test::makePdf({cropped}), {{text, 0}});
    ASSERT_GE(r.outcome.lineCount, 2);
    double firstLineEnd = 0;
    for (const TextObject& o : r.objects) {
        EXPECT_LE(o.bounds.maxX(), 562.5) << o.text;
        if (o.matrix.f == 700)
            firstLineEnd = std::max(firstLineEnd, o.bounds.maxX());
    }
    EXPECT_GT(firstLineEnd, 530);
}

TEST(ParagraphReplacement, AOneLineTableCellWrapsWithinItsColumn)
{
    // A row of three cells, with and without the table's rules between them: a cell that gains
    // text wraps before the next cell's rule or text instead of growing across it.
    struct Case {
        const char* name;
        std::string rules;
        double limit;  // where the next cell starts: its rule, else its text
    };
    const Case cases[] = {
        {"with grid lines", "0.5 w 190 690 m 190 716 l S 390 690 m 390 716 l S ", 190},
        {"without grid lines", "", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pdf = test::makeOnePagePdf(c.rules + "BT /F1 11 Tf 72 700 Td (Spring) Tj ET "
                                              "BT /F1 11 Tf 200 700 Td (Mackerel, crab, sea bass) Tj ET "
                                              "BT /F1 11 Tf 400 700 Td (Tuesday) Tj ET");
        auto doc = EngineDocument::open(pdf);
        const TextBlock cell = blockStartingWith(blocksOf(*doc), "Spring");
        ASSERT_EQ(cell.lines.size(), 1u);
        const EditOutcome outcome = replaceParagraph(*doc, cell, 0, {{"Spring, when the days grow long", 0}},
                                                     std::nullopt, doc->charactersByFont());
        EXPECT_GE(outcome.lineCount, 2);
        EXPECT_LT(outcome.frame.maxX(), c.limit);
        EXPECT_GE(outcome.frame.minX(), 72 - 1);
        // The other cells are where they were.
        const auto objects = EngineDocument::open(doc->data())->page(0)->textObjects();
        for (const char* other : {"Mackerel", "Tuesday"}) {
            const auto it = std::ranges::find_if(objects, [&](const TextObject& o) { return o.text.starts_with(other); });
            ASSERT_NE(it, objects.end()) << other;
            EXPECT_EQ(it->matrix.f, 700) << other;
        }
    }
}

TEST(ParagraphReplacement, AWideCentredTitleStaysCentredOnOneLine)
{
    // A subtitle centred on the title page, three quarters of its width: a word corrected in it
    // keeps it centred and on one line.
    const std::string title = "A program and library for data compression";
    const auto titlePage = [&](double x) {
        return test::makeOnePagePdf("BT /F1 24 Tf " + std::to_string(x) + " 660 Td (" + title + ") Tj ET");
    };
    auto measuring = EngineDocument::open(titlePage(0));
    const double width = blocksOf(*measuring)[0].frame.width();
    ASSERT_GT(width, 0.72 * 612);
    const Replaced r = replaceOnly(titlePage((612 - width) / 2), {{"A program and library for data compressing", 0}});
    EXPECT_EQ(r.outcome.lineCount, 1);
    ASSERT_EQ(r.objects.size(), 1u);
    EXPECT_NEAR(r.objects[0].bounds.midX(), 306, 1.5);
}

TEST(ParagraphReplacement, AWideTitleFlushWithTheTextUnderItStaysLeftAligned)
{
    // A title as wide as the column under it, so that its centre lies on the page's: shortened, it
    // keeps its start at the column's edge instead of moving to the right.
    const std::string title = "A program and library for data compression";
    auto measuring = EngineDocument::open(test::makeOnePagePdf("BT /F1 24 Tf 0 660 Td (" + title + ") Tj ET"));
    const double width = blocksOf(*measuring)[0].frame.width();
    const std::string x = std::to_string((612 - width) / 2);
    const auto pdf = test::makeOnePagePdf("BT /F1 24 Tf " + x + " 660 Td (" + title + ") Tj ET BT /F2 11 Tf " + x +
                                          " 620 Td (The text under the title starts where the title does.) Tj ET");
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "A program");
    replaceParagraph(*doc, block, 0, {{"A library for data compression", 0}}, std::nullopt, doc->charactersByFont());
    const auto objects = EngineDocument::open(doc->data())->page(0)->textObjects();
    const auto shortened = std::ranges::find_if(objects, [](const TextObject& o) { return o.matrix.f == 660; });
    ASSERT_NE(shortened, objects.end());
    EXPECT_NEAR(shortened->bounds.minX(), block.frame.minX(), 1);
}

TEST(ParagraphReplacement, RunsOfSpacesInMonospacedTextKeepTheirLength)
{
    // A listing in Courier, its spaces written as characters and as gaps of a TJ, and in an embedded
    // monospaced TrueType font (whose program is read for kerning): read and laid out again, each
    // run keeps its spaces, so the columns stay aligned.
    test::PdfBuilder b;
    const std::string mono = test::addEmbeddedTrueTypeFont(b, "Liberation Mono:style=Regular", "LiberationMono");
    const struct {
        const char* name;
        std::string firstLine;
        std::string resources;
    } cases[] = {
        {"spaces", "(if  x   then) Tj", test::standardFontResources()},
        {"gaps", "[(if) -1200 (x) -1800 (then)] TJ", test::standardFontResources()},
        {"embedded", "(if  x   then) Tj", "<< /Font << /F3 " + mono + " >> >>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PdfBuilder copy = b;
        auto doc = EngineDocument::open(test::makePdf(
            copy, {{"BT /F3 10 Tf 72 700 Td " + c.firstLine + " ET BT /F3 10 Tf 72 688 Td (go  on) Tj ET", 612, 792,
                    c.resources, {}}}));
        const auto blocks = blocksOf(*doc);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].text(), "if  x   then go  on");
        std::vector<StyledText> runs = blocks[0].runs;
        runs.back().text += "  no";
        replaceParagraph(*doc, blocks[0], 0, runs, std::nullopt, doc->charactersByFont());
        std::vector<std::string> lines;
        for (const TextObject& o : EngineDocument::open(doc->data())->page(0)->textObjects())
            lines.push_back(trimmed(o.text));
        EXPECT_EQ(lines, (std::vector<std::string>{"if  x   then", "go  on  no"}));
    }
}

TEST(ParagraphReplacement, AFootnoteMarkMovesWithTheWordItFollows)
{
    // A small raised mark after the paragraph's last word, as office suites and TeX set it: an edit
    // further up that moves the word takes the mark along, raised as before.
    const std::string firstLine = "BT /F2 11 Tf 72 700 Td (Customer satisfaction reached its highest level since "
                                  "the survey began, above all) Tj ET ";
    const std::string secondLine = "BT /F2 11 Tf 72 686.8 Td (during the winter holidays.) Tj ET ";
    auto measuring = EngineDocument::open(test::makeOnePagePdf(firstLine + secondLine));
    const auto unmarked = blocksOf(*measuring);
    ASSERT_EQ(unmarked.size(), 1u);
    const double markAt = unmarked[0].lines[1].objects.back().setRight();
    const auto pdf = test::makeOnePagePdf(firstLine + secondLine + "BT /F2 6.4 Tf " + std::to_string(markAt) +
                                          " 691.1 Td (2) Tj ET");
    auto doc = EngineDocument::open(pdf);
    const auto blocks = blocksOf(*doc);
    ASSERT_EQ(blocks.size(), 1u) << "the mark is part of the paragraph";
    std::vector<StyledText> runs = blocks[0].runs;
    ASSERT_EQ(runs.front().text.substr(0, 8), "Customer");
    runs.front().text.replace(0, 8, "Our customers' rated");
    const Replaced r = replaceOnly(pdf, runs);
    const auto mark = std::ranges::find_if(r.objects, [](const TextObject& o) { return trimmed(o.text) == "2"; });
    const auto word = std::ranges::find_if(r.objects, [](const TextObject& o) {
        return o.text.find("holidays.") != std::string::npos;
    });
    ASSERT_NE(mark, r.objects.end());
    ASSERT_NE(word, r.objects.end());
    EXPECT_NEAR(mark->effectiveSize(), 6.4, 0.01);
    EXPECT_NEAR(mark->origin().y - word->origin().y, 4.3, 0.02);
    EXPECT_NEAR(mark->origin().x, word->setRight(), 1.0);
}

TEST(ParagraphReplacement, ALineAsWideAsTheWidestStillFits)
{
    // The last line is the paragraph's widest and ends in a glyph whose ink stops short of its
    // advance: laid out again unchanged after a word of the same width changed above it, it must
    // not wrap its last word (behind whatever the page paints below).
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 120 700 Td (./configure with-fastfloat) Tj ET "
                                          "BT /F1 12 Tf 120 686 Td (./configure with-threaded) Tj ET");
    const Replaced r = replaceOnly(pdf, {{"./configure with-taolftsaf ./configure with-threaded", 0}});
    EXPECT_EQ(r.outcome.lineCount, 2);
    ASSERT_EQ(r.objects.size(), 2u);
    EXPECT_EQ(trimmed(r.objects[1].text), "./configure with-threaded");
}

TEST(ParagraphReplacement, AListingsLinesKeepTheirIndents)
{
    // Lines of a program listing, each ending early, the second indented: changing the first line
    // leaves the others where they started. With a line more, the lines after the first start at
    // the second line's start, as in any paragraph.
    // The listing's column is as wide as the text below it.
    const auto pdf = test::makeOnePagePdf("BT /F3 10 Tf 72 700 Td (display) Tj ET "
                                          "BT /F3 10 Tf 90 688 Td (\"Hello.\") Tj ET "
                                          "BT /F3 10 Tf 72 676 Td (stop.) Tj ET "
                                          "BT /F3 10 Tf 72 600 Td (The text below the listing, wider than it.) Tj ET");
    const struct {
        std::string text;
        std::vector<double> starts;
    } cases[] = {
        {"DISPLAY\n\"Hello.\"\nstop.", {72, 90, 72}},
        {"display\n\"Hello.\"\nSTOP.", {72, 90, 72}},
        {"DISPLAY\n\"Hello.\"\nstop.\nrun.", {72, 90, 90, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto doc = EngineDocument::open(pdf);
        const TextBlock block = blockStartingWith(blocksOf(*doc), "display");
        ASSERT_EQ(block.lines.size(), 3u);
        replaceParagraph(*doc, block, 0, {{c.text, 0}}, std::nullopt, doc->charactersByFont());
        std::vector<TextObject> objects = EngineDocument::open(doc->data())->page(0)->textObjects();
        std::erase_if(objects, [](const TextObject& o) { return o.origin().y < 650; });
        std::ranges::sort(objects, [](const TextObject& a, const TextObject& b) { return a.origin().y > b.origin().y; });
        std::vector<double> starts;
        for (const TextObject& o : objects)
            starts.push_back(std::round(o.origin().x));
        EXPECT_EQ(starts, c.starts);
    }
}

TEST(ParagraphReplacement, RotatedParagraphNeverWrapsAndKeepsItsDirection)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 0 1 -1 0 300 100 Tm (Rotated) Tj ET");
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "long ";
    const Replaced r = replaceOnly(pdf, {{text + "\nsecond", 0}});
    EXPECT_EQ(r.outcome.lineCount, 2);
    ASSERT_EQ(r.objects.size(), 2u);
    for (const TextObject& o : r.objects) {
        EXPECT_NEAR(o.matrix.a, 0, 1e-6);
        EXPECT_NEAR(o.matrix.b, 1, 1e-6);
        EXPECT_NEAR(o.matrix.c, -1, 1e-6);
        EXPECT_NEAR(o.matrix.d, 0, 1e-6);
    }
    // The second line lies one line advance (1.2 x 12) further along the page's x axis.
    EXPECT_NEAR(r.objects[0].matrix.e, 300, 1e-3);
    EXPECT_NEAR(r.objects[0].matrix.f, 100, 1e-3);
    EXPECT_NEAR(r.objects[1].matrix.e, 300 + 14.4, 1e-3);
    EXPECT_NEAR(r.objects[1].matrix.f, 100, 1e-3);
    EXPECT_GT(r.objects[0].bounds.maxY(), 800) << "one line runs off the page rather than wrap";
}

TEST(ParagraphReplacement, LineBreaksAndControlCharacters)
{
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (Old) Tj ET");
    // CR LF is one break, also across two runs; CR, VT, FF, NEL and U+2029 break too; a tab is a
    // space; other control characters are not written.
    const Replaced r = replaceOnly(pdf, {{"one\r\ntwo\rthree\v", 0},
                                         {"four\ffi\x01ve\u0085six\u2029seven\tand\x7F eight\r", 0},
                                         {"\nnine", 0}});
    EXPECT_EQ(r.outcome.lineCount, 8);
    std::vector<std::string> texts;
    for (const TextObject& o : r.objects) {
        texts.push_back(trimmed(o.text));
        EXPECT_NEAR(o.matrix.f, 700 - 14.4 * double(texts.size() - 1), 1e-3) << o.text;
    }
    const std::vector<std::string> expected = {"one", "two", "three", "four", "five", "six", "seven and eight",
                                               "nine"};
    EXPECT_EQ(texts, expected);
}

TEST(ParagraphReplacement, NewTextIsDrawnOverAFillBetweenItsOldLines)
{
    // An office suite paints a highlight just before the words it marks, between the paragraph's
    // own text objects: the new text must not go under it.
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (The first line of the paragraph) Tj ET "
                                          "1 1 0 rg 72 681 120 14 re f 0 g "
                                          "BT /F1 12 Tf 72 684 Td (and its marked second line.) Tj ET");
    const Replaced r = replaceOnly(pdf, {{"A new first line, longer than before, and a second one as well.", 0}});
    ASSERT_FALSE(r.objects.empty());
    std::set<int> textIndexes;
    for (const TextObject& o : r.objects)
        textIndexes.insert(o.objectIndex);
    int fill = 0;
    while (textIndexes.contains(fill))
        ++fill;
    EXPECT_LT(fill, *textIndexes.begin()) << "the highlight is drawn over the new text";
}

TEST(ParagraphReplacement, AListItemKeepsItsLabelAndTheTabAfterIt)
{
    // An office export's list item: the bullet or number, a tab, then the text, which hangs there.
    struct Case {
        std::string label;     // as the content writes it
        std::string written;   // as the paragraph's text holds it
    };
    for (const Case& c : {Case{"\\225", "\u2022"}, Case{"12.", "12."}}) {
        const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (" + c.label + ") Tj ET "
                                              "BT /F1 12 Tf 92 700 Td (Network renewal completed.) Tj ET");
        const Replaced r = replaceOnly(
            pdf, {{c.written + " Network renewal in the northern districts of the city completed two months ahead "
                               "of the schedule agreed with the regional authority.", 0}});
        ASSERT_GE(r.objects.size(), 3u) << c.written;
        const auto label = std::ranges::find_if(r.objects, [](const TextObject& o) { return o.origin().x < 80; });
        ASSERT_NE(label, r.objects.end()) << c.written;
        EXPECT_EQ(trimmed(label->text), c.written);
        EXPECT_NEAR(label->origin().y, 700, 1e-3);
        for (const TextObject& o : r.objects) {
            if (&o != &*label)
                EXPECT_NEAR(o.origin().x, 92, 1e-3) << c.written << ": " << o.text;
        }
    }
}

TEST(ParagraphReplacement, RunsOutsideTheStylesOnlyRemoveTheOldText)
{
    auto doc = EngineDocument::open(test::paragraphPage());
    const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick brown fox");
    const int objectsBefore = doc->page(0)->objectCount();
    const EditOutcome outcome =
        replaceParagraph(*doc, block, 0, {{"ignored", -1}, {"ignored too", 1}}, std::nullopt, {});
    EXPECT_EQ(outcome, (EditOutcome{1, -test::kParagraphAdvance, {}, Rect()}));
    auto reopened = EngineDocument::open(doc->data());
    EXPECT_EQ(reopened->page(0)->objectCount(), objectsBefore - 2);
    EXPECT_EQ(reopened->page(0)->text().find("quick"), std::string::npos);
}

TEST(ParagraphReplacement, AFontWithoutSpacesGetsNone)
{
    // The document never shows a space in the paragraph's font: words become objects of their own,
    // placed as if a space of 0.28 x the size stood between them.
    auto doc = EngineDocument::open(test::paragraphPage());
    const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick brown fox");
    CharactersByFont coverage = doc->charactersByFont();
    coverage[block.styles[0].fontName].erase(U' ');
    replaceParagraph(*doc, block, 0, {{"fox dog", 0}}, std::nullopt, coverage);
    auto reopened = EngineDocument::open(doc->data());
    std::vector<TextObject> words;
    for (const TextObject& o : reopened->page(0)->textObjects()) {
        if (o.matrix.f == test::kParagraphBaseline)
            words.push_back(o);
    }
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(trimmed(words[0].text), "fox");
    EXPECT_EQ(trimmed(words[1].text), "dog");
    // Written without a space: "fox" and "dog" exactly.
    const std::string content = test::inflatedPdfText(doc->data());
    EXPECT_NE(content.find("[<666F78>] TJ"), std::string::npos);
    EXPECT_NE(content.find("[<646F67>] TJ"), std::string::npos);
    EXPECT_EQ(words[0].matrix.e, test::kParagraphX);
    float foxWidth = 0;
    {
        EngineLock lock;
        auto page = reopened->page(0);
        FPDF_FONT font = FPDFTextObj_GetFont(FPDFPage_GetObject(page->handle(), words[0].objectIndex));
        for (char32_t c : std::u32string(U"fox")) {
            float w = 0;
            FPDFFont_GetGlyphWidth(font, c, 12, &w);
            foxWidth += w;
        }
    }
    EXPECT_NEAR(words[1].matrix.e, test::kParagraphX + foxWidth + 0.28 * 12, 0.01);
}

TEST(ParagraphReplacement, ReSetLinesAreKernedAsTheEmbeddedFontSays)
{
    // A paragraph in DejaVu Sans, embedded whole: the re-set line moves "V" closer to "A" and "o"
    // to "T" by what the font's own pair kerning says, in the written positions of its characters,
    // and other readers still read the same words.
    test::PdfBuilder b;
    const std::string font = test::addEmbeddedTrueTypeFont(b, "DejaVu Sans:style=Book", "DejaVuSans");
    const auto pdf = test::makePdf(b, {{"BT /F5 12 Tf 72 700 Td (Wave To AVAST, every line anew.) Tj ET", 612, 792,
                                        "<< /Font << /F5 " + font + " >> >>", {}}});
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "Wave");
    const std::string newText = "every line anew, AVAST To Wave.";
    const EditOutcome outcome = replaceParagraph(*doc, block, 0, {{newText, 0}}, std::nullopt, doc->charactersByFont());
    ASSERT_TRUE(outcome.substitutions.empty());

    // Other readers read the words and spaces as written (no kerning reads as a space), and the
    // file is sound.
    const test::TempDir dir;
    test::writeFile(dir / "kerned.pdf", doc->data());
    const std::string read = test::runProcess({"pdftotext", (dir / "kerned.pdf").string(), "-"}).output;
    EXPECT_NE(read.find(newText), std::string::npos) << read;
    if (test::haveTool("qpdf"))
        EXPECT_EQ(test::runProcess({"qpdf", "--check", (dir / "kerned.pdf").string()}).exitCode, 0);

    auto reopened = EngineDocument::open(doc->data());
    auto page = reopened->page(0);
    EngineLock lock;
    FPDF_FONT dejaVu = FPDFTextObj_GetFont(FPDFPage_GetObject(page->handle(), 0));
    const auto face = FontShaping::faceOf(dejaVu);
    ASSERT_TRUE(face);
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page->handle());
    std::u32string chars;
    std::vector<double> xs;
    for (int i = 0; i < FPDFText_CountChars(textPage); ++i) {
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage, i, &x, &y);
        chars += char32_t(FPDFText_GetUnicode(textPage, i));
        xs.push_back(x);
    }
    FPDFText_ClosePage(textPage);
    for (const std::u32string pair : {U"AV", U"To", U"Wa"}) {
        SCOPED_TRACE(utf8FromUtf32(pair));
        const size_t at = chars.find(pair);
        ASSERT_NE(at, std::u32string::npos);
        const std::vector<double> kerns = FontShaping::kerning(*face, dejaVu, pair, 12);
        ASSERT_EQ(kerns.size(), 2u);
        EXPECT_LT(kerns[0], -0.2);
        float width = 0;
        FPDFFont_GetGlyphWidth(dejaVu, pair[0], 12, &width);
        EXPECT_NEAR(xs[at + 1] - xs[at], width + kerns[0], 0.01);
    }
}

TEST(ParagraphReplacement, AMonospacedFontWithoutSpacesSetsThemAtItsAdvance)
{
    // A listing in an embedded monospaced font the document never shows a space in (as pdfTeX sets
    // one): a space between the new words is as wide as any of its glyphs, so that columns line up.
    const auto pdf = test::withWrittenLines(test::makeOnePagePdf(""),
                                            {{"int main", Matrix{1, 0, 0, 1, 72, 700}, 10, "LiberationMono"}});
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "int");
    CharactersByFont coverage = doc->charactersByFont();
    coverage[block.styles[0].fontName].erase(U' ');
    replaceParagraph(*doc, block, 0, {{"tan  mint", 0}}, std::nullopt, coverage);
    std::vector<TextObject> words = EngineDocument::open(doc->data())->page(0)->textObjects();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(trimmed(words[1].text), "mint");
    // "tan" and two spaces: five advances of 0.6 x 10.
    EXPECT_NEAR(words[1].matrix.e - words[0].matrix.e, 5 * 6.0, 0.05);
}

// The thin paths of page 0 (rules), and where the text page sets a word.
std::vector<Rect> rulesOf(EngineDocument& doc)
{
    EngineLock lock;
    auto page = doc.page(0);
    std::vector<Rect> rules;
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page->handle(), i);
        const Rect r = PageEdit::bounds(object);
        if (FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_PATH && r.height() < 2)
            rules.push_back(r);
    }
    return rules;
}

Rect wordBox(EngineDocument& doc, const std::string& word)
{
    EngineLock lock;
    auto page = doc.page(0);
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page->handle());
    const std::u16string needle = utf16FromUtf8(word);
    FPDF_SCHHANDLE search = FPDFText_FindStart(textPage, reinterpret_cast<FPDF_WIDESTRING>(needle.c_str()),
                                               FPDF_MATCHWHOLEWORD, 0);
    Rect box = Rect::null();
    if (FPDFText_FindNext(search)) {
        const int first = FPDFText_GetSchResultIndex(search);
        for (int c = first; c < first + FPDFText_GetSchCount(search); ++c) {
            double l = 0, r = 0, b = 0, t = 0;
            FPDFText_GetCharBox(textPage, c, &l, &r, &b, &t);
            box = box.united(Rect::fromEdges(l, b, r, t));
        }
    }
    FPDFText_FindClose(search);
    FPDFText_ClosePage(textPage);
    return box;
}

TEST(ParagraphReplacement, UnderlinesAndStrikeThroughsGoWithTheirWords)
{
    // "lazy" underlined and "dog" struck through by filled paths of their own, as an office suite
    // draws them.
    const auto pdf = test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (The quick brown fox jumps over) Tj ET "
                                          "BT /F1 12 Tf 72 686 Td (the lazy dog by the river.) Tj ET "
                                          "92.02 684.2 21.34 0.6 re f 116.7 689.5 20.02 0.6 re f");
    {
        // Words put before the underlined one move it, and its rule with it; the struck word goes,
        // and its rule with it.
        auto doc = EngineDocument::open(pdf);
        const TextBlock block = blockStartingWith(blocksOf(*doc), "The quick");
        replaceParagraph(*doc, block, 0, {{"The quick brown fox jumps over the very lazy cat by the river.", 0}},
                         std::nullopt, doc->charactersByFont());
        auto reopened = EngineDocument::open(doc->data());
        const Rect lazy = wordBox(*reopened, "lazy");
        ASSERT_GT(lazy.minX(), 100);
        const std::vector<Rect> rules = rulesOf(*reopened);
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_NEAR(rules[0].minX(), lazy.minX(), 1.5);
        EXPECT_NEAR(rules[0].maxX(), lazy.maxX(), 1.5);
        EXPECT_NEAR(rules[0].minY(), 684.2, 0.05);
        EXPECT_NEAR(rules[0].height(), 0.6, 0.05);
    }
    {
        // Deleted, the paragraph takes its rules along.
        auto doc = EngineDocument::open(pdf);
        deleteParagraph(*doc, blockStartingWith(blocksOf(*doc), "The quick"), 0);
        auto reopened = EngineDocument::open(doc->data());
        EXPECT_TRUE(rulesOf(*reopened).empty());
    }
}

// A contents page: entries whose dot leaders run to page numbers set flush right, the leaders of the
// first two touching dots (as an office suite sets a tab's leader), those of the others dots on a
// grid with spaces between them (as pdfTeX sets leaders); an entry of the second level indented.
struct ContentsEntry {
    std::string title;
    double x = 0;
    double baseline = 0;
    std::string number;
    bool spaced = false;
};
const std::vector<ContentsEntry> kContents = {{"1 Introduction", 72, 700, "3"},
                                              {"2 Methods and results", 72, 684, "7"},
                                              {"2.1 Materials", 90, 668, "12", true},
                                              {"Index", 72, 652, "iv", true}};
constexpr double kContentsRight = 523;
constexpr double kContentsSize = 11;

std::vector<uint8_t> contentsPage()
{
    // Titles and numbers first, to measure them; then the page with the numbers flush right and
    // leaders between.
    std::vector<test::WrittenLine> measured;
    for (const ContentsEntry& e : kContents) {
        measured.push_back({e.title, Matrix{1, 0, 0, 1, e.x, e.baseline}, kContentsSize});
        measured.push_back({e.number, Matrix{1, 0, 0, 1, 400, e.baseline}, kContentsSize});
    }
    const std::vector<TextObject> objects =
        EngineDocument::open(test::withWrittenLines(test::makeOnePagePdf(""), measured))->page(0)->textObjects();
    const double dot = 0.277 * kContentsSize;  // a period's and a space's advance in Liberation Sans
    std::vector<test::WrittenLine> lines = {{"Contents of the methods manual", Matrix{1, 0, 0, 1, 72, 730}, 16}};
    for (size_t i = 0; i < kContents.size(); ++i) {
        const ContentsEntry& e = kContents[i];
        const double titleEnd = objects[2 * i].setRight();
        const double numberLeft = kContentsRight - (objects[2 * i + 1].setRight() - 400);
        const double start = titleEnd + (e.spaced ? 2 : 0.5);
        const int count = int((numberLeft - 1.5 - start) / (e.spaced ? 2 * dot : dot));
        std::string leader;
        for (int k = 0; k < count; ++k)
            leader += e.spaced ? ". " : ".";
        lines.push_back({e.title, Matrix{1, 0, 0, 1, e.x, e.baseline}, kContentsSize});
        lines.push_back({leader, Matrix{1, 0, 0, 1, start, e.baseline}, kContentsSize});
        lines.push_back({e.number, Matrix{1, 0, 0, 1, numberLeft, e.baseline}, kContentsSize});
    }
    return test::withWrittenLines(test::makeOnePagePdf(""), lines);
}

bool isLeader(const TextObject& o)
{
    const std::string_view t = Unicode::trimmingSpacesAndTabs(o.text);
    return !t.empty() && t.find_first_not_of(". ") == std::string_view::npos;
}

TEST(ParagraphReplacement, AContentsLineKeepsItsLeaderAndNumber)
{
    const auto pdf = contentsPage();
    {
        // Each entry is a paragraph of its own, leader and number with it.
        auto doc = EngineDocument::open(pdf);
        for (const ContentsEntry& e : kContents) {
            const TextBlock block = blockStartingWith(blocksOf(*doc), e.title);
            EXPECT_EQ(block.lines.size(), 1u) << e.title;
            EXPECT_TRUE(block.text().ends_with(" " + e.number) || block.text().ends_with("." + e.number)) << block.text();
        }
    }
    const struct {
        size_t entry;
        std::string title;
        size_t lines;
    } cases[] = {
        {0, "1 Intro", 1},                              // shorter: more dots
        {1, "2 Methods and results in detail", 1},      // longer: fewer dots
        {2, "2.1 Materials and methods", 1},            // dots on their grid
        {3, "Index of methods", 1},                     // a roman page number
        {1, "2 Methods and results in detail and the materials and the methods used in the six sites and their results", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const ContentsEntry& e = kContents[c.entry];
        auto doc = EngineDocument::open(pdf);
        const TextBlock block = blockStartingWith(blocksOf(*doc), e.title);
        ASSERT_FALSE(block.lines.empty());
        const std::vector<TextObject>& old = block.lines.front().objects;
        ASSERT_EQ(old.size(), 3u);
        const OriginSnapshot before = doc->page(0)->characterOrigins();
        std::string text = block.text();
        text.replace(0, e.title.size(), c.title);
        const EditOutcome outcome = replaceParagraph(*doc, block, 0, {{text, 0}}, std::nullopt, doc->charactersByFont());
        EXPECT_TRUE(outcome.substitutions.empty());
        ASSERT_EQ(outcome.lineCount, int(c.lines));

        auto reopened = EngineDocument::open(doc->data());
        const double lastBaseline = e.baseline - block.lineAdvance * double(c.lines - 1);
        std::set<int> added;
        std::vector<TextObject> dots;
        std::optional<TextObject> number;
        double titleEnd = 0;
        for (const TextObject& o : reopened->page(0)->textObjects()) {
            if (o.matrix.f > e.baseline + 1 || o.matrix.f < lastBaseline - 1)
                continue;
            added.insert(o.objectIndex);
            if (isLeader(o)) {
                dots.push_back(o);
            } else if (trimmed(o.text) == e.number && o.matrix.e > 400) {
                number = o;
            } else if (o.matrix.f < lastBaseline + 1) {
                titleEnd = std::max(titleEnd, o.setRight());
            }
        }
        // The title starts where it did; the number ends where it did, on the last line.
        EXPECT_EQ(reopened->page(0)->textObjects().size(), doc->page(0)->textObjects().size());
        ASSERT_TRUE(number);
        EXPECT_NEAR(number->setRight(), old[2].setRight(), 0.05);
        EXPECT_NEAR(number->matrix.f, lastBaseline, 0.01);
        // The leader never wraps: its dots are on the last line, between the title and the number,
        // ending where the old one did, on the old one's grid.
        ASSERT_FALSE(dots.empty());
        for (const TextObject& d : dots) {
            EXPECT_NEAR(d.matrix.f, lastBaseline, 0.01);
            EXPECT_GE(d.bounds.minX(), titleEnd);
            EXPECT_LE(d.bounds.maxX(), number->bounds.minX());
        }
        EXPECT_NEAR(dots.back().setRight(), old[1].setRight(), 0.05);
        // From dot to dot: a period and a space are equally wide.
        const double dotsBefore = double(std::ranges::count(old[1].text, '.'));
        const double pitch = (old[1].setRight() - old[1].matrix.e) / (e.spaced ? dotsBefore - 0.5 : dotsBefore);
        const double steps = (dots.front().matrix.e - old[1].matrix.e) / pitch;
        EXPECT_NEAR(steps, std::round(steps), 0.02);
        // Nothing else moved.
        EXPECT_LE(largestDrift(without(before, block.objectIndexes()), without(reopened->page(0)->characterOrigins(), added)), 0.02);
    }
}

TEST(ParagraphReplacement, AWordProcessorsContentsLineKeepsItsNumberTitleAndPageNumber)
{
    // LibreOffice's contents page: the section number a tab before the title, the title's dot
    // leader to the page number flush right. The number stays, the title starts where it did.
    const auto pdf = test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/contents.pdf");
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "1.1 Network renewal");
    ASSERT_EQ(block.lines.size(), 1u);
    const std::vector<TextObject> old = block.lines.front().objects;
    ASSERT_EQ(old.size(), 4u);
    std::string text = block.text();
    const std::string title = "Network renewal in the northern districts";
    text.replace(text.find(title), title.size(), "Network renewal in the north");
    replaceParagraph(*doc, block, 0, {{text, 0}}, std::nullopt, doc->charactersByFont());

    const TextBlock edited = blockStartingWith(blocksOf(*EngineDocument::open(doc->data())), "1.1 Network renewal");
    ASSERT_EQ(edited.lines.size(), 1u);
    const std::vector<TextObject>& now = edited.lines.front().objects;
    ASSERT_EQ(now.size(), 4u) << edited.text();
    EXPECT_EQ(now[0].origin(), old[0].origin());
    EXPECT_EQ(trimmed(now[1].text), "Network renewal in the north");
    EXPECT_NEAR(now[1].matrix.e, old[1].matrix.e, 0.01);
    EXPECT_TRUE(isLeader(now[2])) << now[2].text;
    EXPECT_NEAR(now[2].setRight(), old[2].setRight(), 0.05);
    EXPECT_NEAR(now[3].setRight(), old[3].setRight(), 0.05);
}

TEST(ParagraphReplacement, ASectionNumberInTheTitlesObjectStaysWhereItIs)
{
    // pdfTeX writes a contents line's section number and title into one object, a quad apart; the
    // leader and the page number follow as objects of their own. An edit of the title keeps the
    // number where it is and starts the title where it started: the quad is no word space.
    std::string leader;
    for (int k = 0; k < 42; ++k)
        leader += ". ";
    const auto pdf = test::makeOnePagePdf("BT /F1 11 Tf 90 700 Td [(2.1)-1000(Naming)]TJ ET "
                                          "BT /F1 11 Tf 157 700 Td (" +
                                          leader +
                                          ") Tj ET "
                                          "BT /F1 11 Tf 416 700 Td (3) Tj ET "
                                          "BT /F1 11 Tf 90 660 Td (The text under the contents.) Tj ET");
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = blockStartingWith(blocksOf(*doc), "2.1");
    ASSERT_EQ(block.lines.size(), 1u);
    ASSERT_TRUE(block.text().ends_with(". 3")) << block.text();
    const TextObject opening = block.lines.front().objects.front();
    ASSERT_TRUE(opening.innerTab) << opening.text;
    const double titleStart = 90 + (556 + 278 + 556 + 1000) * 0.011;  // Helvetica's "2.1" and a quad
    EXPECT_NEAR(opening.innerTab->textStart, titleStart, 0.01);
    EXPECT_EQ(opening.text.substr(0, opening.innerTab->labelEnd), "2.1");

    std::string text = block.text();
    text.replace(text.find("Naming"), 6, "Naming of objects");
    replaceParagraph(*doc, block, 0, {{text, 0}}, std::nullopt, doc->charactersByFont());
    auto reopened = EngineDocument::open(doc->data());
    std::optional<TextObject> number, title;
    for (const TextObject& o : reopened->page(0)->textObjects()) {
        if (trimmed(o.text) == "2.1")
            number = o;
        else if (o.text.starts_with("Naming of objects"))
            title = o;
    }
    ASSERT_TRUE(number && title);
    EXPECT_NEAR(number->matrix.e, 90, 0.01);
    EXPECT_NEAR(number->matrix.f, 700, 0.01);
    EXPECT_NEAR(title->matrix.e, titleStart, 0.01);
    EXPECT_NEAR(title->matrix.f, 700, 0.01);
    const TextBlock edited = blockStartingWith(blocksOf(*reopened), "2.1");
    EXPECT_TRUE(edited.text().ends_with("3")) << edited.text();

    // A word space after a number is no tab: "2024 was ..." is one text from its start.
    auto plain = EngineDocument::open(
        test::makeOnePagePdf("BT /F1 11 Tf 90 700 Td [(2024)-250(was a good year.)]TJ ET"));
    EXPECT_FALSE(blocksOf(*plain).front().lines.front().objects.front().innerTab);
}

TEST(ParagraphReplacement, OutcomesCompareByValue)
{
    const EditOutcome a{3, 28, {{"Helvetica", "LiberationSans"}}, Rect(72, 600, 200, 40)};
    EditOutcome b = a;
    EXPECT_EQ(a, b);
    b.substitutions["Helvetica"] = "LiberationSans, DroidSansFallback";
    EXPECT_NE(a, b);
    b = a;
    b.frame = Rect(72, 600, 200, 41);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace tolva

namespace tolva {
namespace {

std::vector<uint8_t> officeReportPage()
{
    return test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/report-page.pdf");
}

// How many of the objects in `before` have no object in `after` whose characters are all within
// 0.02 points of theirs.
int objectsMoved(const OriginSnapshot& before, const OriginSnapshot& after)
{
    int moved = 0;
    for (const ObjectOrigins& b : before) {
        const bool found = std::ranges::any_of(after, [&](const ObjectOrigins& a) {
            if (a.origins.size() != b.origins.size())
                return false;
            for (size_t k = 0; k < a.origins.size(); ++k) {
                if (std::hypot(a.origins[k].x - b.origins[k].x, a.origins[k].y - b.origins[k].y) > 0.02)
                    return false;
            }
            return true;
        });
        moved += found ? 0 : 1;
    }
    return moved;
}

// Lines written anew never land exactly where an office suite set them (its kerning, its
// justification, its hyphenation): the lines before the first change keep their objects.
TEST(ParagraphReplacement, LinesBeforeTheFirstChangeStayAsTheyAre)
{
    const auto pdf = officeReportPage();
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = test::blockStartingWith(test::blocksOf(*doc), "Maintenance expenditure");
    ASSERT_EQ(block.lines.size(), 4u);
    ASSERT_EQ(block.alignment, TextAlignment::justified);
    const OriginSnapshot before = doc->page(0)->characterOrigins();
    const CharactersByFont coverage = doc->charactersByFont();

    // Its own text: nothing changes, not even the content stream.
    const EditOutcome same = replaceParagraph(*doc, block, 0, block.runs, std::nullopt, coverage);
    EXPECT_EQ(same.lineCount, 4);
    EXPECT_EQ(same.heightChange, 0);
    EXPECT_EQ(EngineDocument::open(doc->data())->page(0)->textObjects(), doc->page(0)->textObjects());
    EXPECT_EQ(doc->page(0)->textObjects(), EngineDocument::open(pdf)->page(0)->textObjects());

    // A sentence more: the first three lines, hyphenated word and all, are where they were.
    auto runs = block.runs;
    runs.back().text += " The reserve is reviewed every year.";
    const EditOutcome longer = replaceParagraph(*doc, block, 0, runs, std::nullopt, coverage);
    EXPECT_GE(longer.lineCount, 4);
    auto reopened = EngineDocument::open(doc->data());
    const auto page = reopened->page(0);
    std::set<int> lastLine;
    for (const TextObject& o : block.lines.back().objects)
        lastLine.insert(o.objectIndex);
    EXPECT_EQ(objectsMoved(without(before, lastLine), page->characterOrigins()), 0);
    const TextBlock edited = test::blockStartingWith(TextBlockAnalyzer::blocks(page->textObjects()), "Maintenance expenditure");
    EXPECT_EQ(edited.text(), block.text() + " The reserve is reviewed every year.");
}

// What an editor shows while the user types is what the edit writes: a preview's lines are the
// page's lines after the edit, kept lines (a word hyphenated across a line end among them) and lines
// set anew alike, and the paragraph's own text is its own lines.
TEST(ParagraphReplacement, APreviewLaysOutTheLinesTheEditWrites)
{
    const auto pdf = officeReportPage();
    auto doc = EngineDocument::open(pdf);
    const TextBlock block = test::blockStartingWith(test::blocksOf(*doc), "Maintenance expenditure");
    ASSERT_EQ(block.lines.size(), 4u);
    const CharactersByFont coverage = doc->charactersByFont();
    ParagraphPreview preview(doc->page(0), block);

    // The words of a line, a hyphen that breaks a word at its end left out.
    const auto wordsOf = [](std::string text) {
        std::vector<std::string> words;
        std::string word;
        for (const char c : text + " ") {
            if (c != ' ' && c != '\n') {
                word += c;
            } else if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        }
        if (!words.empty() && words.back().size() > 1 && words.back().back() == '-')
            words.back().pop_back();
        return words;
    };
    const auto spansOf = [&](const ParagraphLayout::Line& line) {
        std::string text;
        for (const ParagraphLayout::Span& span : line.spans)
            text += span.text + " ";
        return wordsOf(text);
    };

    const ParagraphLayout own = preview.layout(block.runs, coverage);
    ASSERT_EQ(own.lines.size(), block.lines.size());
    double right = 0;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(own.lines[i].isKept);
        EXPECT_EQ(own.lines[i].baseline, block.lines[i].baseline);
        ASSERT_FALSE(own.lines[i].spans.empty());
        EXPECT_NEAR(own.lines[i].spans.front().x, block.lines[i].objects.front().matrix.e, 0.01);
        right = std::max(right, block.lines[i].frame.maxX());
    }
    EXPECT_GE(own.right, right - 0.01);

    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a sentence more", block.text() + " The reserve is reviewed every year."},
        {"a word more in the first line", "Maintenance and " + block.text().substr(std::string("Maintenance ").size())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(block.runs.size(), 1u);
        const std::vector<StyledText> runs{{c.text, block.runs.front().style}};
        const ParagraphLayout laid = preview.layout(runs, coverage);
        auto edited = EngineDocument::open(pdf);
        replaceParagraph(*edited, block, 0, runs, std::nullopt, coverage);
        // The page's lines on the preview's baselines, in the paragraph's column.
        const auto page = EngineDocument::open(edited->data())->page(0);
        const std::vector<TextLine> lines = TextBlockAnalyzer::lines(page->textObjects());
        EXPECT_GE(laid.lines.size(), 4u);
        for (size_t i = 0; i < laid.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const auto now = std::ranges::find_if(lines, [&](const TextLine& line) {
                return std::abs(line.baseline - laid.lines[i].baseline) < 0.01 &&
                       line.frame.minX() < block.frame.maxX() && line.frame.maxX() > block.frame.minX();
            });
            ASSERT_NE(now, lines.end());
            EXPECT_EQ(spansOf(laid.lines[i]), wordsOf(TextBlockAnalyzer::lineText(*now)));
            EXPECT_NEAR(laid.lines[i].spans.front().x, now->objects.front().matrix.e, 0.01);
        }
    }
}

}  // namespace
}  // namespace tolva
