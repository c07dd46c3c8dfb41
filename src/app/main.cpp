// The Tolva application: opens the PDF files it is given (from the command line or the desktop
// file), each in a window of its own, or greets the user with the welcome window when it is given
// none. A Tolva that runs already takes the files over, so that a file is never open in two windows.

#include <cstdio>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include "preferences/AppLanguage.h"
#include "preferences/Settings.h"
#include "window/RunningInstance.h"
#include "window/TolvaApp.h"

namespace {

// --help and --version answer on the terminal and end: before the application is made, so that they
// need no display and never hand anything to a Tolva that runs already.
enum class TerminalAnswer { none, help, version };

TerminalAnswer terminalAnswer(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return TerminalAnswer::help;
        if (argument == "--version" || argument == "-v")
            return TerminalAnswer::version;
    }
    return TerminalAnswer::none;
}

}  // namespace

int main(int argc, char** argv)
{
    switch (terminalAnswer(argc, argv)) {
    case TerminalAnswer::help:
        std::printf("Usage: tolva [FILE.pdf…]\n"
                    "       tolva --new\n\n"
                    "Opens each PDF file in a window of its own; a Tolva that runs already takes the files\n"
                    "over. Without a file, Tolva shows its welcome window (or, when that is switched off,\n"
                    "its open panel).\n\n"
                    "Options:\n"
                    "  --new          Open a new document of one blank page.\n"
                    "  -h, --help     Show this help and exit.\n"
                    "  -v, --version  Show Tolva's version and exit.\n\n"
                    "The whole-file actions (merge, extract, compress, make searchable, redact) run without a\n"
                    "window as tolva-cli; see “tolva-cli --help” and the manual pages tolva(1), tolva-cli(1).\n");
        return 0;
    case TerminalAnswer::version:
        std::printf("Tolva %s\n", TOLVA_VERSION);
        return 0;
    case TerminalAnswer::none:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolva"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tolva"));
    // Ties the windows to tolva.desktop: the desktop shows its icon and name for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("tolva"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/tolva.svg")));
    // The style first: the appearance sets the palette, which a later style would replace.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The language before the first widget: every text is translated as it is made.
    tolva::AppLanguage::loadTranslations(tolva::Settings::shared());

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    tolva::RunningInstance instance(tolva::RunningInstance::defaultName());
    if (instance.sendToRunning(arguments))
        return 0;

    tolva::TolvaApp tolva;
    tolva.setRunningInstance(&instance);
    if (instance.listen())
        QObject::connect(&instance, &tolva::RunningInstance::received, &tolva, &tolva::TolvaApp::open);
    tolva.start(arguments);
    return QApplication::exec();
}
