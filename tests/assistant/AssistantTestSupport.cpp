/*
 * Gives the assistant's tests an event loop to wait on, small generated PDFs, a session with its
 * own settings, and a language model whose answers the test supplies. The model hands each request
 * to the assistant and keeps only a guarded pointer, through which the test sends text, ends the
 * request or sees that it is gone. Cancellations and automatic answers are queued, so they arrive
 * only when the test lets the event loop run.
 */
#include "AssistantTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "pdf/PDFDocument.h"
#include "session/PDFFileDocument.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"

namespace tolva::test {

void ensureApplication()
{
    guiApplication();
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns without handling
    // any event, and one met during the last pass still counts.
    while (!done()) {
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void spinEventLoop(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

std::shared_ptr<PDFDocument> documentWithPages(const std::vector<QStringList>& pages)
{
    std::vector<PageSpec> specs;
    for (const QStringList& lines : pages) {
        // The first baseline is 770 points up and each line steps down 11, so 66 lines end at 770
        // - 65 * 11 = 55, still on the 792-point page.
        std::string content = "BT /F3 9 Tf 11 TL 20 770 Td\n";
        for (const QString& line : lines) {
            std::string escaped;
            for (const char c : line.toLatin1().toStdString()) {
                // Parentheses delimit a PDF string and the backslash escapes, so "a(b)" has to be
                // written as "a\(b\)".
                if (c == '(' || c == ')' || c == '\\')
                    escaped += '\\';
                escaped += c;
            }
            content += "(" + escaped + ") Tj T*\n";
        }
        content += "ET\n";
        specs.push_back(PageSpec{content, 612, 792, {}, {}});
    }
    const std::vector<uint8_t> bytes = makePdf(specs);
    return PDFDocument::fromData(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

TestSession::TestSession(std::shared_ptr<PDFDocument> pdf)
{
    ensureApplication();
    settings = std::make_unique<Settings>(QString::fromStdString((dir / "settings.ini").string()));
    SessionServices services;
    // The session gets a bare pointer to the settings. They are declared before it in the struct
    // and so are destroyed after it.
    services.settings = settings.get();
    session = std::make_unique<DocumentSession>(std::make_shared<PDFFileDocument>(std::move(pdf)), services);
}

void TestSession::change()
{
    session->recordChange("Test Change", [](DocumentSession&) {});
}

ScriptedRequest::ScriptedRequest(QString instructions, QString prompt, bool isStreamed)
    : instructions(std::move(instructions)),
      prompt(std::move(prompt)),
      isStreamed(isStreamed)
{}

void ScriptedRequest::cancel()
{
    isCancelled = true;
    if (hasEnded)
        return;
    // Set before the failure is queued, so a second cancel reports nothing more.
    hasEnded = true;
    QTimer::singleShot(0, this, [this] { emit failed(LanguageModelError{LanguageModelError::Kind::cancelled, {}}); });
}

void ScriptedRequest::finish(const QString& text)
{
    hasEnded = true;
    if (isStreamed)
        emit snapshot(text);
    emit completed(text);
}

void ScriptedRequest::fail(const LanguageModelError& error)
{
    hasEnded = true;
    emit failed(error);
}

std::unique_ptr<LanguageModelRequest> ScriptedModel::stream(const QString& instructions, const QString& prompt)
{
    return make(instructions, prompt, true);
}

std::unique_ptr<LanguageModelRequest> ScriptedModel::respond(const QString& instructions, const QString& prompt)
{
    return make(instructions, prompt, false);
}

std::unique_ptr<LanguageModelRequest> ScriptedModel::make(const QString& instructions, const QString& prompt,
                                                          bool isStreamed)
{
    auto request = std::make_unique<ScriptedRequest>(instructions, prompt, isStreamed);
    // Recorded before ownership passes to the caller; the guarded pointer turns null when the
    // caller destroys the request.
    requests.emplace_back(request.get());
    if (answer) {
        QPointer<ScriptedRequest> pointer = request.get();
        // Queued so that the caller can connect to the request's signals first. The request may be
        // destroyed before the timer fires, hence the check.
        QTimer::singleShot(0, this, [this, pointer] {
            if (pointer)
                answer(*pointer);
        });
    }
    return request;
}

}  // namespace tolva::test
