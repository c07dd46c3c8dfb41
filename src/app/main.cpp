// The Tolva application. For now a single window that shows the first page of a PDF given on the
// command line or chosen with Open.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollArea>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"

namespace {

class Window : public QMainWindow {
public:
    Window()
    {
        setWindowTitle(QStringLiteral("Tolva"));
        resize(1180, 860);
        page_ = new QLabel(this);
        page_->setAlignment(Qt::AlignCenter);
        page_->setTextFormat(Qt::PlainText);
        page_->setText(tr("Open a PDF to begin."));
        auto* scroll = new QScrollArea(this);
        scroll->setWidget(page_);
        scroll->setWidgetResizable(true);
        setCentralWidget(scroll);
        QMenu* file = menuBar()->addMenu(tr("&File"));
        file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] {
            const QString path = QFileDialog::getOpenFileName(this, tr("Open"), {}, tr("PDF Documents (*.pdf)"));
            if (!path.isEmpty())
                open(path);
        });
        file->addAction(tr("&Quit"), QKeySequence::Quit, qApp, &QApplication::quit);
    }

    void open(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QMessageBox::warning(this, tr("Tolva"), tr("“%1” couldn't be read.").arg(path));
            return;
        }
        const QByteArray bytes = file.readAll();
        try {
            auto document = tolva::EngineDocument::open(
                std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
            if (document->pageCount() == 0)
                return;
            const auto image = document->page(0)->render(devicePixelRatioF() * 1.5);
            if (!image)
                return;
            QImage qimage(image->pixels.data(), image->width, image->height, image->bytesPerRow,
                          QImage::Format_ARGB32_Premultiplied);
            QPixmap pixmap = QPixmap::fromImage(qimage.copy());
            pixmap.setDevicePixelRatio(devicePixelRatioF());
            page_->setPixmap(pixmap);
            setWindowTitle(QFileInfo(path).fileName());
        } catch (const tolva::EngineError& error) {
            QMessageBox::warning(this, tr("Tolva"), QString::fromStdString(error.errorDescription()));
        }
    }

private:
    QLabel* page_ = nullptr;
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
