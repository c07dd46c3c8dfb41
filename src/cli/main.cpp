// tolva-cli: Tolva's whole-file actions without a window, one subcommand per action:
//
//   tolva-cli merge      [-o OUT] [--force] FILE.pdf FILE.pdf…
//   tolva-cli extract    [-p|--pages RANGE] [-o OUT] [--force] FILE.pdf
//   tolva-cli compress   [-q|--quality high|balanced|smallest] [-o OUT] [--force] FILE.pdf
//   tolva-cli searchable [--languages eng+deu] [-o OUT] [--force] FILE.pdf
//   tolva-cli redact     [--phrase TEXT] [--personal-data email,phone,card,ssn,date]…
//                        [--keep-metadata | --metadata-only] [-o OUT] [--force] FILE.pdf
//
// The result's path goes to standard output; exit status 0 done, 1 the operation failed (nothing is
// written), 2 wrong arguments. No display is needed.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>

#include "cli/Commands.h"
#include "preferences/AppLanguage.h"
#include "preferences/Settings.h"

namespace {

using namespace tolva::cli;

// Tesseract's OpenMP reads its thread limit once, when the library is loaded, before main runs:
// without a limit of 1 every page burns several cores for nothing, while the pages are read in
// parallel anyway. So a run that reads text starts itself once more with the limit in place.
void limitOpenMPThreads(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "searchable") != 0)
        return;
    const char* limit = std::getenv("OMP_THREAD_LIMIT");
    if (limit && std::strcmp(limit, "1") == 0)
        return;
    setenv("OMP_THREAD_LIMIT", "1", 1);
    ::execv("/proc/self/exe", argv);
    // Without /proc the run goes on as it is: slower, but right.
}

// A run is short and reads, copies and writes whole files: the memory it frees is better kept for
// what it allocates next than given back to the system and asked for again. Large blocks (a file's
// bytes, a save growing) come from the heap as well rather than from mappings of their own, which
// the system zeroes page by page each time. Some 15% of a merge's time.
void keepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
}

QString overview(const std::vector<std::unique_ptr<Command>>& commands)
{
    QString text = QStringLiteral("Usage: tolva-cli COMMAND [options] FILE.pdf\u2026\n\n"
                                  "Tolva's actions on whole PDF files, on this computer. Commands:\n");
    for (const auto& command : commands)
        text += QStringLiteral("  %1%2\n").arg(command->name(), -12).arg(command->title());
    text += QStringLiteral("\n\u201Ctolva-cli COMMAND --help\u201D tells more of each. The result is never written "
                           "over a file that exists (unless -o names it and --force is given) and never over an "
                           "input; its path is printed. Exit status: 0 done, 1 the operation failed, 2 wrong "
                           "arguments.\n");
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    limitOpenMPThreads(argc, argv);
    keepFreedMemory();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolva-cli"));
    // Speaks the language Tolva speaks: the one picked in its settings, else the system's.
    tolva::AppLanguage::loadTranslations(tolva::Settings::shared());
    const std::vector<std::unique_ptr<Command>> commands = allCommands();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs(overview(commands).toLocal8Bit().constData(), stderr);
        return exitUsage;
    }
    const QString name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        std::fputs(overview(commands).toLocal8Bit().constData(), stdout);
        return exitSuccess;
    }
    for (const auto& command : commands) {
        if (command->name() == name)
            return runCommand(*command, arguments.mid(2));
    }
    std::fprintf(stderr, "tolva-cli: \u201C%s\u201D is no command. Try \u201Ctolva-cli --help\u201D.\n",
                 name.toLocal8Bit().constData());
    return exitUsage;
}
