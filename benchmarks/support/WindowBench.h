#pragma once

// The application's document window for the benchmarks, as a person meets it: the real event loop's
// timers (not a test's clock), settings of its own, shown offscreen unless QT_QPA_PLATFORM says
// otherwise; and ways to time what the window's main thread does.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include "pdf/PDFDocument.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "support/TestFiles.h"
#include "support/WidgetApplication.h"
#include "window/DocumentWindow.h"

namespace tolva::bench {

inline double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// With TOLVA_BENCHMARK_TRACE set, the events that a long stretch of event handling delivered are
// printed on standard error, each with the time until the next (what kept the main thread busy).
class SlowEvents : public QObject {
public:
    static SlowEvents* shared()
    {
        static SlowEvents* watching = [] {
            SlowEvents* made = nullptr;
            if (qEnvironmentVariableIsSet("TOLVA_BENCHMARK_TRACE")) {
                made = new SlowEvents;
                qApp->installEventFilter(made);
            }
            return made;
        }();
        return watching;
    }
    void begin()
    {
        events_.clear();
        clock_.start();
    }
    void end(double took)
    {
        if (took <= 16)
            return;
        std::fprintf(stderr, "stall of %.1f ms:", took);
        for (size_t i = 0; i < events_.size(); ++i) {
            const double next = i + 1 < events_.size() ? events_[i + 1].first : took;
            if (next - events_[i].first > 2)
                std::fprintf(stderr, " [%s %.1f ms]", events_[i].second.c_str(), next - events_[i].first);
        }
        std::fprintf(stderr, "\n");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (clock_.isValid())
            events_.emplace_back(msSince(clock_), std::string(watched ? watched->metaObject()->className() : "?") +
                                                      "/" + std::to_string(int(event->type())));
        return false;
    }

private:
    QElapsedTimer clock_;
    std::vector<std::pair<double, std::string>> events_;
};

// The time the main thread spends in events until `done` holds (none after `timeoutMs`).
template <class Done>
std::optional<double> busyUntil(Done&& done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    double busy = 0;
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        QElapsedTimer step;
        step.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        busy += msSince(step);
        QThread::usleep(100);
    }
    return busy;
}

// What the main thread did in events over a stretch of time: busy in all, and the longest stall.
struct Busy {
    double total = 0;
    double longest = 0;
};

// Lets events through for `ms`, or until `done` holds when it is given.
template <class Done>
Busy busyFor(int ms, Done&& done)
{
    QElapsedTimer clock;
    clock.start();
    Busy busy;
    while (clock.elapsed() < ms && !done()) {
        QElapsedTimer step;
        step.start();
        if (auto* trace = SlowEvents::shared())
            trace->begin();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double t = msSince(step);
        if (auto* trace = SlowEvents::shared())
            trace->end(t);
        busy.total += t;
        busy.longest = std::max(busy.longest, t);
        QThread::usleep(100);
    }
    return busy;
}

inline Busy busyFor(int ms)
{
    return busyFor(ms, [] { return false; });
}

// The process's resident memory in MiB (Linux).
inline double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// A document window over the bytes, shown at the application's default size.
class BenchWindow {
public:
    explicit BenchWindow(const QByteArray& bytes)
    {
        test::widgetApplication();
        SlowEvents::shared();
        // The sign bar lists stored signatures: the benchmark's own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        settings_ = std::make_unique<Settings>(QString::fromStdString((dir_ / "settings.ini").string()));
        SessionServices services;
        services.settings = settings_.get();
        services.scannedPages = [](const PDFDocument&, int) { return std::set<int>(); };
        auto file = std::make_shared<PDFFileDocument>(PDFDocument::fromData(bytes));
        window_ = std::make_unique<DocumentWindow>(std::make_unique<DocumentSession>(file, services));
        window_->show();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    DocumentWindow& window() { return *window_; }
    DocumentSession& session() { return window_->session(); }

private:
    test::TempDir dir_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<DocumentWindow> window_;
};

}  // namespace tolva::bench
