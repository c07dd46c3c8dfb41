// Every paragraph of every page of a corpus of documents goes through the paragraph edits:
// - replaced by its own runs, nothing visible changes: the same line count, every glyph within
//   0.5 points of where it was, in the same font;
// - with a sentence added, all text outside the paragraph keeps its glyph origins (0.02 points),
//   the page text holds no hyphen-space remnant of a word that was whole before, and qpdf --check
//   passes on the saved file;
// - deleted, exactly its objects go.
// The corpus: documents generated here, the office-suite exports in tests/data/office, and the
// folder TOLVA_CORPUS_DIR when set (scripts/corpus/make-corpus.sh makes a larger one of real
// documents). Documents the engine rightly refuses (locked, not a PDF, pages it cannot load) are
// listed, not failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <unistd.h>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "support/EditFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

const std::string kSentence = "Tolvaquix wrote this sentence.";

// PDFium's CHECK raises SIGTRAP; the others are the usual crashes.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// What the crash handler reports: the file and page being edited.
char crashContext[1024] = "";

void reportCrash(int signal)
{
    const char prefix[] = "\nEdit corpus: crashed while editing ";
    [[maybe_unused]] auto a = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    [[maybe_unused]] auto b = write(STDERR_FILENO, crashContext, strnlen(crashContext, sizeof crashContext));
    [[maybe_unused]] auto c = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One drawn character of a page.
struct Glyph {
    char32_t unicode = 0;
    Point origin;
    std::string font;
};

std::vector<Glyph> glyphsOf(EnginePage& page)
{
    EngineLock lock;
    std::vector<Glyph> glyphs;
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    if (!textPage)
        return glyphs;
    std::map<FPDF_PAGEOBJECT, std::string> fontOf;
    const int count = FPDFText_CountChars(textPage);
    for (int c = 0; c < count; ++c) {
        const char32_t u = FPDFText_GetUnicode(textPage, c);
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, c);
        if (FPDFText_IsGenerated(textPage, c) != 0 || !object || u == U' ' || u == 0xA0)
            continue;
        auto font = fontOf.find(object);
        if (font == fontOf.end())
            font = fontOf.emplace(object, EnginePage::fontBaseName(FPDFTextObj_GetFont(object))).first;
        Glyph g;
        g.unicode = u;
        FPDFText_GetCharOrigin(textPage, c, &g.origin.x, &g.origin.y);
        g.font = TextObject::removingSubsetPrefix(font->second);
        glyphs.push_back(std::move(g));
    }
    FPDFText_ClosePage(textPage);
    return glyphs;
}

// What of `before` has no glyph of the same character and font within `tolerance` in `after`, each
// glyph of `after` used once; the first few, described.
std::vector<std::string> unmatchedGlyphs(const std::vector<Glyph>& before, const std::vector<Glyph>& after,
                                         double tolerance)
{
    std::vector<bool> used(after.size(), false);
    std::vector<std::string> missing;
    for (const Glyph& g : before) {
        size_t best = after.size();
        double bestDistance = tolerance;
        for (size_t i = 0; i < after.size(); ++i) {
            if (used[i] || after[i].unicode != g.unicode || after[i].font != g.font)
                continue;
            const double d = std::hypot(after[i].origin.x - g.origin.x, after[i].origin.y - g.origin.y);
            if (d <= bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best < after.size()) {
            used[best] = true;
        } else if (missing.size() < 3) {
            std::string character;
            appendUtf8(character, g.unicode);
            missing.push_back("'" + character + "' at (" + std::to_string(g.origin.x) + ", " +
                              std::to_string(g.origin.y) + ") in " + g.font);
        }
    }
    return missing;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

// The objects of `before` (the paragraph's left out) whose characters are not all within 0.02
// points of an object of `after` with as many characters.
int objectsMoved(const OriginSnapshot& before, const std::set<int>& leftOut, const OriginSnapshot& after)
{
    int moved = 0;
    for (const ObjectOrigins& b : before) {
        if (leftOut.contains(b.objectIndex) || b.origins.empty())
            continue;
        const bool found = std::ranges::any_of(after, [&](const ObjectOrigins& a) {
            if (a.origins.size() != b.origins.size())
                return false;
            for (size_t k = 0; k < a.origins.size(); ++k) {
                if (!(std::hypot(a.origins[k].x - b.origins[k].x, a.origins[k].y - b.origins[k].y) <= 0.02))
                    return false;
            }
            return true;
        });
        moved += found ? 0 : 1;
    }
    return moved;
}

// Words broken by a hyphen followed by a space in the middle of a text ("distri- bution").
std::multiset<std::string> hyphenSpaceRemnants(const std::string& text)
{
    static const std::regex broken(R"(([A-Za-z\xC0-\xFF]{2,})[-\xAD] ([a-z]{2,}))");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), broken); it != std::sregex_iterator(); ++it)
        found.insert((*it)[0]);
    return found;
}

