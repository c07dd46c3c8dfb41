#pragma once

// A document window as the application makes one, over a session whose settings, clock and
// scanned-page test belong to the test, shown offscreen (or on the test's X server).

#include <memory>

#include <QCoreApplication>
#include <QStandardPaths>

#include "canvas/CanvasFixture.h"
#include "window/DocumentWindow.h"

namespace tolva::test {

struct WindowFixture : WidgetsFirst {
    explicit WindowFixture(std::shared_ptr<PDFDocument> pdf = nullptr)
    {
        // The sign bar lists the stored signatures: the test's own, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        settings = std::make_unique<Settings>(QString::fromStdString((dir / "settings.ini").string()));
        clock = std::make_shared<ManualClock>();
        file = pdf ? std::make_shared<PDFFileDocument>(std::move(pdf)) : std::make_shared<PDFFileDocument>();
    }

    // The window, made on first use so that a test can write settings first.
    DocumentWindow& window(const QString& fileURL = {})
    {
        if (!window_) {
            SessionServices services;
            services.clock = clock;
            services.settings = settings.get();
            services.scannedPages = scannedPages;
            window_ = std::make_unique<DocumentWindow>(std::make_unique<DocumentSession>(file, services), fileURL);
        }
        return *window_;
    }

    DocumentWindow& show(QSize size = {1180, 860}, const QString& fileURL = {})
    {
        DocumentWindow& w = window(fileURL);
        w.resize(size);
        w.show();
        settle();
        return w;
    }

    DocumentSession& session() { return window().session(); }

    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    void close() { window_.reset(); }

    TempDir dir;
    std::unique_ptr<Settings> settings;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<PDFFileDocument> file;
    SessionServices::ScannedPagesTest scannedPages;

private:
    std::unique_ptr<DocumentWindow> window_;
};

}  // namespace tolva::test
