// The window benchmarks' program: offscreen unless told otherwise, with the goals of every benchmark
// that states one printed at the end.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "support/Goals.h"
#include "support/WidgetApplication.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolva::test::widgetApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tolva::bench::GoalTable::shared().print();
    return 0;
}