// Whether qpdf --check passes a file (warnings it could work around, which many real files give,
// included); true when there is no qpdf. A file that fails before an edit is no edit's fault.
bool passesQpdf(const std::vector<uint8_t>& pdf)
{
    if (!test::haveTool("qpdf"))
        return true;
    static std::map<size_t, bool> originals;  // by the bytes' hash: each original is checked once
    const size_t key = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pdf.data()), pdf.size()));
    if (const auto it = originals.find(key); it != originals.end())
        return it->second;
    test::TempDir folder;
    test::writeFile(folder / "checked.pdf", pdf);
    const auto check = test::runProcess({"qpdf", "--check", (folder / "checked.pdf").string()});
    const bool passes = check.exitCode == 0 || check.exitCode == 3;
    if (originals.size() < 4096)
        originals.emplace(key, passes);
    return passes;
}

struct Report {
    std::vector<std::string> failures;
    std::vector<std::string> refused;
    int pages = 0;
    int paragraphs = 0;
    int pagesWithoutText = 0;
};

void checkParagraph(const std::vector<uint8_t>& bytes, int pageIndex, const TextBlock& block,
                    const std::string& where, const std::vector<Glyph>& glyphsBefore,
                    const OriginSnapshot& originsBefore, const std::string& textBefore,
                    const CharactersByFont& coverage, size_t objectCount, Report& report)
{
    const std::string what = where + " paragraph \"" + block.text().substr(0, 60) + "\"";
    const auto fail = [&](const std::string& message) { report.failures.push_back(what + ": " + message); };

    // Its own runs: nothing visible changes.
    try {
        auto doc = EngineDocument::open(bytes);
        const EditOutcome outcome = replaceParagraph(*doc, block, pageIndex, block.runs, std::nullopt, coverage);
        if (outcome.lineCount != int(block.lines.size()))
            fail("its own text came back in " + std::to_string(outcome.lineCount) + " lines, not " +
                 std::to_string(block.lines.size()));
        auto reopened = EngineDocument::open(doc->data());
        const auto glyphsAfter = glyphsOf(*reopened->page(pageIndex));
        const auto missing = unmatchedGlyphs(glyphsBefore, glyphsAfter, 0.5);
        if (!missing.empty() || glyphsAfter.size() != glyphsBefore.size())
            fail("its own text moved glyphs: " + joined(missing) + " (" + std::to_string(glyphsBefore.size()) +
                 " glyphs before, " + std::to_string(glyphsAfter.size()) + " after)");
    } catch (const EngineError& e) {
        fail("replacing with its own text failed: " + e.errorDescription());
    }

    // A sentence more: nothing else moves, no word breaks open, the file stays valid.
    try {
        auto doc = EngineDocument::open(bytes);
        std::vector<StyledText> runs = block.runs;
        if (runs.empty())
            runs.push_back({"", 0});
        runs.back().text += " " + kSentence;
        replaceParagraph(*doc, block, pageIndex, runs, std::nullopt, coverage);
        const std::vector<uint8_t> saved = doc->data();
        auto reopened = EngineDocument::open(saved);
        const auto page = reopened->page(pageIndex);
        const int moved = objectsMoved(originsBefore, block.objectIndexes(), page->characterOrigins());
        if (moved > 0)
            fail(std::to_string(moved) + " objects outside the paragraph moved after adding a sentence");
        const std::string text = page->text();
        std::multiset<std::string> remnants = hyphenSpaceRemnants(text);
        for (const std::string& old : hyphenSpaceRemnants(textBefore)) {
            if (const auto it = remnants.find(old); it != remnants.end())
                remnants.erase(it);
        }
        if (!remnants.empty())
            fail("words broken open after adding a sentence: " + *remnants.begin());
        if (passesQpdf(bytes) && !passesQpdf(saved))
            fail("qpdf --check fails after adding a sentence");
    } catch (const EngineError& e) {
        fail("adding a sentence failed: " + e.errorDescription());
    }

    // Deleting: exactly the paragraph's objects go.
    try {
        auto doc = EngineDocument::open(bytes);
        deleteParagraph(*doc, block, pageIndex);
        const auto after = EngineDocument::open(doc->data())->page(pageIndex)->textObjects();
        if (after.size() + block.objects().size() != objectCount)
            fail("deleting left " + std::to_string(after.size()) + " of " + std::to_string(objectCount) +
                 " text objects");
    } catch (const EngineError& e) {
        fail("deleting failed: " + e.errorDescription());
    }
}

