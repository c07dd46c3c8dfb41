#include "pdf/PDFOpenProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtDebug>

#include <sys/resource.h>

#include <memory>
#include <utility>

namespace tolva {

PDFOpenProbe::PDFOpenProbe(QString program, int timeoutMs)
    : program_(program.isEmpty() ? defaultProgram() : std::move(program)), timeoutMs_(timeoutMs)
{
}

QString PDFOpenProbe::defaultProgram()
{
    // Works without a QCoreApplication too (the command-line tool, tests).
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : QFileInfo(self).absolutePath();
    // Beside the program in the build folder; an installed Tolva keeps it in libexec/tolva.
    const QString beside = QDir(dir).filePath(QStringLiteral("tolva-probe"));
    const QString installed = QDir(dir).filePath(QStringLiteral("../libexec/tolva/tolva-probe"));
    if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable())
        return QDir::cleanPath(installed);
    return beside;
}

namespace {

// The probe's process, set up to read the input from standard input.
void prepare(QProcess& probe)
{
    // Its messages (a sanitizer report, PDFium's check) are of no use to the user.
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    // A crash leaves no core file behind.
    probe.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
}

QStringList argumentsFor(const std::optional<QByteArray>& password)
{
    QStringList arguments;
    if (password)
        arguments << QStringLiteral("--password-length") << QString::number(password->size());
    arguments << QStringLiteral("-");
    return arguments;
}

PDFOpenProbe::Verdict verdictOf(QProcess::ExitStatus status, int code)
{
    using Verdict = PDFOpenProbe::Verdict;
    if (status == QProcess::CrashExit)
        return Verdict::crashed;
    switch (code) {
    case PDFOpenProbe::opensStatus:
        return Verdict::opens;
    case PDFOpenProbe::refusedStatus:
        return Verdict::refused;
    case PDFOpenProbe::usageStatus:
    case PDFOpenProbe::unreadableStatus:
        return Verdict::inconclusive;
    default:
        // A sanitizer's report or a runtime's abort handler ends with an exit status of its own.
        return Verdict::crashed;
    }
}

}  // namespace

PDFDocument::OpenResult PDFOpenProbe::open(const QByteArray& bytes, const std::optional<QByteArray>& password) const
{
    return openAfter(check(bytes, password), bytes, password);
}

PDFDocument::OpenResult PDFOpenProbe::openAfter(Verdict verdict, const QByteArray& bytes,
                                                const std::optional<QByteArray>& password)
{
    switch (verdict) {
    case Verdict::opens:
    case Verdict::refused:
        return PDFDocument::open(bytes, password);
    case Verdict::crashed:
        return {nullptr, PDFDocument::OpenFailure::damaged};
    case Verdict::timedOut:
        // A file that kept the probe busy this long may hang the parser: in this process it would
        // stop every window.
        return {nullptr, PDFDocument::OpenFailure::tooSlow};
    case Verdict::inconclusive:
        break;
    }
    return {nullptr, PDFDocument::OpenFailure::unchecked};
}

PDFOpenProbe::Verdict PDFOpenProbe::check(const QByteArray& bytes, const std::optional<QByteArray>& password) const
{
    QProcess probe;
    prepare(probe);
    probe.start(program_, argumentsFor(password));
    if (!probe.waitForStarted(timeoutMs_)) {
        qWarning("PDFOpenProbe: %s could not be started: %s", qPrintable(program_), qPrintable(probe.errorString()));
        return Verdict::inconclusive;
    }
    if (password)
        probe.write(*password);
    probe.write(bytes);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(timeoutMs_)) {
        probe.kill();
        probe.waitForFinished(-1);
        return Verdict::timedOut;
    }
    return verdictOf(probe.exitStatus(), probe.exitCode());
}

QObject* PDFOpenProbe::start(const QByteArray& bytes, QObject* context, std::function<void(Verdict)> done) const
{
    auto* probe = new QProcess(context);
    prepare(*probe);
    auto* clock = new QTimer(probe);
    clock->setSingleShot(true);
    // Whatever ends the probe first gives the verdict; the process goes once the event loop is
    // back (it may be inside one of its own signals).
    auto answer = std::make_shared<std::function<void(Verdict)>>(std::move(done));
    const auto give = [probe, answer](Verdict verdict) {
        if (!*answer)
            return;
        const auto callback = std::exchange(*answer, nullptr);
        probe->disconnect();
        probe->deleteLater();
        callback(verdict);
    };
    QObject::connect(probe, &QProcess::started, probe, [probe, clock, bytes] {
        probe->write(bytes);
        probe->closeWriteChannel();
        clock->start();
    });
    QObject::connect(probe, &QProcess::finished, probe,
                     [give](int code, QProcess::ExitStatus status) { give(verdictOf(status, code)); });
    QObject::connect(probe, &QProcess::errorOccurred, probe, [probe, give, program = program_](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qWarning("PDFOpenProbe: %s could not be started: %s", qPrintable(program), qPrintable(probe->errorString()));
        give(Verdict::inconclusive);
    });
    clock->setInterval(timeoutMs_);
    QObject::connect(clock, &QTimer::timeout, probe, [probe, give] {
        // What it stopped at is of no more interest: its end is not awaited.
        probe->disconnect();
        probe->kill();
        give(Verdict::timedOut);
    });
    probe->start(program_, argumentsFor(std::nullopt));
    return probe;
}

}  // namespace tolva
