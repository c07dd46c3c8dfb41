#pragma once

// A session as a window holds it, without a window: a document, its own settings file, a clock the
// test moves, an undo manager and a page view that counts the session's requests.

#include <memory>
#include <vector>

#include "pdf/PDFDocument.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "session/UndoManager.h"
#include "support/FakeCanvas.h"
#include "support/GuiApplication.h"
#include "support/ManualClock.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva::test {

struct SessionFixture {
    explicit SessionFixture(std::shared_ptr<PDFDocument> pdf = nullptr)
    {
        guiApplication();
        settings = std::make_unique<Settings>(QString::fromStdString((dir / "settings.ini").string()));
        clock = std::make_shared<ManualClock>();
        file = pdf ? std::make_shared<PDFFileDocument>(std::move(pdf)) : std::make_shared<PDFFileDocument>();
    }

    // The session, made on first use so that a test can write settings before.
    DocumentSession& session(bool withUndoAndCanvas = true)
    {
        if (!session_) {
            SessionServices services;
            services.clock = clock;
            services.settings = settings.get();
            services.scannedPages = scannedPages;
            services.openFile = openFile;
            session_ = std::make_unique<DocumentSession>(file, services);
            if (withUndoAndCanvas) {
                session_->setUndoManager(&undo);
                session_->setCanvas(&canvas);
            }
        }
        return *session_;
    }
    // The window closes: the session goes, the document and the rest stay.
    void closeSession() { session_.reset(); }

    TempDir dir;
    std::unique_ptr<Settings> settings;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<PDFFileDocument> file;
    SessionServices::ScannedPagesTest scannedPages;
    PDFFileDocument::Opener openFile;
    UndoManager undo;
    FakeCanvas canvas;

private:
    std::unique_ptr<DocumentSession> session_;
};

// Pages of text, each given as its lines (12-point Helvetica, 20 points apart from the top).
inline std::shared_ptr<PDFDocument> textDocument(const std::vector<std::vector<std::string>>& pages)
{
    std::vector<PageSpec> specs;
    for (const auto& lines : pages) {
        std::string content = "BT /F1 12 Tf 72 720 Td 20 TL";
        for (const auto& line : lines)
            content += " " + pdfLiteral(line) + " Tj T*";
        specs.push_back({content + " ET"});
    }
    return openDocument(makePdf(specs));
}

// The document's pages in order, as objects: what identity checks compare.
inline std::vector<std::shared_ptr<PDFPage>> pagesOf(const PDFDocument& pdf)
{
    std::vector<std::shared_ptr<PDFPage>> pages;
    for (int i = 0; i < pdf.pageCount(); ++i)
        pages.push_back(pdf.page(i));
    return pages;
}

}  // namespace tolva::test
