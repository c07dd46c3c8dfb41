#pragma once

// The application as a person meets it, without a person: the document controller with the
// application's own windows, its settings in the test's folder, and the dialogs answered by the
// test (each question and message recorded).

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include "pdf/PDFOpenProbe.h"
#include "preferences/Settings.h"
#include "support/EventLoop.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"
#include "support/WidgetApplication.h"
#include "window/DocumentController.h"
#include "window/TolvaApp.h"

namespace tolva::test {

struct AppFixture {
    using SaveAnswer = DocumentController::SaveAnswer;
    using MarksAnswer = DocumentController::MarksAnswer;
    using MarksMoment = DocumentController::MarksMoment;

    // A question about marks waiting unapplied, as it was asked.
    struct MarksQuestion {
        int markCount;
        MarksMoment moment;
        bool edited;
        friend bool operator==(const MarksQuestion&, const MarksQuestion&) = default;
    };

    AppFixture()
    {
        widgetApplication();
        settings = std::make_unique<Settings>(path("settings.ini"));
        DocumentController::Services services;
        services.settings = settings.get();
        services.makeWindow = [this](std::shared_ptr<PDFFileDocument> file, const QString& filePath) {
            DocumentWindowParts parts = TolvaApp::makeDocumentWindow(std::move(file), filePath, settings.get());
            if (offers)
                offers(parts);
            return parts;
        };
        services.probe = [this] { return PDFOpenProbe(probe, probeTimeoutMs); };
        services.askToSave = [this](QWidget*, const QString& name) {
            questions.append(name);
            if (answers.empty())
                return SaveAnswer::cancel;
            const SaveAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        };
        services.askAboutMarks = [this](QWidget*, int count, MarksMoment moment, bool edited) {
            marksQuestions.push_back({count, moment, edited});
            if (marksAnswers.empty())
                return MarksAnswer::cancel;
            const MarksAnswer answer = marksAnswers.front();
            marksAnswers.pop_front();
            return answer;
        };
        services.askToOverwrite = [this](QWidget*, const QString& name) {
            overwriteQuestions.append(name);
            return overwrite;
        };
        services.askSavePath = [this](QWidget*, const QString& suggested) {
            suggestedPaths.append(suggested);
            return savePath;
        };
        services.askOpenPaths = [this](QWidget*, const QString& folder) {
            openPanelFolders.append(folder);
            return openPaths;
        };
        services.showError = [this](QWidget*, const QString& message, const QString& detail) {
            errors.append(detail.isEmpty() ? message : message + QLatin1Char(' ') + detail);
        };
        services.openWindow = [this](const QString& id) { openedWindows.append(id); };
        services.hasWindow = [this](const QString& id) { return appWindows.contains(id); };
        app = std::make_unique<TolvaApp>(services);
    }

    ~AppFixture()
    {
        // Whatever is still open closes without a question.
        app.reset();
        settle();
    }

    DocumentController& controller() { return app->controller(); }

    // Opens the file as the user does and waits until its check is through: its window, or none
    // when it couldn't be opened.
    QMainWindow* open(const QString& file)
    {
        controller().open(file);
        waitUntilOpened();
        return controller().windowForFile(file);
    }
    // Runs the event loop until no file is being checked any more (false: not within the time).
    bool waitUntilOpened(int timeoutMs = 60000)
    {
        const bool done = waitFor([&] { return !controller().isOpening(); }, timeoutMs);
        settle();
        return done;
    }

    QString path(const std::string& name) const { return QString::fromStdString((dir / name).string()); }

    // A PDF file of `pages` pages, each with a line of text.
    QString writePdf(const std::string& name, int pages = 1)
    {
        std::vector<PageSpec> specs;
        for (int i = 0; i < pages; ++i) {
            PageSpec page;
            page.content = "BT /F1 24 Tf 72 700 Td (Page " + std::to_string(i + 1) + ") Tj ET";
            specs.push_back(page);
        }
        writeFile(dir / name, makePdf(specs));
        return path(name);
    }

    // Runs what is queued, closed windows' deletion included.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The file as the application reads it.
    static std::shared_ptr<PDFFileDocument> reread(const QString& file)
    {
        return PDFFileDocument::read(file, [](const QByteArray& bytes) {
            return PDFOpenProbe(QStringLiteral(TOLVA_PROBE_PROGRAM)).open(bytes);
        });
    }

    TempDir dir;
    std::unique_ptr<Settings> settings;
    QString probe = QStringLiteral(TOLVA_PROBE_PROGRAM);
    int probeTimeoutMs = PDFOpenProbe::defaultTimeoutMs;
    std::unique_ptr<TolvaApp> app;
    // What the windows offer beyond the canvas (sheets, panels, page commands).
    std::function<void(DocumentWindowParts&)> offers;

    std::deque<SaveAnswer> answers;  // none left: Cancel
    QStringList questions;           // the documents asked about, in order
    std::deque<MarksAnswer> marksAnswers;  // none left: Cancel
    std::vector<MarksQuestion> marksQuestions;
    QString savePath;                // the save panel's answer; empty: cancelled
    bool overwrite = false;          // the answer to saving over another program's change
    QStringList overwriteQuestions;
    QStringList suggestedPaths;
    QStringList openPaths;  // the open panel's answer
    QStringList openPanelFolders;
    QStringList errors;
    QStringList appWindows;     // the application's own windows that exist ("welcome", "help")
    QStringList openedWindows;  // those opened, in order
};

}  // namespace tolva::test
