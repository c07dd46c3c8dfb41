/*
 * Checks the lock that guards the PDF engine: one thread may take it again and again, background
 * work lets waiting threads go first, and code that needs it stops the process when it isn't held.
 * The last group is built only where those checks are compiled in.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "pdfium/PDFiumPage.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

TEST(EngineLock, KnowsWhetherThisThreadHoldsIt)
{
    EXPECT_FALSE(EngineLock::isHeld());
    {
        EngineLock outer;
        EXPECT_TRUE(EngineLock::isHeld());
        {
            EngineLock inner;
            EXPECT_TRUE(EngineLock::isHeld());
        }
        EXPECT_TRUE(EngineLock::isHeld()) << "the outer hold remains";
        // Starts as true, so the check below passes only if the other thread really wrote its
        // answer.
        bool heldElsewhere = true;
        std::thread([&] { heldElsewhere = EngineLock::isHeld(); }).join();
        EXPECT_FALSE(heldElsewhere);
    }
    EXPECT_FALSE(EngineLock::isHeld());
}

TEST(EngineLock, BackgroundWorkGivesWayToWorkThatWaits)
{
    std::mutex orderMutex;
    std::vector<std::string> order;
    auto note = [&](const char* who) {
        const std::lock_guard hold(orderMutex);
        order.push_back(who);
    };
    std::thread user, background;
    {
        EngineLock held;
        // Someone waits for the lock; background work that comes later goes after it, although
        // the mutex alone would let either go first.
        user = std::thread([&] {
            EngineLock lock;
            note("user");
        });
        // Background work may start only once the user thread is waiting, or the expected order
        // would be a matter of chance.
        while (engineLock().waitingThreads() == 0)
            std::this_thread::yield();
        background = std::thread([&] {
            EngineLock lock(EngineLock::Priority::background);
            note("background");
        });
        // Gives the background thread time to reach the lock while it is still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Joining has to come after the block, since both threads need the lock that it holds.
    user.join();
    background.join();
    EXPECT_EQ(order, (std::vector<std::string>{"user", "background"}));

    // A thread that holds the lock already takes it again at once, in the background too.
    EngineLock outer;
    // If this waited its turn like other background work, the thread would wait for itself.
    EngineLock inner(EngineLock::Priority::background);
    EXPECT_TRUE(EngineLock::isHeld());
}

#if defined(TOLVA_LOCK_CHECKS) || !defined(NDEBUG)
void reliesOnTheLock()
{
    EngineLock::assertHeld();
}

TEST(EngineLockDeathTest, CodeThatNeedsTheLockStopsWithoutIt)
{
    {
        EngineLock lock;
        reliesOnTheLock();
    }
    // The message names the calling function, so renaming it breaks the pattern. The death happens
    // in a child process and the test goes on.
    EXPECT_DEATH(reliesOnTheLock(), "reliesOnTheLock.*runs without the engine lock");
}

void usesHandles(const PDFiumDocument& document, const PDFiumPage& page)
{
    (void)document.handle();
    (void)page.handle();
}

TEST(EngineLockDeathTest, AHandleTakenWithoutTheLockStopsTheCaller)
{
    const auto document = PDFiumDocument::open(test::makeOnePagePdf("")).document;
    ASSERT_TRUE(document);
    // Declared outside the block so that the page outlives the lock.
    std::unique_ptr<PDFiumPage> page;
    {
        EngineLock lock;
        page = std::make_unique<PDFiumPage>(FPDF_LoadPage(document->handle(), 0));
        usesHandles(*document, *page);
    }
    EXPECT_DEATH((void)document->handle(), "AHandleTakenWithoutTheLock.*uses a PDFium handle without holding the engine lock");
    EXPECT_DEATH((void)page->handle(), "AHandleTakenWithoutTheLock.*uses a PDFium handle without holding the engine lock");
}
#endif

}  // namespace
}  // namespace tolva
