// Ask's answers as they stream into the panel from a model server on this computer (the tests' fake
// OpenAI-compatible one, in the same process): how long after the server sent an answer's first
// characters they stand in the panel's answer ("first_text_ms", the worst of the runs; goal under
// 50 ms), and, while a 2,000-word answer streams in pieces of three words, the longest the main
// thread's event loop waited between two turns ("ui_max_stall_ms"; goal under 16 ms). On a busy
// machine that wait also holds the time other programs had the processor, so the main thread's own
// work in its longest turn is given too ("ui_max_work_ms", its processor time; the same goal). A
// virtual machine whose host takes its processor away counts that time as the thread's too: a lone
// turn of about 100 ms among thousands of a few is that, not the panel.

#include <cstdio>
#include <ctime>
#include <optional>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>

#include "assistant/DocumentAssistant.h"
#include "assistant/FakeModelServer.h"
#include "assistant/LocalModelClient.h"
#include "assistant/view/AssistantPanel.h"
#include "assistant/view/MessageBubble.h"
#include "pdf/PDFDocument.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"
#include "support/WidgetApplication.h"

namespace {

using tolva::test::FakeModelServer;

constexpr double firstTextGoalMs = 50;
constexpr double stallGoalMs = 16;

// What the runs measured, for the goals printed at the end.
std::optional<double> measuredFirstTextMs;
std::optional<double> measuredStallMs;
std::optional<double> measuredWorkMs;

// The processor time the calling thread used so far.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tolva::test::widgetApplication();
}

