/*
 * Checks how a document is opened, read, saved and kept alive, and which typed error each failure
 * gives. Most tests open the same small PDF, built in memory, and recognise a page by the single
 * word on it. The password tests first pass that PDF through the external qpdf program, so they
 * need it installed. Failures are compared as whole EngineError values, so both the kind and its
 * number or message must match.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::bytesOf;

// Page 0 reads "one", page 1 "two" and page 2 "three"; the tests below rely on this order and on
// no word being shorter than three characters.
std::vector<uint8_t> threePages()
{
    return test::makePdf({{"BT /F1 12 Tf 72 700 Td (one) Tj ET"},
                          {"BT /F1 12 Tf 72 700 Td (two) Tj ET"},
                          {"BT /F1 12 Tf 72 700 Td (three) Tj ET"}});
}

// An encrypted copy made by an independent tool.
std::vector<uint8_t> encrypted(const std::string& userPassword)
{
    test::TempDir dir;
    test::writeFile(dir / "plain.pdf", threePages());
    // The arguments after --encrypt are the user password, the owner password and the key length.
    // A failed run is reported with qpdf's output but doesn't stop the helper, so the caller's
    // checks may fail as well.
    const auto r = test::runProcess({"qpdf", "--encrypt", userPassword, "owner-secret", "256", "--",
                                     (dir / "plain.pdf").string(), (dir / "locked.pdf").string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return test::readFile(dir / "locked.pdf");
}

TEST(EngineError, DescriptionsAreFixedEnglish)
{
    // Page indexes count from 0 but the messages count from 1, so index 4 reads "page 5" and index
    // -1 reads "page 0".
    const struct {
        EngineError error;
        const char* text;
    } cases[] = {
        {EngineError::cannotOpen(3), "The file isn't a PDF Tolva can read (error 3)."},
        {EngineError::cannotOpen(-7), "The file isn't a PDF Tolva can read (error -7)."},
        {EngineError::pageOutOfRange(-1), "There's no page 0."},
        {EngineError::pageOutOfRange(4), "There's no page 5."},
        {EngineError::editFailed("Nothing to do."), "Nothing to do."},
        {EngineError::passwordRequired(), "This PDF is locked with a password."},
        {EngineError::badPassword(), "That password didn't open the PDF."},
        {EngineError::saveFailed(), "The PDF couldn't be written."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.errorDescription(), c.text);
        EXPECT_STREQ(c.error.what(), c.text);
    }
}

TEST(EngineError, EqualityComparesCaseAndPayload)
{
    EXPECT_EQ(EngineError::cannotOpen(3), EngineError::cannotOpen(3));
    EXPECT_NE(EngineError::cannotOpen(3), EngineError::cannotOpen(4));
    // The payload is 3 on both sides, so only the kind of error can tell them apart.
    EXPECT_NE(EngineError::cannotOpen(3), EngineError::pageOutOfRange(3));
    EXPECT_EQ(EngineError::editFailed("a"), EngineError::editFailed("a"));
    EXPECT_NE(EngineError::editFailed("a"), EngineError::editFailed("b"));
    EXPECT_EQ(EngineError::saveFailed(), EngineError::saveFailed());
}

TEST(EngineDocument, OpenFailuresAreTypedAndReadable)
{
    const auto locked = encrypted("letmein");
    const std::string garbage = "this is not a PDF at all, just words";
    // An absent password and an empty one are different cases: nullopt gives passwordRequired,
    // while an empty string counts as a password that was tried and gives badPassword.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<std::string> password;
        EngineError expected;
    } cases[] = {
        {"empty bytes", {}, std::nullopt, EngineError::cannotOpen(3)},
        {"garbage", {garbage.begin(), garbage.end()}, std::nullopt, EngineError::cannotOpen(3)},
        {"encrypted without password", locked, std::nullopt, EngineError::passwordRequired()},
        {"encrypted with wrong password", locked, std::string("nope"), EngineError::badPassword()},
        {"encrypted with empty password", locked, std::string(), EngineError::badPassword()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            EngineDocument::open(c.bytes, c.password);
            // Reached only when open doesn't throw; without it, a file that opened by mistake
            // would pass unnoticed.
            ADD_FAILURE() << "opened";
        } catch (const EngineError& e) {
            EXPECT_EQ(e, c.expected) << e.errorDescription();
        }
    }
}

TEST(EngineDocument, RightPasswordOpens)
{
    const auto doc = EngineDocument::open(encrypted("letmein"), std::string("letmein"));
    EXPECT_EQ(doc->pageCount(), 3);
    EXPECT_EQ(doc->page(2)->text(), "three");
}

TEST(EngineDocument, PageOutOfRangeNamesThePageAskedFor)
{
    const auto doc = EngineDocument::open(threePages());
    // With three pages the last valid index is 2, so 3 is the first one past the end.
    for (int index : {-1, 3, 100}) {
        try {
            doc->page(index);
            ADD_FAILURE() << index;
        } catch (const EngineError& e) {
            EXPECT_EQ(e, EngineError::pageOutOfRange(index));
        }
    }
    EXPECT_EQ(doc->page(0)->index(), 0);
    // Each call loads the page anew.
    EXPECT_NE(doc->page(1), doc->page(1));
}

TEST(EngineDocument, SavesTwiceIntoIndependentBuffersThatReopen)
{
    const auto doc = EngineDocument::open(threePages());
    auto first = doc->data(EngineDocument::SaveMode::full);
    const auto second = doc->data(EngineDocument::SaveMode::full);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first.data(), second.data());
    // Zeroing the first buffer would ruin the second if they shared storage, so reopening the
    // second proves it stands alone.
    std::fill(first.begin(), first.end(), uint8_t(0));
    const auto reopened = EngineDocument::open(second);
    EXPECT_EQ(reopened->pageCount(), 3);
    EXPECT_EQ(reopened->page(1)->text(), "two");

    const auto incremental = doc->data(EngineDocument::SaveMode::incremental);
    EXPECT_EQ(EngineDocument::open(incremental)->pageCount(), 3);
}

TEST(EngineDocument, SaveFlags)
{
    // 10 is 8 + 2 and 9 is 8 + 1: both modes share the 8 bit and differ in the two lowest.
    EXPECT_EQ(EngineDocument::saveFlags(EngineDocument::SaveMode::full).bits(), 10);
    EXPECT_EQ(EngineDocument::saveFlags(EngineDocument::SaveMode::incremental).bits(), 9);
}

TEST(EngineDocument, APageKeepsItsDocumentOpen)
{
    std::shared_ptr<EnginePage> page;
    std::weak_ptr<EngineDocument> weak;
    {
        auto doc = EngineDocument::open(threePages());
        weak = doc;
        page = doc->page(1);
    }
    // The local doc is gone by now, so the page holds the only strong reference.
    ASSERT_FALSE(weak.expired());
    EXPECT_EQ(page->text(), "two");
    EXPECT_EQ(page->document()->pageCount(), 3);
    EXPECT_TRUE(page->document()->data().size() > 0);
    // Dropping the page must free the document too; a reference cycle between them would keep weak
    // from expiring.
    page.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(EngineDocument, UsableFromSeveralThreads)
{
    const auto doc = EngineDocument::open(threePages());
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // Each thread starts on a different offset, so the threads ask for differing
                // pages. Four threads of 20 rounds give the 80 expected below.
                if (doc->page((t + i) % 3)->text().size() >= 3)
                    ++good;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(good, 80);
}

}  // namespace
}  // namespace tolva
