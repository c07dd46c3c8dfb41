// Every fourth word of every page of a corpus of documents is redacted, and the saved file is read
// back: every character the marks did not cover is still there, in the same font, within 0.05
// points of where it was; nothing else is (no covered character is left anywhere on the page);
// textUnder finds nothing under the marks; the report is clean (or names a group drawn inside itself
// or nested too deep, whose text then stays); and qpdf --check passes where it passed before.
// The corpus: documents generated here, the office-suite exports in tests/data/office, a tagged
// export in tests/data/tagged (whose hyphens carry replacement texts), PDFium's own test files when
// TOLVA_PDFIUM_TEST_FILES names them, and the folder TOLVA_CORPUS_DIR when set (scripts/corpus/make-corpus.sh makes a larger one of real
// documents). Documents the engine rightly refuses are listed, not failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include <fpdf_edit.h>
#include <fpdf_text.h>
#include <fpdf_tolva_redact.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/Redaction.h"
#include "engine/ReplacementObjects.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"
#include "support/EditFixtures.h"
#include "support/RedactionChecks.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

// One drawn character of a page.
struct DrawnGlyph {
    char32_t unicode = 0;
    Point origin;
    Rect box;
    std::string font;
    bool isTakenWhole = false;  // in marked content whose replacement text a mark covers
};

// Calls `visit` for every object of the page or of a group, and of the groups in it, to any depth.
void forEachObject(int count, const std::function<FPDF_PAGEOBJECT(int)>& objectAt,
                   const std::function<void(FPDF_PAGEOBJECT)>& visit, int depth = 0)
{
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = objectAt(i);
        if (!object)
            continue;
        visit(object);
        if (FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_FORM && depth < Redaction::kMaxGroupDepth)
            forEachObject(FPDFFormObj_CountObjects(object),
                          [object](int k) { return FPDFFormObj_GetObject(object, static_cast<unsigned long>(k)); },
                          visit, depth + 1);
    }
}

std::vector<FPDF_PAGEOBJECTMARK> replacementMarks(FPDF_PAGEOBJECT object)
{
    std::vector<FPDF_PAGEOBJECTMARK> marks;
    for (int m = 0; m < FPDFPageObj_CountMarks(object); ++m) {
        FPDF_PAGEOBJECTMARK mark = FPDFPageObj_GetMark(object, static_cast<unsigned long>(m));
        if (mark && FPDFPageObjMark_GetParamValueType(mark, "ActualText") != FPDF_OBJECT_UNKNOWN)
            marks.push_back(mark);
    }
    return marks;
}

// The text objects of marked content whose replacement text (/ActualText, which the text page shows
// in place of what is drawn) the marks cover a character of: the engine takes all they draw.
std::set<FPDF_PAGEOBJECT> textsUnderCoveredReplacements(EnginePage& page, const std::vector<Rect>& marks)
{
    std::set<FPDF_PAGEOBJECTMARK> covered;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    if (!textPage)
        return {};
    for (int c = 0; c < FPDFText_CountChars(textPage); ++c) {
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, c);
        if (FPDFText_IsGenerated(textPage, c) != 0 || !object || FPDFTolva_TextGetCharCode(textPage, c) != Glyph::kNoCode)
            continue;
        double left = 0, right = 0, bottom = 0, top = 0;
        FPDFText_GetCharBox(textPage, c, &left, &right, &bottom, &top);
        const Rect box = Rect::fromEdges(left, bottom, right, top);
        if (box.isFinite() && glyphIsCovered(marks, box)) {
            for (FPDF_PAGEOBJECTMARK mark : replacementMarks(object))
                covered.insert(mark);
        }
    }
    FPDFText_ClosePage(textPage);
    std::set<FPDF_PAGEOBJECT> texts;
    forEachObject(FPDFPage_CountObjects(page.handle()), [&page](int i) { return FPDFPage_GetObject(page.handle(), i); },
                  [&](FPDF_PAGEOBJECT object) {
                      for (FPDF_PAGEOBJECTMARK mark : replacementMarks(object))
                          if (covered.contains(mark))
                              texts.insert(object);
                  });
    return texts;
}

