// The Tolva application: opens the PDF files it is given (from the command line or the desktop
// file), each in a window of its own, or offers the open panel when it is given none. A Tolva that
// runs already takes the files over, so that a file is never open in two windows.

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "window/RunningInstance.h"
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

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    tolva::RunningInstance instance(tolva::RunningInstance::defaultName());
    if (instance.sendToRunning(arguments))
        return 0;

    tolva::TolvaApp tolva;
    if (instance.listen())
        QObject::connect(&instance, &tolva::RunningInstance::received, &tolva, &tolva::TolvaApp::open);
    tolva.start(arguments);
    return QApplication::exec();
}
