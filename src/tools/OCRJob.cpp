#include "tools/OCRJob.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFPageEditCycle.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/PageEdits.h"
#include "tools/OCRService.h"
#include "tools/RecognitionLanguages.h"
#include "tools/TesseractRecognizer.h"

namespace tolva {
namespace {

const char* const kActionName = QT_TRANSLATE_NOOP("UndoAction", "Recognize Text");

std::shared_ptr<TextRecognizer> settingsRecognizer(const DocumentSession& session)
{
    const QString stored = session.settings().text(QString::fromLatin1(RecognitionLanguages::kSettingKey)).value_or(QString());
    return std::make_shared<TesseractRecognizer>(RecognitionLanguages::resolve(
        stored, TesseractRecognizer::installedLanguages(), QLocale::system().uiLanguages()));
}

}  // namespace

// What a worker brings back for one page: the rewritten page, or why it failed.
struct OCRJob::PageResult {
    std::optional<RecognizedPage> page;
    QString failure;
};

struct OCRJob::Run {
    // A page read and given its text layer, to be put back when the run ends.
    struct Rewrite {
        int position = 0;
        std::vector<uint8_t> bytes;  // the upright copy with the text layer
    };

    QPointer<DocumentSession> session;
    std::shared_ptr<TextRecognizer> recognizer;
    int workers = 1;
    // Fixed when the run starts, in ascending index order.
    std::vector<std::shared_ptr<PDFPage>> pages;
    // The content revision of each page when it was copied for its worker: a page whose content
    // changed during the run is not given a layer made from how it looked before.
    std::vector<uint64_t> contentRevisions;
    std::vector<Rewrite> rewrites;
    int next = 0;
    int inFlight = 0;
    int done = 0;
    int lines = 0;
    bool isCancelled = false;
    bool hasEnded = false;
};

OCRJob::OCRJob(QObject* parent) : OCRJob(Options{}, parent) {}

OCRJob::OCRJob(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

// Pages being recognised finish on their workers; what they bring back finds no job and is dropped.
OCRJob::~OCRJob() = default;

bool OCRJob::isRunning() const
{
    return run_ && !run_->hasEnded;
}

void OCRJob::start(DocumentSession& session, bool onlyScanned)
{
    auto run = std::make_shared<Run>();
    run->session = &session;
    run->recognizer = options_.recognizer ? options_.recognizer : settingsRecognizer(session);
    run->workers = options_.workers > 0 ? options_.workers : std::clamp(QThread::idealThreadCount() - 1, 1, 4);

    const PDFDocument& pdf = session.pdf();
    std::set<int> indexes;
    if (onlyScanned) {
        indexes = OCRService::scannedPages(pdf, std::numeric_limits<int>::max());
    } else {
        for (int i = 0; i < pdf.pageCount(); ++i)
            indexes.insert(i);
    }
    for (const int index : indexes) {
        if (auto page = pdf.page(index))
            run->pages.push_back(std::move(page));
    }
    run->contentRevisions.resize(run->pages.size());
    runs_.push_back(run);
    run_ = run;
    setState(Running{0, int(run->pages.size())});
    // The recognisers start while the first pages are drawn, instead of after.
    for (int k = 0; k < std::min(run->workers, int(run->pages.size())); ++k)
        QThreadPool::globalInstance()->start([recognizer = run->recognizer] { recognizer->prepare(); });
    QTimer::singleShot(0, this, [this, run] { feed(run); });
}

void OCRJob::cancel()
{
    if (run_)
        run_->isCancelled = true;
}

void OCRJob::feed(const std::shared_ptr<Run>& run)
{
    if (run->hasEnded)
        return;
    if (!run->session)
        run->isCancelled = true;
    while (!run->isCancelled && run->inFlight < run->workers && run->next < int(run->pages.size()))
        launch(run, run->next++);
    if (run->inFlight == 0)
        finish(run);
}

void OCRJob::launch(const std::shared_ptr<Run>& run, int position)
{
    const PDFPage& page = *run->pages[size_t(position)];
    run->contentRevisions[size_t(position)] = page.contentRevision();
    // An empty copy fails on the worker, as the engine cannot open it, and says so.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        PDFPageEditCycle::uprightBytes(page).value_or(std::vector<uint8_t>()));
    // Read as it is shown; the layer goes into the upright copy along the lines a reader sees.
    const int rotation = page.rotation();
    ++run->inFlight;
    // The worker holds neither the job nor the run (whose pages belong to the main thread): only
    // what it reads, and weak handles to give the result back.
    QThreadPool::globalInstance()->start([bytes, rotation, recognizer = run->recognizer, job = QPointer<OCRJob>(this),
                                          weakRun = std::weak_ptr<Run>(run), position] {
        PageResult result;
        try {
            result.page = OCRService::recognizePage(*bytes, *recognizer, rotation);
        } catch (const std::exception& error) {
            result.failure = QString::fromUtf8(error.what());
        } catch (...) {
            result.failure = QCoreApplication::translate("OCRJob", "Text recognition failed on this page.");
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job, weakRun, position, result = std::move(result)]() mutable {
                const auto run = weakRun.lock();
                if (job && run)
                    job->pageDone(run, position, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void OCRJob::pageDone(const std::shared_ptr<Run>& run, int position, PageResult result)
{
    --run->inFlight;
    if (run->hasEnded)
        return;
    if (!result.page) {
        // Nothing of this run is applied, not even the pages done before.
        run->hasEnded = true;
        std::erase(runs_, run);
        setState(Failed{result.failure});
        return;
    }
    run->lines += result.page->lineCount;
    if (result.page->lineCount >= 1)
        run->rewrites.push_back({position, std::move(result.page->bytes)});
    ++run->done;
    setState(Running{run->done, int(run->pages.size())});
    feed(run);
}

void OCRJob::finish(const std::shared_ptr<Run>& run)
{
    run->hasEnded = true;
    int replaced = 0;
    if (DocumentSession* session = run->session) {
        // Workers may finish out of order; the pages go in in theirs.
        std::sort(run->rewrites.begin(), run->rewrites.end(),
                  [](const auto& l, const auto& r) { return l.position < r.position; });
        const PDFDocument& pdf = session->pdf();
        std::vector<Run::Rewrite> kept;
        for (auto& r : run->rewrites) {
            // A page that left the document, or whose content another edit rewrote meanwhile (a
            // redaction, a paragraph edit), keeps what it is now. Turned pages and new annotations
            // do not count: the page keeps them and takes only the new content.
            const auto& page = run->pages[size_t(r.position)];
            if (pdf.indexOf(page) != PDFDocument::notFound &&
                page->contentRevision() == run->contentRevisions[size_t(r.position)])
                kept.push_back(std::move(r));
        }
        if (!kept.empty()) {
            session->recordChanges(kActionName, [&] {
                for (const auto& r : kept) {
                    if (PageEdits(*session).restorePageContent(run->pages[size_t(r.position)], r.bytes, kActionName))
                        ++replaced;
                }
            });
        }
    }
    std::erase(runs_, run);
    setState(Finished{replaced, run->lines});
}

void OCRJob::setState(State state)
{
    if (state == state_)
        return;
    state_ = std::move(state);
    emit stateChanged();
}

}  // namespace tolva
