// Every paragraph of every page of a corpus of documents goes through the paragraph edits, checked
// as support/EditCorpus.h tells. The corpus: documents generated here, the office-suite exports in
// tests/data/office, PDFium's own test files when TOLVA_PDFIUM_TEST_FILES names them (scripts/test.sh
// fetches them), and the folder TOLVA_CORPUS_DIR when set (scripts/corpus/make-corpus.sh makes a
// larger one of real documents, PDFium's test files among them).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "support/EditCorpus.h"
#include "support/EditFixtures.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

test::EditCorpusReport runCorpus(const std::filesystem::path& folder, bool leavesOutHostileFiles = false)
{
    // A page limit keeps long manuals of a large corpus to their first pages.
    const char* limit = std::getenv("TOLVA_CORPUS_PAGES");
    const int pageLimit = limit && *limit ? std::max(1, std::atoi(limit)) : 1000000;
    const test::EditCorpusReport report = test::runEditCorpus(folder, pageLimit, leavesOutHostileFiles);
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
    const test::EditCorpusReport report = runCorpus(generated.path());
    std::vector<std::string> expected = {"not-a-pdf.pdf: The file isn't a PDF Tolva can read (error 3)."};
    if (test::haveTool("qpdf"))
        expected.insert(expected.begin(), "locked.pdf: This PDF is locked with a password.");
    EXPECT_EQ(report.refused, expected);
    EXPECT_EQ(report.pages, 13);
    EXPECT_EQ(report.pagesWithoutText, 1);
}

TEST(EditCorpus, OfficeSuiteExports)
{
    const test::EditCorpusReport report = runCorpus(std::filesystem::path(TOLVA_TEST_DATA_DIR) / "office");
    EXPECT_TRUE(report.refused.empty());
    EXPECT_GT(report.paragraphs, 50);
}

TEST(EditCorpus, PDFiumsTestFiles)
{
    const char* files = std::getenv("TOLVA_PDFIUM_TEST_FILES");
    if (!files || !*files)
        GTEST_SKIP() << "TOLVA_PDFIUM_TEST_FILES is not set (scripts/test.sh sets it)";
    ASSERT_TRUE(std::filesystem::is_directory(files)) << files;
    const test::EditCorpusReport report = runCorpus(files, true);
    EXPECT_GT(report.paragraphs, 300);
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
