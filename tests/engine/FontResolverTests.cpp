/*
 * Checks how a text style is turned into an installed font. FontService finds faces by name,
 * varies their traits and tells which characters they cover; FontResolver builds on it to pick the
 * closest font for a style and text, and to rebuild a face as a font file. The expected names hold
 * only for the fonts of the test configuration, which the first test confirms through the
 * environment. One test sets up services of its own to see what happens with other fonts or none.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/FontResolver.h"
#include "engine/FontService.h"
#include "engine/SfntTable.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

TextStyle style(std::string fontName, std::string familyName = {}, int weight = 400, bool italic = false,
                double size = 12)
{
    return TextStyle(std::move(fontName), std::move(familyName), size, RGBA::black(), weight, italic, 0);
}

// A missing font becomes a readable word, so a failed comparison prints it instead of
// dereferencing an empty result.
std::string resolved(const TextStyle& s, const std::string& text = "Hello")
{
    const auto font = FontResolver::font(s, text);
    return font ? font->postScriptName : "(none)";
}

// Lookup takes the exact PostScript name, with no folding of case and no style name added. An
// empty name finds nothing. The size is only passed through to the result.
TEST(FontService, FindsFacesByExactPostScriptName)
{
    ASSERT_STREQ(std::getenv("FONTCONFIG_FILE"), TOLVA_TEST_FONTS_CONF);
    FontService& service = FontService::shared();
    const auto sans = service.font("LiberationSans", 9);
    ASSERT_TRUE(sans);
    EXPECT_EQ(sans->familyName, "Liberation Sans");
    EXPECT_EQ(sans->size, 9);
    EXPECT_TRUE(sans->hasTrueTypeOutlines);
    EXPECT_FALSE(sans->isBold());
    EXPECT_FALSE(service.font("liberationsans", 9)) << "names are exact";
    EXPECT_FALSE(service.font("LiberationSans-Regular", 9)) << "the style name is not the PostScript name";
    EXPECT_FALSE(service.font("", 9));

    // Nimbus Sans is installed as OpenType (CFF) and as Type 1: only the sfnt face can be embedded.
    const auto nimbus = service.font("NimbusSans-Regular", 12);
    ASSERT_TRUE(nimbus);
    EXPECT_TRUE(nimbus->file.ends_with(".otf")) << nimbus->file;
    EXPECT_FALSE(nimbus->hasTrueTypeOutlines);
}

// Asked-for traits are added to those the font has and take none away, so italic on a bold face
// gives bold italic. The width stays condensed, and when the family has no such face the result is
// empty instead of a face from another family.
TEST(FontService, TraitsStayInTheFamilyAndWidth)
{
    FontService& service = FontService::shared();
    const auto condensed = service.font("DejaVuSansCondensed", 12);
    ASSERT_TRUE(condensed);
    const struct {
        bool bold, italic;
        const char* expected;
    } cases[] = {
        {true, false, "DejaVuSansCondensed-Bold"},
        {false, true, "DejaVuSansCondensed-Oblique"},
        {true, true, "DejaVuSansCondensed-BoldOblique"},
        {false, false, "DejaVuSansCondensed"},
    };
    for (const auto& c : cases) {
        const auto f = service.withTraits(*condensed, c.bold, c.italic);
        ASSERT_TRUE(f) << c.expected;
        EXPECT_EQ(f->postScriptName, c.expected);
        EXPECT_EQ(f->size, 12);
    }
    // A traits copy keeps the font's own traits.
    const auto bold = service.font("LiberationSerif-Bold", 10);
    ASSERT_TRUE(bold);
    EXPECT_EQ(service.withTraits(*bold, false, true)->postScriptName, "LiberationSerif-BoldItalic");
    // A family without an italic face gives none.
    const auto droid = service.font("DroidSansFallback", 10);
    ASSERT_TRUE(droid);
    EXPECT_FALSE(service.withTraits(*droid, false, true));
}

// Whitespace, including line and ideographic spaces, needs no glyph, so a text of nothing else is
// covered by the font, as is an empty one. Other characters are looked up by whole code point,
// also beyond U+FFFF.
TEST(FontService, CoverageIsByCodePoint)
{
    FontService& service = FontService::shared();
    const auto sans = *service.font("LiberationSans", 12);
    EXPECT_TRUE(service.hasGlyph(sans, U'A'));
    EXPECT_TRUE(service.hasGlyph(sans, U'\u20AC'));
    EXPECT_FALSE(service.hasGlyph(sans, U'\u4F60'));
    EXPECT_FALSE(service.hasGlyph(sans, U'\U0001F600'));
    const auto droid = *service.font("DroidSansFallback", 12);
    EXPECT_TRUE(service.hasGlyphs(droid, U"\u4F60\u597D"));

    EXPECT_TRUE(FontResolver::covers(sans, "Hello, world"));
    EXPECT_TRUE(FontResolver::covers(sans, " \n\t\u2028\u3000\r\n"));  // whitespace only
    EXPECT_TRUE(FontResolver::covers(droid, ""));
    EXPECT_FALSE(FontResolver::covers(sans, "Hello \u4F60"));
    EXPECT_TRUE(FontResolver::covers(droid, "\u4F60\u597D \u4E16\u754C"));

    // The fallback for a text: a face that has it all, else the one that adds most of what is lacking.
    EXPECT_EQ(service.fallback(sans, U"\u4F60\u597D").postScriptName, "DroidSansFallback");
    EXPECT_EQ(service.fallback(sans, U"\u4F60\u597D").size, 12);
    // Liberation Sans has the letter but lacks the Chinese character, so the font that supplies it
    // is chosen. When nothing is lacking, or no font can help, the original font comes back, so
    // the result is usable either way.
    EXPECT_EQ(service.fallback(sans, U"\u4F60a").postScriptName, "DroidSansFallback");
    EXPECT_EQ(service.fallback(sans, U"").postScriptName, "LiberationSans");
    EXPECT_EQ(service.fallback(sans, U"\U000F0000").postScriptName, "LiberationSans") << "nothing has it";
}

TEST(FontResolver, SubstitutesKeepEveryOfficeAndTexName)
{
    const auto& table = FontResolver::substitutes();
    // The count pins the table, so an entry added or dropped must be matched here.
    EXPECT_EQ(table.size(), 27u);
    // Every stand-in is installed under exactly that name.
    for (const auto& [name, standIn] : table)
        EXPECT_TRUE(FontService::shared().font(standIn, 12)) << name << " -> " << standIn;
}

// The cases run from the exact name, through the name without its subset prefix and the table of
// substitutes, to a family guessed from words in the font and family names. If the font found
// lacks the text, another is taken: Calibri gives Carlito for Hello but DroidSansFallback for
// Chinese. Bold comes from the font name or a weight of 600 and up, italic from the font name or
// the flag; the family name gives neither. Where serif and sans both occur, sans wins.
TEST(FontResolver, ChoosesTheClosestInstalledFont)
{
    const struct {
        const char* name;
        TextStyle style;
        const char* text;
        const char* expected;
    } cases[] = {
        {"own name", style("DejaVuSerif-Italic"), "Hello", "DejaVuSerif-Italic"},
        {"own name without subset prefix", style("ABCDEF+LiberationSerif-Bold"), "Hello", "LiberationSerif-Bold"},
        {"subset prefix and substitute", style("ABCDEF+Calibri-Bold"), "Hello", "Carlito-Bold"},
        {"substitute", style("Calibri"), "Hello", "Carlito"},
        {"substitute light", style("Calibri-Light"), "Hello", "Carlito"},
        {"substitute serif", style("Cambria-BoldItalic"), "Hello", "Caladea-BoldItalic"},
        {"substitute Arial", style("Arial-BoldMT"), "Hello", "LiberationSans-Bold"},
        {"substitute Times", style("TimesNewRomanPSMT"), "Hello", "LiberationSerif"},
        {"substitute Courier", style("Courier"), "Hello", "LiberationMono"},
        {"substitute TeX", style("CMTI10"), "Hello", "LiberationSerif-Italic"},
        {"comma variant", style("LiberationSerif,Bold"), "Hello", "LiberationSerif-Bold"},
        {"comma variant not installed", style("Arial,BoldItalic"), "Hello", "LiberationSans-BoldItalic"},
        {"five-letter prefix is part of the name", style("ABCDE+LiberationSans"), "Hello", "LiberationSans"},
        {"exact case only", style("dejavusans"), "Hello", "LiberationSans"},
        {"mono keyword", style("SourceCodePro-Regular", "Source Code Mono"), "x", "LiberationMono"},
        {"courier keyword", style("CourierNewPS-BoldMT"), "x", "LiberationMono-Bold"},
        {"menlo keyword", style("Menlo-Regular"), "x", "LiberationMono"},
        {"consolas keyword", style("Consolas"), "x", "LiberationMono"},
        {"times keyword", style("Times-BoldItalic"), "x", "LiberationSerif-BoldItalic"},
        {"serif keyword", style("PTSerif-Regular"), "x", "LiberationSerif"},
        {"serif and sans", style("NotoSerifSans"), "x", "LiberationSans"},
        {"serif in the family", style("Foo", "Noto Serif"), "x", "LiberationSerif"},
        {"georgia keyword", style("Georgia"), "x", "LiberationSerif"},
        {"palatino keyword", style("PalatinoLinotype-Roman"), "x", "LiberationSerif"},
        {"garamond keyword", style("EBGaramond12-Regular"), "x", "LiberationSerif"},
        {"minion keyword", style("MinionPro-Regular"), "x", "LiberationSerif"},
        {"sans by default", style("Helvetica"), "x", "LiberationSans"},
        {"no name at all", style(""), "x", "LiberationSans"},
        {"weight 600 is bold", style("Helvetica", {}, 600), "x", "LiberationSans-Bold"},
        {"weight 599 is not", style("Helvetica", {}, 599), "x", "LiberationSans"},
        {"bold in any case", style("HELVETICA-BOLD"), "x", "LiberationSans-Bold"},
        {"oblique is italic", style("Helvetica-Oblique"), "x", "LiberationSans-Italic"},
        {"bold oblique", style("Helvetica-BoldOblique"), "x", "LiberationSans-BoldItalic"},
        {"italic flag", style("Helvetica", {}, 400, true), "x", "LiberationSans-Italic"},
        {"italic in lower case", style("foo-italic"), "x", "LiberationSans-Italic"},
        {"family name gives no traits", style("Foo", "Foo Bold Italic"), "x", "LiberationSans"},
        {"Chinese text", style("Helvetica"), "\u4F60\u597D\u4E16\u754C", "DroidSansFallback"},
        {"Chinese in an office font", style("ABCDEF+Calibri"), "\u4F60\u597D world", "DroidSansFallback"},
        {"own font lacks the text", style("LiberationSans"), "\u4F60\u597D", "DroidSansFallback"},
        {"substitute lacks the text", style("Calibri"), "\u4F60", "DroidSansFallback"},
        {"whitespace is covered by any", style("Calibri"), " \n\u3000 ", "Carlito"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolved(c.style, c.text), c.expected) << c.name;
}

// Sizes below 1 are raised to 1, including 0, and larger ones are kept with their fraction. The
// last check shows that the size also survives the change to a fallback font.
TEST(FontResolver, SizeIsAtLeastOne)
{
    EXPECT_EQ(FontResolver::font(style("Calibri", {}, 400, false, 0.5), "x")->size, 1);
    EXPECT_EQ(FontResolver::font(style("Helvetica", {}, 400, false, 0), "x")->size, 1);
    EXPECT_EQ(FontResolver::font(style("Helvetica", {}, 400, false, 14.5), "x")->size, 14.5);
    EXPECT_EQ(FontResolver::font(style("Helvetica", {}, 400, false, 14.5), "\u4F60")->size, 14.5);
}

// Six threads make 30 lookups each through the shared service. The parity of i + t makes
// neighbouring threads ask for different fonts at the same step, so a mixed-up result would show.
// Failures are counted atomically and checked after the join.
TEST(FontResolver, WorksFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&wrong, t] {
            for (int i = 0; i < 30; ++i) {
                const bool cjk = (i + t) % 2 == 0;
                const auto f = FontResolver::font(style("Helvetica-Bold"), cjk ? "\u4F60" : "Hello");
                if (!f || f->postScriptName != (cjk ? "DroidSansFallback" : "LiberationSans-Bold"))
                    ++wrong;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The tables of an installed font make a file that FreeType reads as the same font.
TEST(FontResolver, SfntDataRebuildsAReadableFont)
{
    // Each rebuilt file is compared with the installed one it was made from. Faces must be
    // released before the library, so both are closed inside the loop.
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const struct {
        const char* postScriptName;
        uint32_t version;
    } cases[] = {{"LiberationSans", 0x00010000u}, {"NimbusSans-Regular", sfntTag("OTTO")}, {"Carlito-Bold", 0x00010000u}};
    for (const auto& c : cases) {
        const auto font = FontService::shared().font(c.postScriptName, 12);
        ASSERT_TRUE(font) << c.postScriptName;
        const auto file = FontResolver::sfntData(*font);
        ASSERT_TRUE(file) << c.postScriptName;
        // In an sfnt file the head table holds an adjustment chosen so that the sum over the whole
        // file comes to this constant. A table or directory entry changed after that step would
        // give another sum.
        EXPECT_EQ(sfntChecksum(*file), 0xB1B0AFBAu) << c.postScriptName;
        EXPECT_EQ((uint32_t((*file)[0]) << 24) | ((*file)[1] << 16) | ((*file)[2] << 8) | (*file)[3], c.version);
        FT_Face face = nullptr;
        // FreeType reads from this buffer without copying it, so the file's bytes must outlive the
        // face. They do, as the face is closed at the end of the same loop pass.
        ASSERT_EQ(FT_New_Memory_Face(library, file->data(), FT_Long(file->size()), 0, &face), 0) << c.postScriptName;
        EXPECT_STREQ(FT_Get_Postscript_Name(face), c.postScriptName);
        FT_Face original = nullptr;
        ASSERT_EQ(FT_New_Face(library, font->file.c_str(), font->faceIndex, &original), 0);
        // An equal glyph count and the same index for A show that glyphs keep their numbers, on
        // which text written by glyph index depends.
        EXPECT_EQ(face->num_glyphs, original->num_glyphs);
        EXPECT_EQ(FT_Get_Char_Index(face, 'A'), FT_Get_Char_Index(original, 'A'));
        FT_Done_Face(original);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// A machine without the metric-compatible fonts: the generic families of its configuration stand in.
TEST(FontResolver, GenericFamiliesStandInForMissingBaseFonts)
{
    // The configuration lists only the DejaVu and Droid folders and maps the three generic
    // families to DejaVu. Its cache lies in the temporary folder too. The service built from it is
    // passed to the resolver explicitly, so the shared one plays no part.
    test::TempDir dir;
    const std::string conf = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/droid</dir>
  <cachedir>)" + (dir / "cache").string() + R"(</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
)";
    test::writeFile(dir / "fonts.conf", test::bytesOf(conf));
    FontService service((dir / "fonts.conf").string());
    // The cases below mean something only if the usual base font is really out of reach.
    EXPECT_FALSE(service.font("LiberationSans", 12));

    const struct {
        TextStyle style;
        const char* text;
        const char* expected;
    } cases[] = {
        {style("Helvetica-Bold"), "x", "DejaVuSans-Bold"},
        {style("Calibri"), "x", "DejaVuSans"},  // its stand-in is missing too
        {style("Times-Italic"), "x", "DejaVuSerif-Italic"},
        {style("Courier"), "x", "DejaVuSansMono"},
        {style("Helvetica"), "\u4F60", "DroidSansFallback"},
    };
    for (const auto& c : cases) {
        const auto f = FontResolver::font(c.style, c.text, service);
        ASSERT_TRUE(f) << c.style.fontName;
        EXPECT_EQ(f->postScriptName, c.expected) << c.style.fontName;
    }

    // No fonts at all: nothing to offer, and nothing breaks.
    FontService none((dir / "missing.conf").string());
    EXPECT_TRUE(none.installedFonts().empty());
    EXPECT_FALSE(FontResolver::font(style("Helvetica"), "x", none));
    EXPECT_FALSE(none.preferred("sans-serif", 12));
}

// A face whose file cannot be opened gives no data and covers no letter. A space is still covered,
// because whitespace needs no glyph from the file.
TEST(FontResolver, NoFileForAFaceThatCannotBeRead)
{
    Font missing;
    missing.postScriptName = "Missing";
    missing.file = "/nonexistent/font.ttf";
    EXPECT_FALSE(FontResolver::sfntData(missing));
    EXPECT_FALSE(FontResolver::covers(missing, "a"));
    EXPECT_TRUE(FontResolver::covers(missing, " "));
}

}  // namespace
}  // namespace tolva