// The characters drawn on a page, read without the replacement texts of its marked content (which
// the page loses where marks reach it), each flagged when the marks take it with its marked content.
// The page's document is changed: it serves for this reading alone.
std::vector<DrawnGlyph> drawnGlyphs(EnginePage& page, const std::vector<Rect>& marks = {})
{
    EngineLock lock;
    std::vector<DrawnGlyph> glyphs;
    const std::set<FPDF_PAGEOBJECT> whole = textsUnderCoveredReplacements(page, marks);
    forEachObject(FPDFPage_CountObjects(page.handle()), [&page](int i) { return FPDFPage_GetObject(page.handle(), i); },
                  [](FPDF_PAGEOBJECT object) {
                      for (FPDF_PAGEOBJECTMARK mark : replacementMarks(object))
                          FPDFPageObjMark_RemoveParam(object, mark, "ActualText");
                  });
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    if (!textPage)
        return glyphs;
    std::map<FPDF_PAGEOBJECT, std::string> fontOf;
    const int count = FPDFText_CountChars(textPage);
    for (int c = 0; c < count; ++c) {
        // A hyphen that ends a line is one only while a letter stands on either side of the break;
        // once a word beside it is redacted, the text page reads it as a plain hyphen.
        char32_t u = FPDFText_GetUnicode(textPage, c);
        if (u == char32_t(PDFiumText::kLineEndHyphen))
            u = U'-';
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, c);
        if (FPDFText_IsGenerated(textPage, c) != 0 || !object || Unicode::isWhiteSpace(u))
            continue;
        auto font = fontOf.find(object);
        if (font == fontOf.end())
            font = fontOf.emplace(object, EnginePage::fontBaseName(FPDFTextObj_GetFont(object))).first;
        DrawnGlyph g{u, {}, {}, font->second, whole.contains(object)};
        FPDFText_GetCharOrigin(textPage, c, &g.origin.x, &g.origin.y);
        double left = 0, right = 0, bottom = 0, top = 0;
        FPDFText_GetCharBox(textPage, c, &left, &right, &bottom, &top);
        g.box = Rect::fromEdges(left, bottom, right, top);
        glyphs.push_back(std::move(g));
    }
    FPDFText_ClosePage(textPage);
    return glyphs;
}

std::string describe(const DrawnGlyph& g)
{
    std::string character;
    appendUtf8(character, g.unicode);
    return "'" + character + "' at (" + std::to_string(g.origin.x) + ", " + std::to_string(g.origin.y) + ") in " +
           g.font;
}

// Pairs each glyph of `expected` with one of `found` of the same character and font within
// `tolerance`; what is left over on either side, the first few described.
struct Unpaired {
    std::vector<std::string> missing;
    std::vector<std::string> extra;
};

