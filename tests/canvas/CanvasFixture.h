#pragma once

// A window's canvas without the window: a session (its own settings file, a clock the test moves,
// an undo manager), the bridge and its page view shown at a given size, offscreen or on the test's X
// server.

#include <memory>

#include <QCoreApplication>
#include <QCursor>

#include "canvas/PDFCanvas.h"
#include "canvas/TolvaPDFView.h"
#include "session/SessionFixture.h"
#include "support/WidgetApplication.h"

namespace tolva::test {

// Widgets need the application to be a QApplication: it is made before the session's fixture asks
// for any.
struct WidgetsFirst {
    WidgetsFirst() { widgetApplication(); }
};

struct CanvasFixture : WidgetsFirst, SessionFixture {
    explicit CanvasFixture(std::shared_ptr<PDFDocument> pdf = nullptr) : SessionFixture(std::move(pdf)) {}

    // The bridge and its view, made with the session and shown at `size`; the bridge's deferred
    // steps (the opening zoom, scroll observation) have run when it returns.
    TolvaPDFView& show(QSize size = {1000, 700})
    {
        DocumentSession& s = session(false);
        s.setUndoManager(&undo);
        bridge = new PDFCanvas(s);
        view.reset(bridge->view());
        view->resize(size);
        view->show();
        settle();
        return *view;
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    Qt::CursorShape cursorShape() const { return view->viewport()->cursor().shape(); }

    PDFCanvas* bridge = nullptr;  // the view's child
    std::unique_ptr<TolvaPDFView> view;
};

// Pages of the given sizes, each with a line of text.
inline std::shared_ptr<PDFDocument> pagesOfSize(const std::vector<std::pair<double, double>>& sizes)
{
    std::vector<PageSpec> pages;
    for (size_t i = 0; i < sizes.size(); ++i) {
        PageSpec page;
        page.content = "BT /F1 24 Tf 72 " + std::to_string(int(sizes[i].second) - 100) + " Td (Page " +
                       std::to_string(i + 1) + ") Tj ET";
        page.width = sizes[i].first;
        page.height = sizes[i].second;
        pages.push_back(page);
    }
    return openDocument(makePdf(pages));
}

inline std::shared_ptr<PDFDocument> letterPages(int count)
{
    return pagesOfSize(std::vector<std::pair<double, double>>(size_t(count), {612, 792}));
}

}  // namespace tolva::test
