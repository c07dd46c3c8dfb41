// The Tolva application: opens the PDF files it is given (from the command line or the desktop
// file), each in a window of its own, or offers the open panel when it is given none.

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "window/TolvaApp.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolva"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tolva"));
    // Ties the windows to tolva.desktop: the desktop shows its icon and name for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("tolva"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/tolva.svg")));
    // The style first: the appearance sets the palette, which a later style would replace.
    QApplication::setStyle(QStringLiteral("Fusion"));

    tolva::TolvaApp tolva;
    QStringList files = QApplication::arguments();
    files.removeFirst();
    tolva.start(files);
    return QApplication::exec();
}
