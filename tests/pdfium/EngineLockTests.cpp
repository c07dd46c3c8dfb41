#include <gtest/gtest.h>

#include <thread>

#include "pdfium/EngineLock.h"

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
        bool heldElsewhere = true;
        std::thread([&] { heldElsewhere = EngineLock::isHeld(); }).join();
        EXPECT_FALSE(heldElsewhere);
    }
    EXPECT_FALSE(EngineLock::isHeld());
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
    EXPECT_DEATH(reliesOnTheLock(), "reliesOnTheLock.*runs without the engine lock");
}
#endif

}  // namespace
}  // namespace tolva
