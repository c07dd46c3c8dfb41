// Every page of a folder of PDFs goes through the paragraph edits: the first paragraph of each page
// is replaced by its own text plus a word, and deleted. The folder is TOLVA_CORPUS_DIR when set
// (real documents), else a small folder generated here. Documents the engine rightly refuses
// (locked, not a PDF, pages it cannot load) are listed, not failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "support/EditFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

const std::string kNewWord = "Tolvaquix";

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

std::string withoutWhitespace(const std::string& text)
{
    std::string out;
    for (char32_t c : utf32FromUtf8(text)) {
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != 0xA0)
            appendUtf8(out, c);
    }
    return out;
}

size_t occurrences(const std::string& haystack, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = haystack.find(needle); !needle.empty() && at != std::string::npos;
         at = haystack.find(needle, at + needle.size()))
        ++n;
    return n;
}

struct Report {
    std::vector<std::string> failures;
    std::vector<std::string> refused;
    int editedPages = 0;
    int pagesWithoutText = 0;
};

// Replaces and then deletes the first block of one page; what went wrong, if anything, goes into
// the report.
void editPage(const std::vector<uint8_t>& bytes, int pageIndex, const std::string& where, Report& report)
{
    std::vector<TextBlock> blocks;
    std::vector<TextObject> objects;
    std::string textBefore;
    CharactersByFont coverage;
    {
        auto doc = EngineDocument::open(bytes);
        std::shared_ptr<EnginePage> page;
        try {
            page = doc->page(pageIndex);
        } catch (const EngineError& e) {
            report.refused.push_back(where + ": " + e.errorDescription());
            return;
        }
        objects = page->textObjects();
        blocks = TextBlockAnalyzer::blocks(objects);
        page->render(1.0);
        textBefore = page->text();
        coverage = doc->charactersByFont();
    }
    if (blocks.empty()) {
        ++report.pagesWithoutText;
        return;
    }
    const TextBlock& block = blocks.front();
    ++report.editedPages;

    // Replace: the paragraph's own runs plus a word in the style of its last run.
    try {
        auto doc = EngineDocument::open(bytes);
        std::vector<StyledText> runs = block.runs;
        if (runs.empty())
            runs.push_back({"", 0});
        runs.back().text += " " + kNewWord;
        const EditOutcome outcome = doc->replaceParagraph(block, pageIndex, runs, std::nullopt, coverage);
        if (outcome.lineCount < 1)
            report.failures.push_back(where + ": replacing gave " + std::to_string(outcome.lineCount) + " lines");
        auto reopened = EngineDocument::open(doc->data());
        if (reopened->pageCount() != doc->pageCount())
            report.failures.push_back(where + ": replacing changed the page count");
        const std::string text = reopened->page(pageIndex)->text();
        if (occurrences(withoutWhitespace(text), kNewWord) != occurrences(withoutWhitespace(textBefore), kNewWord) + 1)
            report.failures.push_back(where + ": the new word is not in the page text after replacing \"" +
                                      block.text() + "\"");
    } catch (const EngineError& e) {
        report.failures.push_back(where + ": replacing \"" + block.text() + "\" failed: " + e.errorDescription());
    }

    // Delete: exactly the block's objects go.
    try {
        auto doc = EngineDocument::open(bytes);
        doc->deleteParagraph(block, pageIndex);
        auto reopened = EngineDocument::open(doc->data());
        const auto after = reopened->page(pageIndex)->textObjects();
        const auto gone = block.objects();
        if (after.size() + gone.size() != objects.size())
            report.failures.push_back(where + ": deleting left " + std::to_string(after.size()) + " of " +
                                      std::to_string(objects.size()) + " text objects, not " +
                                      std::to_string(objects.size() - gone.size()));
        for (const TextObject& o : gone) {
            const bool stays = std::ranges::any_of(after, [&](const TextObject& a) {
                return a.text == o.text && std::abs(a.matrix.e - o.matrix.e) < 0.01 &&
                       std::abs(a.matrix.f - o.matrix.f) < 0.01;
            });
            if (stays)
                report.failures.push_back(where + ": deleting left \"" + o.text + "\" in place");
        }
    } catch (const EngineError& e) {
        report.failures.push_back(where + ": deleting \"" + block.text() + "\" failed: " + e.errorDescription());
    }
}

TEST(EditCorpus, ReplacesAndDeletesTheFirstParagraphOfEveryPage)
{
    test::TempDir generated;
    std::filesystem::path folder;
    const char* corpus = std::getenv("TOLVA_CORPUS_DIR");
    const bool isGenerated = !corpus || !*corpus;
    if (isGenerated) {
        test::writeGeneratedCorpus(generated.path());
        folder = generated.path();
    } else {
        folder = corpus;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && extension == ".pdf")
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty()) << "no PDF in " << folder;

    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, reportCrash);
    Report report;
    for (const auto& file : files) {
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
        for (int i = 0; i < pages; ++i) {
            const std::string where = name + " page " + std::to_string(i + 1);
            std::snprintf(crashContext, sizeof crashContext, "%s", where.c_str());
            editPage(bytes, i, where, report);
        }
    }
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, SIG_DFL);

    std::cout << "Edit corpus: " << files.size() << " files, " << report.editedPages << " pages edited, "
              << report.pagesWithoutText << " without text, " << report.refused.size() << " refused\n";
    for (const std::string& r : report.refused)
        std::cout << "  refused: " << r << "\n";
    for (const std::string& f : report.failures)
        ADD_FAILURE() << f;

    if (isGenerated) {
        std::vector<std::string> expected = {"not-a-pdf.pdf: The file isn't a PDF Tolva can read (error 3)."};
        if (test::haveTool("qpdf"))
            expected.insert(expected.begin(), "locked.pdf: This PDF is locked with a password.");
        EXPECT_EQ(report.refused, expected);
        EXPECT_EQ(report.editedPages, 12);
        EXPECT_EQ(report.pagesWithoutText, 1);
    }
}

}  // namespace
}  // namespace tolva
