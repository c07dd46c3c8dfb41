#include "cli/ProgressLine.h"

#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>

namespace tolva::cli {
namespace {

// A run shorter than this shows no line at all.
constexpr auto kMoment = std::chrono::milliseconds(500);
// The line is drawn at most this often.
constexpr auto kRedraw = std::chrono::milliseconds(100);

}  // namespace

ProgressLine::ProgressLine(QString title, bool enabled)
    : title_(std::move(title)),
      enabled_(enabled && ::isatty(STDERR_FILENO)),
      start_(Clock::now())
{}

ProgressLine::~ProgressLine()
{
    finish();
}

void ProgressLine::update(int done, int total)
{
    if (!enabled_ || total <= 0)
        return;
    std::lock_guard hold(mutex_);
    const auto now = Clock::now();
    if (now - start_ < kMoment || (isShown_ && now - lastDrawn_ < kRedraw && done < total))
        return;
    const QString text =
        QCoreApplication::translate("tolva-cli", "%1: %2 of %n pages", nullptr, total).arg(title_).arg(done);
    // Carriage return and "erase to the end of the line": the line is written over itself.
    std::fprintf(stderr, "\r%s\x1b[K", text.toLocal8Bit().constData());
    std::fflush(stderr);
    isShown_ = true;
    lastDrawn_ = now;
}

void ProgressLine::finish()
{
    std::lock_guard hold(mutex_);
    if (!isShown_)
        return;
    std::fprintf(stderr, "\r\x1b[K");
    std::fflush(stderr);
    isShown_ = false;
}

}  // namespace tolva::cli
