/*
 * Takes one subcommand from its arguments to an exit status. runCommand() parses the options,
 * counts the files, lets the command check its values, reads the inputs into memory, runs the
 * operation and only then writes the result. From the check on, failures arrive as exceptions, and
 * the handlers at its end turn them into a message and a status through Report. helpText() lists
 * the same options that the parser is given, since both take them from allOptions().
 */
#include "cli/Command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "cli/DesktopNotification.h"
#include "cli/ProgressLine.h"
#include "cli/ResultFile.h"
#include "engine/EngineError.h"

namespace tolva::cli {
namespace {

// Flushed at once, so the line is out before a desktop notification, which can block while it
// waits for its reply.
void say(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

// A file that could not be read (missing, a folder, a pipe or a device, no permission): nothing was
// done.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Returns the whole content with the last part of the path as its name, or throws ReadError. The
// descriptor is closed by hand on the early ways out; once the QFile has opened it,
// AutoCloseHandle closes it.
PDFOperations::File readInput(const QString& path)
{
    const auto fail = [&](const QString& why) {
        return ReadError(
            QCoreApplication::translate("tolva-cli", "\u201C%1\u201D couldn't be read: %2").arg(path, why));
    };
    // Opened without waiting and then looked at: a pipe would wait for a writer for ever, and a
    // device such as /dev/zero never ends. Only a regular file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Zeroed so that the folder test below has a defined value to look at even when fstat() fails.
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        throw fail(folder ? QCoreApplication::translate("tolva-cli", "it is a folder")
                          : QCoreApplication::translate("tolva-cli", "it is not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fail(file.errorString());
    }
    PDFOperations::File read{QFileInfo(path).fileName(), file.readAll()};
    // readAll() returns what it got before an error, and only error() tells the difference.
    // Without this test a file read halfway would pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        throw ReadError(QCoreApplication::translate("tolva-cli", "\u201C%1\u201D couldn't be read: %2")
                            .arg(path, file.errorString()));
    return read;
}

// What the user is told at the end of a run, on the terminal and, when asked, on the desktop.
class Report {
public:
    Report(const Command& command, bool notify) : command_(command), notify_(notify) {}

    // Like failure() and success(), it returns the exit status that goes with its message, so
    // runCommand() can return the call itself.
    int usage(const QString& message) const
    {
        say(stderr, QStringLiteral("tolva-cli %1: %2").arg(command_.name(), message));
        say(stderr,
            QCoreApplication::translate("tolva-cli", "Try \u201Ctolva-cli %1 --help\u201D.").arg(command_.name()));
        if (notify_)
            DesktopNotification::show(command_.title(), message, true);
        return exitUsage;
    }

    int failure(const QString& message) const
    {
        say(stderr, QStringLiteral("tolva-cli %1: %2").arg(command_.name(), message));
        if (notify_)
            DesktopNotification::show(command_.title(), message, true);
        return exitFailed;
    }

    int success(const QString& path, const QString& remark) const
    {
        if (!remark.isEmpty())
            say(stderr, QStringLiteral("tolva-cli %1: %2").arg(command_.name(), remark));
        // The path stands alone on standard output, where a script can take it as it is; the
        // remark goes to standard error.
        say(stdout, path);
        if (notify_) {
            QString body =
                QCoreApplication::translate("tolva-cli", "Saved as \u201C%1\u201D.").arg(QFileInfo(path).fileName());
            if (!remark.isEmpty())
                body += u' ' + remark;
            DesktopNotification::show(command_.title(), body, false);
        }
        return exitSuccess;
    }

private:
    // Held by reference: the command must outlive the report.
    const Command& command_;
    bool notify_;
};

QCommandLineOption outputOption()
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Write the result to the file OUT, or into the folder OUT under its usual "
                                             "name. Without it, the result goes beside the (first) input."),
                              QStringLiteral("OUT"));
}

QCommandLineOption forceOption()
{
    return QCommandLineOption(QStringLiteral("force"),
                              QStringLiteral("Replace the file that -o names when it exists (never an input)."));
}

QCommandLineOption notifyOption()
{
    return QCommandLineOption(QStringLiteral("notify"),
                              QStringLiteral("Also tell the outcome as a desktop notification (for the file "
                                             "manager's actions, which have no terminal)."));
}

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
}

// The command's own options come first, then the four shared ones. A command must not reuse a
// shared name such as “o” or “force”, because the parser takes each name only once.
QList<QCommandLineOption> allOptions(const Command& command)
{
    QList<QCommandLineOption> options = command.options();
    options << outputOption() << forceOption() << notifyOption() << helpOption();
    return options;
}

// Names of one letter get one dash, longer ones two, and the value's name follows: “-o, --output
// OUT”.
QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

