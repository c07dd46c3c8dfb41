// The Tolva application. For now a single window that shows a PDF given on the command line or
// chosen with Open in the page view: every page, zoomed, with text selection, links and form filling.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "pdf/view/PDFView.h"
#include "session/DocumentFileError.h"
#include "session/PDFFileDocument.h"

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

        QMenu* edit = menuBar()->addMenu(tr("&Edit"));
        edit->addAction(tr("&Copy"), QKeySequence::Copy, view_, &tolva::PDFView::copy);
        edit->addAction(tr("Select &All"), QKeySequence::SelectAll, view_, &tolva::PDFView::selectAll);

        QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
        QAction* zoomIn = viewMenu->addAction(tr("Zoom &In"), view_, &tolva::PDFView::zoomIn);
        zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
        viewMenu->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, view_, &tolva::PDFView::zoomOut);
        viewMenu->addAction(tr("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), view_,
                            [this] { view_->setScaleFactor(1); });
        viewMenu->addAction(tr("Zoom to &Width"), QKeySequence(Qt::CTRL | Qt::Key_9), view_,
                            [this] { view_->setAutoScales(true); });
        viewMenu->addSeparator();
        auto* layouts = new QActionGroup(this);
        const std::pair<QString, tolva::PDFDisplayMode> modes[] = {
            {tr("&Single Page"), tolva::PDFDisplayMode::singlePage},
            {tr("&Continuous"), tolva::PDFDisplayMode::singlePageContinuous},
            {tr("&Two Pages"), tolva::PDFDisplayMode::twoUpContinuous},
        };
        for (const auto& [title, mode] : modes) {
            QAction* action = viewMenu->addAction(title, view_, [this, mode = mode] { view_->setDisplayMode(mode); });
            action->setCheckable(true);
            action->setChecked(mode == view_->displayMode());
            layouts->addAction(action);
        }

        QMenu* go = menuBar()->addMenu(tr("&Go"));
        go->addAction(tr("&Previous Page"), QKeySequence(Qt::CTRL | Qt::Key_Up), view_,
                      &tolva::PDFView::goToPreviousPage);
        go->addAction(tr("&Next Page"), QKeySequence(Qt::CTRL | Qt::Key_Down), view_, &tolva::PDFView::goToNextPage);
        go->addAction(tr("&First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home), view_,
                      &tolva::PDFView::goToFirstPage);
        go->addAction(tr("&Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End), view_, &tolva::PDFView::goToLastPage);
    }

    void open(const QString& path)
    {
        try {
            // Through the open probe: a file that would crash the parser is refused as damaged.
            file_ = tolva::PDFFileDocument::read(path);
        } catch (const tolva::DocumentFileError& error) {
            QMessageBox::warning(this, tr("Tolva"), error.message());
            return;
        }
        view_->setDocument(file_->pdf());
        setWindowTitle(QFileInfo(path).fileName());
    }

private:
    tolva::PDFView* view_ = nullptr;
    std::shared_ptr<tolva::PDFFileDocument> file_;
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
