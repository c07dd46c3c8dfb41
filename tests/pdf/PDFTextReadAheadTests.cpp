#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pdf/PDFBackgroundStep.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFTextReadAhead.h"
#include "support/EditFixtures.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;

template <class Done>
bool waitFor(Done&& done, std::chrono::milliseconds limit = 20s)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

bool everyPageHasText(const PDFDocument& document)
{
    for (int i = 0; i < document.pageCount(); ++i)
        if (!document.page(i)->hasText())
            return false;
    return true;
}

TEST(PDFTextReadAhead, ReadsEveryPagesTextOnceAndAgainOnlyWhatChanged)
{
    const auto document = test::openDocument(test::longDocument(12));
    // A page read before is not read again.
    const QString third = document->page(2)->string();
    PDFTextReadAhead reader(document);
    reader.start();
    ASSERT_TRUE(waitFor([&] { return !reader.isReading(); }));
    EXPECT_TRUE(everyPageHasText(*document));
    EXPECT_EQ(reader.pagesRead(), 11);
    EXPECT_EQ(document->page(2)->string(), third);
    EXPECT_TRUE(document->page(5)->string().contains(QStringLiteral("Chapter 6")));

    // A page whose content changed is read again, the others are not.
    document->page(7)->contentDidChange();
    EXPECT_FALSE(document->page(7)->hasText());
    reader.start();
    ASSERT_TRUE(waitFor([&] { return !reader.isReading(); }));
    EXPECT_TRUE(everyPageHasText(*document));
    EXPECT_EQ(reader.pagesRead(), 12);
}

TEST(PDFTextReadAhead, PausesWhileTheUserWorks)
{
    const auto document = test::openDocument(test::longDocument(6));
    PDFTextReadAhead reader(document);
    const auto worked = std::chrono::steady_clock::now();
    PDFBackgroundStep::userIsWorking();
    reader.start();
    std::this_thread::sleep_for(100ms);
    // (Only while the quiet time can not have passed: a loaded machine may sleep longer.)
    if (std::chrono::steady_clock::now() - worked < PDFTextReadAhead::quietTime - 50ms)
        EXPECT_EQ(reader.pagesRead(), 0);
    EXPECT_TRUE(reader.isReading());
    ASSERT_TRUE(waitFor([&] { return !reader.isReading(); }));
    EXPECT_EQ(reader.pagesRead(), 6);
}

TEST(PDFTextReadAhead, StopsWithTheDocumentOrWhenItGoes)
{
    // Gone while reading a long document: it stops after the page under way.
    {
        const auto document = test::openDocument(test::longDocument(300));
        PDFTextReadAhead reader(document);
        reader.start();
        std::this_thread::sleep_for(20ms);
    }
    // The document goes first: the reading ends by itself.
    auto document = test::openDocument(test::longDocument(300));
    PDFTextReadAhead reader(document);
    reader.start();
    document.reset();
    EXPECT_TRUE(waitFor([&] { return !reader.isReading(); }));
}

}  // namespace
}  // namespace tolva
