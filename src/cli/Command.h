#pragma once

// What every subcommand of tolva-cli shares: one argument and error convention. A command names
// itself, says what it takes, runs its operation on the files read, and hands back the bytes with
// the name they take; the convention does the rest: --help, reading the inputs, the progress line,
// writing the result (see ResultFile.h), the path on standard output, the message of a failure on
// standard error, a desktop notification when asked, and the exit status.

#include <functional>

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/PDFOperations.h"

namespace tolva::cli {

enum ExitStatus {
    exitSuccess = 0,
    exitFailed = 1,  // the operation failed; nothing was written
    exitUsage = 2,   // the arguments were wrong; nothing was done
};

// What a command made.
struct Result {
    QByteArray bytes;
    QString fileName;     // the name it takes ("Report (Compressed).pdf")
    QString besideInput;  // the input beside which it goes unless -o says otherwise
    QString remark;       // said on standard error after it is written; may be empty
};

class Command {
public:
    virtual ~Command() = default;

    // The subcommand ("merge").
    virtual QString name() const = 0;
    // The action's title ("Merge PDFs").
    virtual QString title() const = 0;
    // The arguments after the name, for the usage line.
    virtual QString synopsis() const = 0;
    // A paragraph for --help.
    virtual QString description() const = 0;
    // The command's own options.
    virtual QList<QCommandLineOption> options() const { return {}; }
    // How many files it takes.
    virtual int minimumFiles() const { return 1; }
    virtual int maximumFiles() const { return 1; }
    // Checks the options before any file is read; throws UsageError for a bad value.
    virtual void check(const QCommandLineParser& parser) const {}
    // Runs the operation on the files read (in the order given). Throws UsageError for a bad value,
    // or the operation's failure.
    virtual Result run(const QCommandLineParser& parser, const std::vector<PDFOperations::File>& files,
                       const QStringList& paths, const PDFOperations::Progress& progress) = 0;
};

// Runs the command with the arguments that follow its name; returns the exit status.
int runCommand(Command& command, const QStringList& arguments);

// The --help text of a command.
QString helpText(const Command& command);

}  // namespace tolva::cli