// Words wrapped to `width` columns, each line after the first indented by `indent`.
QString wrapped(const QString& text, int indent, int width)
{
    QString out;
    // Starts at `indent` because the caller has already filled the first line that far.
    int column = indent;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. At column 95 of 100 a word of 4 letters still fits
        // (95 + 1 + 4 = 100), while one of 5 goes to the next line. The test against `indent`
        // leaves the first word of a line where it is, so a word wider than the line runs over
        // instead of leaving an empty line.
        if (column > indent && column + 1 + word.size() > width) {
            out += u'\n' + QString(indent, u' ');
            column = indent;
        } else if (column > indent) {
            out += u' ';
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out;
}

}  // namespace

QString helpText(const Command& command)
{
    constexpr int kWidth = 100;
    QString text = QStringLiteral("Usage: tolva-cli %1 %2\n\n").arg(command.name(), command.synopsis());
    text += wrapped(command.title() + QStringLiteral(": ") + command.description(), 0, kWidth) + QStringLiteral("\n\n");
    text += QStringLiteral("Options:\n");
    const QList<QCommandLineOption> options = allOptions(command);
    int column = 0;
    for (const QCommandLineOption& option : options)
        column = std::max(column, int(optionNames(option).size()));
    // Two spaces before the names and two after the longest. If that is “-o, --output OUT” with 16
    // characters, descriptions start at column 20, and “--force” is padded with 20 - 2 - 7 = 11
    // spaces.
    column += 4;
    for (const QCommandLineOption& option : options) {
        const QString names = optionNames(option);
        text += QStringLiteral("  ") + names + QString(column - 2 - int(names.size()), u' ') +
                wrapped(option.description(), column, kWidth) + u'\n';
    }
    text += QStringLiteral("\nExit status: 0 done, 1 the operation failed (nothing is written), 2 wrong arguments.\n");
    return text;
}

int runCommand(Command& command, const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets a value follow its letter directly: “-p1-3” is -p with the value “1-3”. A long name
    // therefore needs two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.addOptions(allOptions(command));
    // The parser wants the program's name first.
    const bool parsed = parser.parse(QStringList{QStringLiteral("tolva-cli")} + arguments);
    // After a failed parse --notify is not looked at, so such an error is told on the terminal
    // only.
    const Report report(command, parsed && parser.isSet(QStringLiteral("notify")));
    if (!parsed)
        return report.usage(parser.errorText());
    // Comes before the files are counted, so that --help works without naming one.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(helpText(command).toLocal8Bit().constData(), stdout);
        return exitSuccess;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.size() < command.minimumFiles())
        return report.usage(command.minimumFiles() == 1
                                ? QCoreApplication::translate("tolva-cli", "Name a PDF file.")
                                : QCoreApplication::translate("tolva-cli", "Name the PDF files."));
    // A negative maximum means no limit.
    if (command.maximumFiles() >= 0 && paths.size() > command.maximumFiles())
        return report.usage(
            QCoreApplication::translate("tolva-cli", "Name one PDF file only (given: %1).").arg(paths.size()));

    try {
        command.check(parser);
        // Built before the inputs are read, so that an exception from it comes before that work is
        // done.
        const ResultTarget target(parser.value(QStringLiteral("output")), parser.isSet(QStringLiteral("force")), paths);
        // Filled in the order of `paths`: commands rely on files.front() and paths.first() being
        // the same input.
        std::vector<PDFOperations::File> files;
        for (const QString& path : paths)
            files.push_back(readInput(path));

        // The second argument is false with --notify, the option meant for runs that have no
        // terminal.
        ProgressLine progress(command.title(), !parser.isSet(QStringLiteral("notify")));
        Result result = command.run(parser, files, paths,
                                    [&progress](int done, int total) { progress.update(done, total); });
        // The operation is over, so the inputs are let go here and need not stay in memory beside
        // the result during the write.
        files.clear();
        progress.finish();
        // Reached only when the command has returned its complete result; an operation that throws
        // skips the write.
        const QString written = target.write(result.bytes, result.fileName, result.besideInput);
        return report.success(written, result.remark);
    } catch (const UsageError& error) {
        // Handlers are tried from the top, so std::exception has to stay last: higher up it would
        // catch ReadError and std::bad_alloc before their own handlers. Only this one gives the
        // status for wrong arguments, also when the error comes from run().
        return report.usage(error.message());
    } catch (const WriteError& error) {
        return report.failure(error.message());
    } catch (const ReadError& error) {
        return report.failure(QString::fromStdString(error.what()));
    } catch (const PDFOperations::Failure& failure) {
        return report.failure(failure.errorDescription());
    } catch (const EngineError& error) {
        return report.failure(QString::fromStdString(error.errorDescription()));
    } catch (const std::bad_alloc&) {
        // Has its own wording because what() of this exception tells a user nothing useful.
        return report.failure(QCoreApplication::translate("tolva-cli", "There wasn't enough memory for this file."));
    } catch (const std::exception& error) {
        // Recognition and the other services say what went wrong in their own words.
        return report.failure(QString::fromUtf8(error.what()));
    }
}

}  // namespace tolva::cli
