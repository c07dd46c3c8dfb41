/*
 * Schedules real delayed callbacks on the Qt event loop and checks that they run by due time, that
 * a cancelled one does not run, and that cancelling after the run is harmless.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "session/SessionClock.h"
#include "support/GuiApplication.h"

namespace tolva {
namespace {

using namespace std::chrono_literals;

TEST(SessionClock, EventLoopRunsWhatIsDueAndNothingCancelled)
{
    test::guiApplication();
    const auto clock = SessionClock::eventLoop();
    std::vector<std::string> ran;
    QElapsedTimer elapsed;
    elapsed.start();
    // Scheduled first but due last, so the order in `ran` has to come from the delays.
    const auto later = clock->schedule(40ms, [&] { ran.push_back("later"); });
    const auto cancelled = clock->schedule(10ms, [&] { ran.push_back("cancelled"); });
    const auto sooner = clock->schedule(10ms, [&] { ran.push_back("sooner"); });
    cancelled->cancel();
    EXPECT_TRUE(cancelled->isCancelled());
    EXPECT_FALSE(sooner->isCancelled());

    // The five-second limit turns a callback that does not come into a failed comparison.
    while (ran.size() < 2 && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(ran, (std::vector<std::string>{"sooner", "later"}));
    EXPECT_GE(elapsed.elapsed(), 40);
    later->cancel();  // after it ran: nothing happens
}

}  // namespace
}  // namespace tolva
