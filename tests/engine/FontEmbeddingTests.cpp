/*
 * Checks that installed fonts are loaded into a document once, and that a saved document carries
 * them embedded and reduced to the glyphs in use. The saving test writes one text per font into a
 * blank page, then reads the bytes back twice: through the engine, and through the pdffonts and
 * pdftotext programs, which must be installed. The fonts come from the test font configuration.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontResolver.h"
#include "engine/FontService.h"
#include "engine/PageEdit.h"
#include "pdfium/EngineLock.h"
#include "support/EditChecks.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::installed;

std::shared_ptr<EngineDocument> blankDocument()
{
    return EngineDocument::open(test::makeOnePagePdf(""));
}

// Loaded fonts are kept per document under their PostScript name. The size is no part of the key,
// so asking for size 30 returns the same handle, while a second document gets a handle of its own.
TEST(FontEmbedding, LoadsEachFontOncePerDocument)
{
    ASSERT_STREQ(std::getenv("FONTCONFIG_FILE"), TOLVA_TEST_FONTS_CONF);
    auto first = blankDocument();
    auto second = blankDocument();
    EngineLock lock;
    FPDF_FONT sans = first->loadFont(installed("LiberationSans"));
    ASSERT_TRUE(sans);
    EXPECT_EQ(first->loadFont(installed("LiberationSans")), sans);
    EXPECT_EQ(first->loadFont(installed("LiberationSans", 30)), sans) << "the size does not matter";
    FPDF_FONT serif = first->loadFont(installed("LiberationSerif"));
    ASSERT_TRUE(serif);
    EXPECT_NE(serif, sans);
    EXPECT_EQ(first->loadedFonts().size(), 2u);
    EXPECT_EQ(first->loadedFonts().at("LiberationSans"), sans);

    FPDF_FONT other = second->loadFont(installed("LiberationSans"));
    ASSERT_TRUE(other);
    EXPECT_NE(other, sans) << "every document embeds its own";
    EXPECT_EQ(second->loadedFonts().size(), 1u);
}

// A failed load must leave no entry behind. Otherwise the second attempt, which uses the same name
// with a readable file, would find the failure again instead of a font.
TEST(FontEmbedding, AFontThatMakesNoFileIsNotCached)
{
    auto document = blankDocument();
    Font broken = installed("LiberationSans");
    broken.file = "/nonexistent/LiberationSans.ttf";
    broken.postScriptName = "Broken";
    EngineLock lock;
    EXPECT_EQ(document->loadFont(broken), nullptr);
    EXPECT_TRUE(document->loadedFonts().empty());
    // The same name once the face can be read loads normally.
    broken.file = installed("LiberationSans").file;
    EXPECT_NE(document->loadFont(broken), nullptr);
}

// Writes `text` in an embedded installed font, saves, and returns the saved bytes.
std::vector<uint8_t> savedWithText(const Font& font, const std::string& text)
{
    auto document = blankDocument();
    {
        EngineLock lock;
        FPDF_FONT handle = document->loadFont(font);
        EXPECT_TRUE(handle) << font.postScriptName;
        // EXPECT_TRUE does not leave the function, so this stops a null font from reaching PDFium.
        // The caller takes the empty result as failure.
        if (!handle)
            return {};
        auto page = document->page(0);
        FPDF_PAGEOBJECT object = FPDFPageObj_CreateTextObj(document->handle(), handle, 14);
        EXPECT_TRUE(PageEdit::setText(object, text));
        FPDFPageObj_Transform(object, 1, 0, 0, 1, 72, 700);
        // The page takes ownership of the object here, so it is not destroyed by hand. Generating
        // the content afterwards is what puts the object into the page's stream; without it the
        // saved file would lack the text.
        FPDFPage_InsertObject(page->handle(), object);
        EXPECT_TRUE(FPDFPage_GenerateContent(page->handle()));
    }
    return document->data(EngineDocument::SaveMode::full);
}

TEST(FontEmbedding, SavedDocumentCarriesTheFontEmbeddedAndSubset)
{
    const struct {
        const char* postScriptName;
        const char* text;
        const char* pdffontsType;
    } cases[] = {
        {"LiberationSans", "Hello, embedded world", "CID TrueType"},
        {"NimbusSans-Regular", "OpenType outlines", "CID Type 0C (OT)"},
        {"DroidSansFallback", "\u4F60\u597D\u4E16\u754C", "CID TrueType"},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        const Font font = installed(c.postScriptName);
        const auto bytes = savedWithText(font, c.text);
        ASSERT_FALSE(bytes.empty()) << c.postScriptName;

        // The engine reads it back: same text, embedded, with a subset prefix on the font's name.
        auto reopened = EngineDocument::open(bytes);
        const auto objects = reopened->page(0)->textObjects();
        ASSERT_EQ(objects.size(), 1u) << c.postScriptName;
        EXPECT_EQ(objects[0].text, c.text);
        EXPECT_TRUE(objects[0].isEmbedded) << c.postScriptName;
        EXPECT_TRUE(std::regex_match(objects[0].fontName, std::regex(std::string("[A-Z]{6}\\+") + c.postScriptName)))
            << objects[0].fontName;
        EXPECT_EQ(objects[0].cleanFontName(), c.postScriptName);

        // Only the glyphs in use travel: the file is far smaller than the font.
        EXPECT_LT(bytes.size(), std::filesystem::file_size(font.file) / 2) << c.postScriptName;

        // An independent reader agrees.
        const auto path = dir / (std::string(c.postScriptName) + ".pdf");
        test::writeFile(path, bytes);
        const auto fonts = test::runProcess({"pdffonts", path.string()});
        ASSERT_EQ(fonts.exitCode, 0) << fonts.output;
        // Matches one row of pdffonts: name, type, encoding, then yes for embedded, subset and
        // Unicode map. The parentheses in a type such as CID Type 0C (OT) would form a regex
        // group, so the inner replacement puts a backslash before each one.
        const std::regex row(std::string("[A-Z]{6}\\+") + c.postScriptName + " +" +
                             std::regex_replace(c.pdffontsType, std::regex("[()]"), "\\$&") +
                             " +Identity-H +yes +yes +yes");
        EXPECT_TRUE(std::regex_search(fonts.output, row)) << fonts.output;
        const auto text = test::runProcess({"pdftotext", path.string(), "-"});
        EXPECT_NE(text.output.find(c.text), std::string::npos) << text.output;
    }
}

}  // namespace
}  // namespace tolva
