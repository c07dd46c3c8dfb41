#include <gtest/gtest.h>

#include <hb.h>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontService.h"
#include "engine/FontShaping.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

constexpr double kSize = 20;

// What HarfBuzz, left to its defaults, moves each glyph of `text` in the installed font file beyond
// its own advance (points at kSize): the kerning a reader of the font's tables expects.
std::vector<double> harfBuzzKerning(const std::string& pattern, const std::string& text)
{
    const auto path = test::fontFile(pattern);
    if (!path)
        return {};
    hb_blob_t* blob = hb_blob_create_from_file(path->c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    const unsigned upem = hb_face_get_upem(face);
    hb_font_set_scale(font, int(upem), int(upem));
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.c_str(), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<double> out;
    for (unsigned i = 0; i < count; ++i) {
        const double own = hb_font_get_glyph_h_advance(font, infos[i].codepoint);
        out.push_back((positions[i].x_advance - own) * kSize / upem);
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

// The advance widths of the installed font's glyphs for the characters `first` to `last` (ASCII),
// in thousandths of the size, as a PDF width table gives them.
std::string widthTable(const std::string& pattern, char first, char last)
{
    const auto path = test::fontFile(pattern);
    hb_blob_t* blob = hb_blob_create_from_file(path ? path->c_str() : "");
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_font_set_scale(font, 1000, 1000);
    std::string widths;
    for (char c = first; c <= last; ++c) {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font, hb_codepoint_t(c), &glyph);
        widths += std::to_string(hb_font_get_glyph_h_advance(font, glyph)) + " ";
    }
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return widths;
}

// A page with one line in each of: DejaVu Sans embedded (/F5), the same with a width table that
// gives "A" another glyph's width (/F6), and Helvetica, not embedded (/F1).
std::vector<uint8_t> kernedFontsPage()
{
    test::PdfBuilder b;
    const std::string dejaVu = test::addEmbeddedTrueTypeFont(b, "DejaVu Sans:style=Book", "DejaVuSans");
    const auto path = test::fontFile("DejaVu Sans:style=Book");
    const auto bytes = test::readFile(*path);
    // The program's own widths, but "A" as wide as no A of it.
    std::string aWidened = widthTable("DejaVu Sans:style=Book", ' ', '@') + "900 " +
                           widthTable("DejaVu Sans:style=Book", 'B', '~');
    const int file = b.addStream("/Length1 " + std::to_string(bytes.size()), std::string(bytes.begin(), bytes.end()));
    const int descriptor = b.add("<< /Type /FontDescriptor /FontName /DejaVuSansWide /Flags 32 /FontBBox [-1021 -463 "
                                 "1793 1232] /ItalicAngle 0 /Ascent 928 /Descent -236 /CapHeight 729 /StemV 80 "
                                 "/FontFile2 " +
                                 test::ref(file) + " >>");
    const std::string wide = test::ref(b.add("<< /Type /Font /Subtype /TrueType /BaseFont /DejaVuSansWide /Encoding "
                                             "/WinAnsiEncoding /FirstChar 32 /LastChar 126 /Widths [" +
                                             aWidened +
                                             "] "
                                             "/FontDescriptor " +
                                             test::ref(descriptor) + " >>"));
    return test::makePdf(b, {test::PageSpec{"BT /F5 20 Tf 72 700 Td (AVTo) Tj ET BT /F6 20 Tf 72 650 Td (AVTo) Tj ET "
                                            "BT /F1 20 Tf 72 600 Td (AVTo) Tj ET",
                                            612, 792,
                                            "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
                                            "/F5 " +
                                                dejaVu + " /F6 " + wide + " >> >>"}});
}

TEST(FontShaping, KernsAsTheEmbeddedProgramsTablesSay)
{
    const std::vector<double> expected = harfBuzzKerning("DejaVu Sans:style=Book", "AVTo");
    ASSERT_EQ(expected.size(), 4u);
    // DejaVu Sans kerns both pairs tighter; the test would show nothing otherwise.
    ASSERT_LT(expected[0], -0.5);
    ASSERT_LT(expected[2], -0.5);

    auto doc = EngineDocument::open(kernedFontsPage());
    auto page = doc->page(0);
    EngineLock lock;
    const auto fontOf = [&](int index) { return FPDFTextObj_GetFont(FPDFPage_GetObject(page->handle(), index)); };
    FPDF_FONT dejaVu = fontOf(0);
    const auto face = FontShaping::faceOf(dejaVu);
    ASSERT_TRUE(face);
    const std::vector<double> kerns = FontShaping::kerning(*face, dejaVu, U"AVTo", kSize);
    ASSERT_EQ(kerns.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(kerns[i], expected[i], 1e-6) << i;
    EXPECT_EQ(kerns[3], 0);
    // The face is made once per program: the font with the other widths embeds the same one.
    EXPECT_EQ(FontShaping::faceOf(fontOf(1)), face);

    // Nothing where nothing is kerned, and nothing for one character.
    EXPECT_TRUE(FontShaping::kerning(*face, dejaVu, U"ll", kSize).empty());
    EXPECT_TRUE(FontShaping::kerning(*face, dejaVu, U"A", kSize).empty());
    // Where "A" is drawn as wide as no A of the program, it is kerned with neither neighbour; the
    // pair after it still is.
    const std::vector<double> otherA = FontShaping::kerning(*face, fontOf(1), U"AVTo", kSize);
    ASSERT_EQ(otherA.size(), 4u);
    EXPECT_EQ(otherA[0], 0);
    EXPECT_NEAR(otherA[2], expected[2], 1e-6);
    // A font that is not embedded has no program of its own to kern with.
    EXPECT_FALSE(FontShaping::faceOf(fontOf(2)));
    EXPECT_FALSE(FontShaping::faceOf(nullptr));
}

TEST(FontShaping, AnInstalledStandInKernsToo)
{
    // An installed font loaded as a stand-in embeds its whole program.
    auto doc = EngineDocument::open(test::makeOnePagePdf(""));
    const auto font = FontService::shared().font("LiberationSans", kSize);
    ASSERT_TRUE(font);
    const std::vector<double> expected = harfBuzzKerning("Liberation Sans:style=Regular", "AV");
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_LT(expected[0], -0.5);
    EngineLock lock;
    FPDF_FONT sans = doc->loadFont(*font);
    ASSERT_TRUE(sans);
    const auto face = FontShaping::faceOf(sans);
    ASSERT_TRUE(face);
    const std::vector<double> kerns = FontShaping::kerning(*face, sans, U"AV", kSize);
    ASSERT_EQ(kerns.size(), 2u);
    EXPECT_NEAR(kerns[0], expected[0], 1e-6);
}

}  // namespace
}  // namespace tolva
