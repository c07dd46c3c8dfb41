#pragma once

// What the assistant's tests share: an application object for the event loop, waiting on it, a
// scripted language model that the test drives by hand, and documents with given page texts.

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "assistant/LanguageModel.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "support/TestFiles.h"

namespace tolva {
class PDFDocument;
}

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tolva::test {

// Makes the application object of the test program on first use.
void ensureApplication();
// Runs the event loop until `done` holds or the time is up; whether it holds.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Runs the event loop for a while (queued calls and short timers get their turn).
void spinEventLoop(std::chrono::milliseconds time = std::chrono::milliseconds(50));

// A document whose page i shows the lines of pages[i] (each line one text line on the page).
std::shared_ptr<PDFDocument> documentWithPages(const std::vector<QStringList>& pages);

// A window's session around a document, with settings of its own.
struct TestSession {
    explicit TestSession(std::shared_ptr<PDFDocument> pdf);
    // One recorded change: the revision goes up by one.
    void change();

    TempDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DocumentSession> session;
};

// A request the test answers by hand. It keeps the interface's promises (nothing from inside the
// call that made it, only failed(cancelled) after cancel) unless the test makes it break them.
class ScriptedRequest : public LanguageModelRequest {
    Q_OBJECT
public:
    ScriptedRequest(QString instructions, QString prompt, bool isStreamed);
    void cancel() override;

    void sendSnapshot(const QString& text) { emit snapshot(text); }
    void finish(const QString& text);
    void fail(const LanguageModelError& error);

    QString instructions;
    QString prompt;
    bool isStreamed;
    bool isCancelled = false;
    bool hasEnded = false;
};

class ScriptedModel : public LanguageModel {
    Q_OBJECT
public:
    ModelAvailability availability() override { return current; }
    void refreshAvailability() override { ++refreshCount; }
    std::unique_ptr<LanguageModelRequest> stream(const QString& instructions, const QString& prompt) override;
    std::unique_ptr<LanguageModelRequest> respond(const QString& instructions, const QString& prompt) override;

    ModelAvailability current{ModelAvailability::State::available};
    int refreshCount = 0;
    // Every request made, in order; an entry goes null once the assistant has let go of it.
    std::vector<QPointer<ScriptedRequest>> requests;
    // Called (queued) for each new request, to answer it without the test's help.
    std::function<void(ScriptedRequest&)> answer;

private:
    std::unique_ptr<LanguageModelRequest> make(const QString& instructions, const QString& prompt, bool isStreamed);
};

}  // namespace tolva::test