// A panel over a three-page document whose model is a fake server streaming the given pieces.
struct Setup {
    explicit Setup(const std::vector<QByteArray>& pieces, int pauseMs)
    {
        application();
        settings = std::make_unique<tolva::Settings>(QString::fromStdString((dir / "settings.ini").string()));
        std::vector<tolva::test::PageSpec> pages;
        for (const char* text : {"The lease starts in May.", "Rent is 900 euros.", "Signed by Ada."})
            pages.push_back({std::string("BT /F1 12 Tf 72 700 Td (") + text + ") Tj ET"});
        tolva::SessionServices services;
        services.settings = settings.get();
        session = std::make_unique<tolva::DocumentSession>(
            std::make_shared<tolva::PDFFileDocument>(tolva::test::openDocument(tolva::test::makePdf(pages))), services);
        client = std::make_unique<tolva::LocalModelClient>([this] { return serverSettings; });
        server = FakeModelServer::llamaServer(8192, client.get());
        std::vector<QByteArray> events;
        for (const QByteArray& piece : pieces)
            events.push_back(tolva::test::openAIEvent(piece));
        events.push_back(tolva::test::openAIFinish());
        server->on("POST", "/v1/chat/completions", FakeModelServer::Response{200, "text/event-stream", {}, events});
        server->pauseMs = pauseMs;
        serverSettings.address = server->address();
        assistant = std::make_unique<tolva::DocumentAssistant>(*session, *client);
        panel = std::make_unique<tolva::AssistantPanel>(*session, *assistant);
        panel->resize(320, 800);
        panel->show();
        client->refreshAvailability();
        while (client->isChecking())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The text of the answer's last line as the panel shows it.
    QString shownAnswer() const
    {
        const auto& bubbles = panel->bubbles();
        if (bubbles.size() < 2)
            return {};
        const auto labels = bubbles.back()->lineLabels();
        return labels.empty() ? QString() : labels.back()->text();
    }

    tolva::test::TempDir dir;
    std::unique_ptr<tolva::Settings> settings;
    std::unique_ptr<tolva::DocumentSession> session;
    tolva::ModelServerSettings serverSettings;
    std::unique_ptr<tolva::LocalModelClient> client;
    FakeModelServer* server = nullptr;
    std::unique_ptr<tolva::DocumentAssistant> assistant;
    std::unique_ptr<tolva::AssistantPanel> panel;
};

void BM_AskStreaming_FirstCharacters(benchmark::State& state)
{
    Setup setup({"Firstwords of the answer", " and the rest of it [p. 1]."}, 20);
    QElapsedTimer clock;
    clock.start();
    qint64 sentAt = -1;
    double worstMs = 0;
    setup.server->pieceWritten = [&](size_t piece) {
        if (piece == 0)
            sentAt = clock.nsecsElapsed();
    };
    for (auto _ : state) {
        setup.panel->clearConversation();
        sentAt = -1;
        qint64 shownAt = -1;
        const auto watch = QObject::connect(setup.assistant.get(), &tolva::DocumentAssistant::messagesChanged, [&] {
            if (shownAt < 0 && sentAt >= 0 && setup.shownAnswer().contains(QStringLiteral("Firstwords")))
                shownAt = clock.nsecsElapsed();
        });
        setup.panel->setQuestion(QStringLiteral("When does the lease start?"));
        setup.panel->send();
        while (setup.assistant->isBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(watch);
        if (shownAt < 0 || sentAt < 0) {
            state.SkipWithError("the answer's first characters never showed");
            return;
        }
        worstMs = std::max(worstMs, double(shownAt - sentAt) / 1e6);
    }
    state.counters["first_text_ms"] = worstMs;
    measuredFirstTextMs = worstMs;
}
BENCHMARK(BM_AskStreaming_FirstCharacters)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Two thousand words in paragraphs, list items and citations, three words a piece.
std::vector<QByteArray> longAnswer()
{
    static const char* const words[] = {"the",    "tenant", "pays",  "rent", "monthly",  "and",     "keeps", "the",
                                        "garden", "tidy",   "while", "the",  "landlord", "repairs", "roof"};
    std::vector<QByteArray> pieces;
    QByteArray piece;
    for (int i = 0; i < 2000; ++i) {
        if (i % 60 == 0 && i > 0)
            piece += (i / 60) % 3 == 0 ? "\n- " : "\n\n";
        piece += words[i % std::size(words)];
        if (i % 25 == 24)
            piece += " [p. " + QByteArray::number(i % 3 + 1) + "]";
        piece += ' ';
        if (i % 3 == 2) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces.push_back(piece);
    return pieces;
}

void BM_AskStreaming_2000Words(benchmark::State& state)
{
    Setup setup(longAnswer(), 1);
    double maxStallMs = 0;
    double maxWorkMs = 0;
    // One answer before the measured ones: what the panel and Qt do once in a process (fonts and
    // their glyphs, the symbols) is not the streaming's.
    setup.panel->setQuestion(QStringLiteral("What does the tenant do?"));
    setup.panel->send();
    while (setup.assistant->isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (auto _ : state) {
        setup.panel->clearConversation();
        setup.panel->setQuestion(QStringLiteral("What does the tenant do?"));
        // Asking is the first turn.
        QElapsedTimer turn;
        turn.start();
        double turnCpu = threadCpuMs();
        setup.panel->send();
        while (setup.assistant->isBusy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            maxStallMs = std::max(maxStallMs, double(turn.nsecsElapsed()) / 1e6);
            const double cpu = threadCpuMs();
            maxWorkMs = std::max(maxWorkMs, cpu - turnCpu);
            turn.restart();
            turnCpu = threadCpuMs();
            QThread::usleep(200);
        }
    }
    const auto& answer = setup.assistant->messages().back();
    state.counters["words"] = double(answer.text.split(u' ', Qt::SkipEmptyParts).size());
    state.counters["ui_max_stall_ms"] = maxStallMs;
    measuredStallMs = maxStallMs;
    state.counters["ui_max_work_ms"] = maxWorkMs;
    measuredWorkMs = maxWorkMs;
}
BENCHMARK(BM_AskStreaming_2000Words)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void printGoal(const char* what, const std::optional<double>& measured, double goalMs)
{
    if (!measured)
        return;
    std::printf("%-52s %8.1f ms  (goal under %.0f ms)  %s\n", what, *measured, goalMs,
                *measured < goalMs ? "MET" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv)
{
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGoal("First streamed characters in the panel", measuredFirstTextMs, firstTextGoalMs);
    printGoal("Longest main-thread stall, 2,000-word answer", measuredStallMs, stallGoalMs);
    printGoal("Longest main-thread turn's own work, same answer", measuredWorkMs, stallGoalMs);
    return 0;
}
