#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <fpdf_edit.h>
#include <fpdf_ppo.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontCharacters.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"
#include "support/EditFixtures.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

// The characters per font as the text page reads them: what the page-by-page collection, which
// reads the text objects alone, must agree with.
CharactersByFont throughTheTextPage(EnginePage& page)
{
    EngineLock lock;
    CharactersByFont table;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    for (int c = 0; textPage && c < FPDFText_CountChars(textPage); ++c) {
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, c);
        unsigned u = FPDFText_GetUnicode(textPage, c);
        if (FPDFText_IsGenerated(textPage, c) != 0 || !object)
            continue;
        if (u == PDFiumText::kLineEndHyphen)
            u = '-';
        if (isUnicodeScalar(u))
            table[EnginePage::fontBaseName(FPDFTextObj_GetFont(object))].insert(char32_t(u));
    }
    if (textPage)
        FPDFText_ClosePage(textPage);
    return table;
}

TEST(FontCharacters, APageReadsAsTheTextPageReadsIt)
{
    test::TempDir folder;
    test::writeGeneratedCorpus(folder.path());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path());
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOLVA_TEST_DATA_DIR) + "/office"))
        files.push_back(entry.path());
    int pages = 0;
    for (const auto& file : files) {
        std::shared_ptr<EngineDocument> doc;
        try {
            doc = EngineDocument::open(test::readFile(file));
        } catch (const EngineError&) {
            continue;
        }
        for (int p = 0; p < doc->pageCount(); ++p, ++pages) {
            const auto page = doc->page(p);
            // The text page leaves out text it cannot place (a zero size, a singular matrix); what
            // the objects show is in their fonts all the same.
            const CharactersByFont objects = pageFontCharacters(*page);
            const CharactersByFont textPage = throughTheTextPage(*page);
            if (file.parent_path().filename() == "office") {
                EXPECT_EQ(objects, textPage) << file.filename() << " page " << p + 1;
            }
            for (const auto& [font, characters] : textPage) {
                ASSERT_TRUE(objects.contains(font)) << font;
                EXPECT_TRUE(std::ranges::includes(objects.at(font), characters)) << file.filename() << " " << font;
            }
        }
    }
    EXPECT_GT(pages, 15);
}

// Three pages, the second of which cannot be loaded (its page-tree entry is no page).
std::vector<uint8_t> documentWithABrokenPage()
{
    test::PdfBuilder b;
    const std::string fonts = test::standardFontResources();
    const int catalog = b.reserve();
    const int tree = b.reserve();
    const int first = b.add("<< /Type /Page /Parent " + test::ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                            fonts + " /Contents " + test::ref(b.addStream("", "BT /F1 12 Tf 72 700 Td (ab) Tj ET")) +
                            " >>");
    const int broken = b.add("<< /Type /Annot /Subtype /Text >>");
    const int third = b.add("<< /Type /Page /Parent " + test::ref(tree) + " /MediaBox [0 0 612 792] /Resources " +
                            fonts + " /Contents " + test::ref(b.addStream("", "BT /F2 12 Tf 72 700 Td (cd) Tj ET")) +
                            " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + test::ref(tree) + " >>");
    b.set(tree, "<< /Type /Pages /Kids [" + test::ref(first) + " " + test::ref(broken) + " " + test::ref(third) +
                    "] /Count 3 >>");
    return b.build(catalog);
}

TEST(FontCharacters, APageThatCannotBeLoadedIsSkippedAndRecorded)
{
    const auto doc = EngineDocument::open(documentWithABrokenPage());
    ASSERT_EQ(doc->pageCount(), 3);
    FontCharacterCache cache;
    const CharactersByFont& table = cache.table(*doc, 1);
    EXPECT_EQ(table, (CharactersByFont{{"Helvetica", {U'a', U'b'}}, {"Times-Roman", {U'c', U'd'}}}));
    EXPECT_EQ(cache.unreadablePages(), std::vector<int>{1});
    EXPECT_EQ(doc->charactersByFont(), table);
}

TEST(FontCharacters, PagesAreReadOncePerDictionaryAndOnlyAsFarAsAnEditNeeds)
{
    const auto doc = EngineDocument::open(test::longDocument(40));
    FontCharacterCache cache;

    // An edit whose letters page 10 shows itself reads page 10 only.
    const CharactersByFont wanted = {{"LiberationSerif", {U'e', U' '}}};
    EXPECT_TRUE(cache.tableFor(*doc, 1, wanted, 10).at("LiberationSerif").contains(U'e'));
    EXPECT_EQ(cache.pagesRead(), 1);

    // A letter no page shows: every page is read, once.
    const CharactersByFont missing = {{"LiberationSerif", {U'\u20AC'}}};
    EXPECT_FALSE(cache.tableFor(*doc, 1, missing, 10).at("LiberationSerif").contains(U'\u20AC'));
    EXPECT_EQ(cache.pagesRead(), 40);
    EXPECT_EQ(cache.table(*doc, 1), doc->charactersByFont());
    EXPECT_EQ(cache.pagesRead(), 40);

    // A later revision reads only what is new: a page of another document imported at the end.
    auto other = EngineDocument::open(test::makeOnePagePdf("BT /F3 12 Tf 72 700 Td (\\200 new) Tj ET"));
    {
        EngineLock lock;
        ASSERT_TRUE(FPDF_ImportPagesByIndex(doc->handle(), other->handle(), nullptr, 0, doc->pageCount()));
    }
    const CharactersByFont& after = cache.table(*doc, 2);
    EXPECT_EQ(cache.pagesRead(), 41);
    EXPECT_TRUE(after.at("Courier").contains(U'n'));
    // A page changed in place is read again once forgotten.
    cache.forgetPage(*doc, 3);
    cache.table(*doc, 2);
    EXPECT_EQ(cache.pagesRead(), 42);
}

TEST(FontCharacters, WhatAnEditWants)
{
    const auto doc = EngineDocument::open(test::subsetParagraphPage());
    const auto blocks = TextBlockAnalyzer::blocks(doc->page(0)->textObjects());
    const TextBlock* paragraph = nullptr;
    for (const TextBlock& b : blocks) {
        if (b.text().starts_with("Subset"))
            paragraph = &b;
    }
    ASSERT_TRUE(paragraph);
    const CharactersByFont wanted = charactersWanted(*paragraph, {{"ab\nc", 0}, {"x", 7}});
    ASSERT_EQ(wanted.size(), 1u);
    EXPECT_EQ(wanted.begin()->second, (std::set<char32_t>{U' ', U'a', U'b', U'c'}));
    // The heading's standard font is not embedded: nothing to look up for it.
    for (const TextBlock& b : blocks) {
        if (b.text().starts_with("Heading"))
            EXPECT_TRUE(charactersWanted(b, {{"xyz", 0}}).empty());
    }
}

}  // namespace
}  // namespace tolva