Unpaired pairGlyphs(const std::vector<DrawnGlyph>& expected, const std::vector<DrawnGlyph>& found, double tolerance)
{
    std::vector<bool> used(found.size(), false);
    Unpaired result;
    for (const DrawnGlyph& g : expected) {
        size_t best = found.size();
        double bestDistance = tolerance;
        for (size_t i = 0; i < found.size(); ++i) {
            if (used[i] || found[i].unicode != g.unicode || found[i].font != g.font)
                continue;
            const double d = std::hypot(found[i].origin.x - g.origin.x, found[i].origin.y - g.origin.y);
            if (d <= bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best < found.size())
            used[best] = true;
        else if (result.missing.size() < 3)
            result.missing.push_back(describe(g));
    }
    for (size_t i = 0; i < found.size() && result.extra.size() < 3; ++i) {
        if (!used[i])
            result.extra.push_back(describe(found[i]));
    }
    return result;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

bool isValidForQpdf(const std::vector<uint8_t>& pdf)
{
    if (!test::haveTool("qpdf"))
        return true;
    test::TempDir folder;
    test::writeFile(folder / "file.pdf", pdf);
    const int code = test::runProcess({"qpdf", "--check", (folder / "file.pdf").string()}).exitCode;
    return code == 0 || code == 3;
}

struct Report {
    std::vector<std::string> failures;
    std::vector<std::string> refused;
    std::vector<std::string> notes;
    int pages = 0;
    int marks = 0;
    RedactionReport total;
};

void checkPage(const std::vector<uint8_t>& bytes, int pageIndex, const std::string& where, Report& report)
{
    const auto fail = [&](const std::string& message) { report.failures.push_back(where + ": " + message); };
    std::vector<Rect> marks;
    {
        const std::vector<Rect> words = test::everyWordMark(bytes, pageIndex);
        for (size_t k = 1; k < words.size(); k += 4)
            marks.push_back(words[k]);
    }
    ++report.pages;
    if (marks.empty())
        return;
    report.marks += int(marks.size());

    // Each reading on a document of its own: reading the drawn characters changes the one it reads.
    std::vector<DrawnGlyph> kept;
    for (const DrawnGlyph& g : drawnGlyphs(*EngineDocument::open(bytes)->page(pageIndex), marks)) {
        if (g.box.isFinite() && !glyphIsCovered(marks, g.box) && !g.isTakenWhole)
            kept.push_back(g);
    }
    auto document = EngineDocument::open(bytes);
    RedactionReport redaction;
    std::vector<uint8_t> saved;
    try {
        redaction = applyRedactions(*document, pageIndex, marks, RGBA::black());
        saved = document->data();
    } catch (const EngineError& e) {
        fail("redacting failed: " + e.errorDescription());
        return;
    }
    report.total = report.total.adding(redaction);
    if (redaction.keptTextDropped > 0)
        fail(std::to_string(redaction.keptTextDropped) + " kept runs were dropped");
    // A group (form object) drawn inside itself or nested too deep stays whole, and says so: its
    // text is not expected to go. Every other group is redacted inside.
    const auto isRefusedGroup = [](const std::string& l) {
        return l == Redaction::kCyclicGroupLeftover || l == Redaction::kDeepGroupLeftover;
    };
    if (!std::ranges::all_of(redaction.leftovers, isRefusedGroup))
        fail("the report is not clean: " + joined(redaction.leftovers));
    if (!redaction.leftovers.empty()) {
        report.notes.push_back(where + ": a group under a mark that cannot be followed stays, reported");
        return;
    }

    const Unpaired unpaired = pairGlyphs(kept, drawnGlyphs(*EngineDocument::open(saved)->page(pageIndex)), 0.05);
    auto reopened = EngineDocument::open(saved);
    // Runs whose characters the font cannot write again become pictures of themselves.
    if (!unpaired.missing.empty() && redaction.textObjectsRasterized == 0)
        fail("kept characters moved or went: " + joined(unpaired.missing));
    if (!unpaired.extra.empty())
        fail("characters that should be gone are there: " + joined(unpaired.extra));
    // textUnder reads every character whose box reaches into a mark, less a quarter of its size
    // (at most a point): kept characters may do that, where marks are not upright with the text.
    std::set<char32_t> reaching;
    for (const Rect& mark : marks) {
        const double dx = std::min(0.25 * mark.width(), 1.0), dy = std::min(0.25 * mark.height(), 1.0);
        for (const DrawnGlyph& g : kept) {
            if (!mark.insetBy(dx, dy).intersection(g.box).isEmpty())
                reaching.insert(g.unicode);
        }
    }
    for (const std::string& text : textUnder(*reopened, pageIndex, marks)) {
        for (char32_t c : utf32FromUtf8(text)) {
            if (!Unicode::isWhiteSpace(c) && !reaching.contains(c == char32_t(PDFiumText::kLineEndHyphen) ? U'-' : c))
                fail("text is still under the marks: " + text);
        }
    }
    // qpdf says 3 for warnings it could work around; those come with many real files. A file that
    // fails the check as it came is not held against the redaction.
    if (isValidForQpdf(bytes) && !isValidForQpdf(saved))
        fail("qpdf --check fails on the saved file");
}

Report runCorpus(const std::filesystem::path& folder)
{
    Report report;
    // A page limit keeps long manuals of a large corpus to their first pages.
    const char* limit = std::getenv("TOLVA_CORPUS_PAGES");
    const int pageLimit = limit && *limit ? std::max(1, std::atoi(limit)) : 1000000;
    for (const auto& file : test::pdfFilesIn(folder)) {
        const std::string name = std::filesystem::relative(file, folder).string();
        const auto bytes = test::readFile(file);
        int pages = 0;
        try {
            pages = EngineDocument::open(bytes)->pageCount();
        } catch (const EngineError& e) {
            report.refused.push_back(name + ": " + e.errorDescription());
            continue;
        }
        for (int i = 0; i < std::min(pages, pageLimit); ++i) {
            const std::string where = name + " page " + std::to_string(i + 1);
            try {
                checkPage(bytes, i, where, report);
            } catch (const EngineError& e) {
                report.refused.push_back(where + ": " + e.errorDescription());
            }
        }
    }
    std::cout << "Redaction corpus " << folder.filename() << ": " << report.pages << " pages, " << report.marks
              << " marks, " << report.total.charactersRemoved << " characters removed, "
              << report.total.textObjectsRebuilt << " runs rebuilt, " << report.total.textObjectsRasterized
              << " rasterised, " << report.refused.size() << " refused\n";
    for (const std::string& r : report.refused)
        std::cout << "  refused: " << r << "\n";
    for (const std::string& n : report.notes)
        std::cout << "  " << n << "\n";
    for (const std::string& f : report.failures)
        ADD_FAILURE() << f;
    return report;
}

TEST(RedactionCorpus, GeneratedDocuments)
{
    test::TempDir generated;
    test::writeGeneratedCorpus(generated.path());
    const Report report = runCorpus(generated.path());
    EXPECT_GT(report.total.textObjectsRebuilt, 100);
}

TEST(RedactionCorpus, OfficeSuiteExports)
{
    const Report report = runCorpus(std::filesystem::path(TOLVA_TEST_DATA_DIR) / "office");
    EXPECT_TRUE(report.refused.empty());
    EXPECT_GT(report.marks, 200);
    EXPECT_EQ(report.total.textObjectsRasterized, 0);
}

TEST(RedactionCorpus, TaggedOfficeSuiteExport)
{
    const Report report = runCorpus(std::filesystem::path(TOLVA_TEST_DATA_DIR) / "tagged");
    EXPECT_TRUE(report.refused.empty());
    EXPECT_GT(report.marks, 40);
}

TEST(RedactionCorpus, PDFiumsTestFiles)
{
    const char* files = std::getenv("TOLVA_PDFIUM_TEST_FILES");
    if (!files || !*files)
        GTEST_SKIP() << "TOLVA_PDFIUM_TEST_FILES is not set (scripts/test.sh sets it)";
    ASSERT_TRUE(std::filesystem::is_directory(files)) << files;
    const Report report = runCorpus(files);
    EXPECT_GT(report.marks, 500);
}

TEST(RedactionCorpus, FolderOfRealDocuments)
{
    const char* corpus = std::getenv("TOLVA_CORPUS_DIR");
    if (!corpus || !*corpus)
        GTEST_SKIP() << "TOLVA_CORPUS_DIR names no folder (scripts/corpus/make-corpus.sh makes one)";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    runCorpus(corpus);
}

}  // namespace
}  // namespace tolva
