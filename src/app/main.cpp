// The Tolva application. For now a single window that shows a PDF given on the command line or
// chosen with Open in the editing canvas, over the document's session: every page, at the opening
// zoom and layout of the settings, with text selection, links and form filling.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "canvas/PDFCanvas.h"
#include "pdf/view/PDFView.h"
#include "session/DocumentFileError.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "session/UndoManager.h"

namespace {

class Window : public QMainWindow {
public:
    Window()
    {
        setWindowTitle(QStringLiteral("Tolva"));
        resize(1180, 860);
        view_ = new tolva::PDFView(this);
        setCentralWidget(view_);

        QMenu* file = menuBar()->addMenu(tr("&File"));
        file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] {
            const QString path = QFileDialog::getOpenFileName(this, tr("Open"), {}, tr("PDF Documents (*.pdf)"));
            if (!path.isEmpty())
                open(path);
        });
        file->addSeparator();
        file->addAction(tr("&Quit"), QKeySequence::Quit, qApp, &QApplication::quit);

        // The actions address whichever view shows the document now.
        QMenu* edit = menuBar()->addMenu(tr("&Edit"));
        edit->addAction(tr("&Copy"), QKeySequence::Copy, this, [this] { view_->copy(); });
        edit->addAction(tr("Select &All"), QKeySequence::SelectAll, this, [this] { view_->selectAll(); });

        QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
        QAction* zoomIn = viewMenu->addAction(tr("Zoom &In"), this, [this] { view_->zoomIn(); });
        zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
        viewMenu->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this, [this] { view_->zoomOut(); });
        viewMenu->addAction(tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                            [this] { view_->setScaleFactor(1); });
        viewMenu->addAction(tr("Zoom to &Width"), QKeySequence(Qt::CTRL | Qt::Key_9), this,
                            [this] { view_->setAutoScales(true); });
        viewMenu->addSeparator();
        auto* layouts = new QActionGroup(this);
        const std::pair<QString, tolva::PDFDisplayMode> modes[] = {
            {tr("&Single Page"), tolva::PDFDisplayMode::singlePage},
            {tr("&Continuous"), tolva::PDFDisplayMode::singlePageContinuous},
            {tr("&Two Pages"), tolva::PDFDisplayMode::twoUpContinuous},
        };
        for (const auto& [title, mode] : modes) {
            QAction* action = viewMenu->addAction(title, this, [this, mode = mode] { view_->setDisplayMode(mode); });
            action->setCheckable(true);
            action->setData(int(mode));
            layouts->addAction(action);
        }
        layouts_ = layouts;
        showLayout();

        QMenu* go = menuBar()->addMenu(tr("&Go"));
        go->addAction(tr("&Previous Page"), QKeySequence(Qt::CTRL | Qt::Key_Up), this, [this] { view_->goToPreviousPage(); });
        go->addAction(tr("&Next Page"), QKeySequence(Qt::CTRL | Qt::Key_Down), this, [this] { view_->goToNextPage(); });
        go->addAction(tr("&First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home), this, [this] { view_->goToFirstPage(); });
        go->addAction(tr("&Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End), this, [this] { view_->goToLastPage(); });
    }

    void open(const QString& path)
    {
        std::shared_ptr<tolva::PDFFileDocument> file;
        try {
            // Through the open probe: a file that would crash the parser is refused as damaged.
            file = tolva::PDFFileDocument::read(path);
        } catch (const tolva::DocumentFileError& error) {
            QMessageBox::warning(this, tr("Tolva"), error.message());
            return;
        }
        // A new session and canvas for the new document; the old view goes before its session.
        auto session = std::make_unique<tolva::DocumentSession>(file);
        undo_.removeAllActions();
        session->setUndoManager(&undo_);
        session->setFileURL(QFileInfo(path).absoluteFilePath());
        auto* canvas = new tolva::PDFCanvas(*session, this);
        view_ = canvas->view();
        setCentralWidget(view_);
        view_->setFocus();
        connect(view_, &tolva::PDFView::displayModeChanged, this, &Window::showLayout);
        session_ = std::move(session);
        file_ = std::move(file);
        setWindowTitle(QFileInfo(path).fileName());
    }

private:
    // The layout menu marks the view's display mode.
    void showLayout()
    {
        for (QAction* action : layouts_->actions())
            action->setChecked(action->data().toInt() == int(view_->displayMode()));
    }

    tolva::PDFView* view_ = nullptr;
    QActionGroup* layouts_ = nullptr;
    tolva::UndoManager undo_;
    std::shared_ptr<tolva::PDFFileDocument> file_;
    std::unique_ptr<tolva::DocumentSession> session_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolva"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    Window window;
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.open(args.at(1));
    return app.exec();
}
