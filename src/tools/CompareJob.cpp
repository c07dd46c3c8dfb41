#include "tools/CompareJob.h"

#include <atomic>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "pdf/PDFOpenProbe.h"

namespace tolva {

struct CompareJob::Run {
    std::atomic<bool> isCancelled{false};
    std::shared_ptr<PDFDocument> original;
    QString otherName;
};

struct CompareJob::Outcome {
    std::shared_ptr<PDFDocument> other;
    std::variant<CompareModel::Result, CompareModel::Failure> result = CompareModel::Failure::cancelled;
    bool isUnreadable = false;
};

CompareJob::CompareJob(QObject* parent) : CompareJob(Options{}, parent)
{}

CompareJob::CompareJob(Options options, QObject* parent) : QObject(parent), options_(std::move(options))
{}

CompareJob::~CompareJob()
{
    if (run_)
        run_->isCancelled = true;
}

QString CompareJob::unreadableMessage()
{
    return QCoreApplication::translate("CompareJob", "That file couldn\u2019t be opened as a PDF.");
}

void CompareJob::start(std::shared_ptr<PDFDocument> original, QByteArray otherBytes, QString otherName)
{
    if (run_)
        run_->isCancelled = true;
    auto run = std::make_shared<Run>();
    run->original = std::move(original);
    run->otherName = std::move(otherName);
    run_ = run;
    setState(Running{});

    // The worker holds the run (for its cancel flag and the window's document, which it only
    // reads, page by page under the engine lock) and a weak handle on the job to report back.
    QThreadPool::globalInstance()->start(
        [run, bytes = std::move(otherBytes), options = options_, job = QPointer<CompareJob>(this)] {
            const auto report = [job, weakRun = std::weak_ptr<Run>(run)](auto deliver) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [job, weakRun, deliver = std::move(deliver)]() mutable {
                        const auto current = weakRun.lock();
                        if (job && current)
                            deliver(*job, current);
                    },
                    Qt::QueuedConnection);
            };

            Outcome outcome;
            const auto opened = options.opener ? options.opener(bytes) : PDFOpenProbe().open(bytes);
            if (!opened.document || !run->original) {
                outcome.isUnreadable = true;
            } else if (!run->isCancelled) {
                outcome.other = opened.document;
                outcome.result = CompareModel::compute(
                    *run->original, *outcome.other, options.limits, &run->isCancelled, [&](int done, int total) {
                        report([done, total](CompareJob& job, const std::shared_ptr<Run>& current) {
                            job.progressed(current, done, total);
                        });
                    });
                // A document that no model will show is closed here rather than on the main thread.
                if (!std::holds_alternative<CompareModel::Result>(outcome.result))
                    outcome.other.reset();
            }
            report([outcome = std::move(outcome)](CompareJob& job, const std::shared_ptr<Run>& current) mutable {
                job.ended(current, std::move(outcome));
            });
        });
}

void CompareJob::cancel()
{
    if (!run_)
        return;
    run_->isCancelled = true;
    run_.reset();
    setState(Cancelled{});
}

void CompareJob::progressed(const std::shared_ptr<Run>& run, int done, int total)
{
    if (run != run_)
        return;
    setState(Running{done, total});
}

void CompareJob::ended(const std::shared_ptr<Run>& run, Outcome outcome)
{
    if (run != run_)
        return;
    run_.reset();
    if (outcome.isUnreadable) {
        setState(Failed{unreadableMessage()});
        return;
    }
    if (auto* result = std::get_if<CompareModel::Result>(&outcome.result)) {
        auto model = std::make_shared<CompareModel>(run->original, outcome.other, run->otherName, std::move(*result));
        setState(Finished{std::move(model)});
        return;
    }
    switch (std::get<CompareModel::Failure>(outcome.result)) {
    case CompareModel::Failure::tooDifferent:
        setState(Failed{CompareModel::tooDifferentMessage()});
        break;
    case CompareModel::Failure::cancelled:
        setState(Cancelled{});
        break;
    }
}

void CompareJob::setState(State state)
{
    if (state == state_)
        return;
    state_ = std::move(state);
    emit stateChanged();
}

}  // namespace tolva