void checkPage(const std::vector<uint8_t>& bytes, int pageIndex, const std::string& where, Report& report)
{
    std::vector<TextBlock> blocks;
    std::vector<Glyph> glyphs;
    OriginSnapshot origins;
    std::string text;
    CharactersByFont coverage;
    size_t objectCount = 0;
    {
        auto doc = EngineDocument::open(bytes);
        std::shared_ptr<EnginePage> page;
        try {
            page = doc->page(pageIndex);
        } catch (const EngineError& e) {
            report.refused.push_back(where + ": " + e.errorDescription());
            return;
        }
        const auto objects = page->textObjects();
        objectCount = objects.size();
        blocks = TextBlockAnalyzer::blocks(objects);
        glyphs = glyphsOf(*page);
        origins = page->characterOrigins();
        text = page->text();
        coverage = doc->charactersByFont();
    }
    ++report.pages;
    if (blocks.empty()) {
        ++report.pagesWithoutText;
        return;
    }
    for (const TextBlock& block : blocks) {
        ++report.paragraphs;
        checkParagraph(bytes, pageIndex, block, where, glyphs, origins, text, coverage, objectCount, report);
    }
}

Report runCorpus(const std::filesystem::path& folder)
{
    for (int s : kCrashSignals)
        std::signal(s, reportCrash);
    Report report;
    // A page limit keeps long manuals of a large corpus to their first pages.
    const char* limit = std::getenv("TOLVA_CORPUS_PAGES");
    const int pageLimit = limit && *limit ? std::max(1, std::atoi(limit)) : 1000000;
    for (const auto& file : test::pdfFilesIn(folder)) {
        const std::string name = std::filesystem::relative(file, folder).string();
        std::snprintf(crashContext, sizeof crashContext, "%s", name.c_str());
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
            std::snprintf(crashContext, sizeof crashContext, "%s", where.c_str());
            checkPage(bytes, i, where, report);
        }
    }
    for (int s : kCrashSignals)
        std::signal(s, SIG_DFL);

    std::cout << "Edit corpus " << folder.filename() << ": " << report.pages << " pages, " << report.paragraphs
              << " paragraphs, " << report.pagesWithoutText << " pages without text, " << report.refused.size()
              << " refused\n";
    for (const std::string& r : report.refused)
        std::cout << "  refused: " << r << "\n";
    for (const std::string& f : report.failures)
        ADD_FAILURE() << f;
    return report;
}

TEST(EditCorpus, GeneratedDocuments)
{
    test::TempDir generated;
    test::writeGeneratedCorpus(generated.path());
    const Report report = runCorpus(generated.path());
    std::vector<std::string> expected = {"not-a-pdf.pdf: The file isn't a PDF Tolva can read (error 3)."};
    if (test::haveTool("qpdf"))
        expected.insert(expected.begin(), "locked.pdf: This PDF is locked with a password.");
    EXPECT_EQ(report.refused, expected);
    EXPECT_EQ(report.pages, 13);
    EXPECT_EQ(report.pagesWithoutText, 1);
}

TEST(EditCorpus, OfficeSuiteExports)
{
    const Report report = runCorpus(std::filesystem::path(TOLVA_TEST_DATA_DIR) / "office");
    EXPECT_TRUE(report.refused.empty());
    EXPECT_GT(report.paragraphs, 50);
}

TEST(EditCorpus, FolderOfRealDocuments)
{
    const char* corpus = std::getenv("TOLVA_CORPUS_DIR");
    if (!corpus || !*corpus)
        GTEST_SKIP() << "TOLVA_CORPUS_DIR names no folder (scripts/corpus/make-corpus.sh makes one)";
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    runCorpus(corpus);
}

}  // namespace
}  // namespace tolva
