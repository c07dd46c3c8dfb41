#include "pdf/PDFOpenProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <sys/resource.h>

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

PDFDocument::OpenResult PDFOpenProbe::open(const QByteArray& bytes, const std::optional<QByteArray>& password) const
{
    if (check(bytes, password) == Verdict::crashed)
        return {nullptr, PDFDocument::OpenFailure::damaged};
    return PDFDocument::open(bytes, password);
}

PDFOpenProbe::Verdict PDFOpenProbe::check(const QByteArray& bytes, const std::optional<QByteArray>& password) const
{
    QProcess probe;
    // Its messages (a sanitizer report, PDFium's check) are of no use to the user.
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    QStringList arguments;
    if (password)
        arguments << QStringLiteral("--password-length") << QString::number(password->size());
    arguments << QStringLiteral("-");
    // A crash leaves no core file behind.
    probe.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    probe.start(program_, arguments);
    if (!probe.waitForStarted(timeoutMs_)) {
        qWarning("PDFOpenProbe: %s could not be started: %s", qPrintable(program_), qPrintable(probe.errorString()));
        return Verdict::inconclusive;
    }
    if (password)
        probe.write(*password);
    probe.write(bytes);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(timeoutMs_)) {
        // A slow file is not a damaged one: the caller opens it, and the user can wait or close it.
        probe.kill();
        probe.waitForFinished(-1);
        return Verdict::inconclusive;
    }
    if (probe.exitStatus() == QProcess::CrashExit)
        return Verdict::crashed;
    switch (probe.exitCode()) {
    case opensStatus:
        return Verdict::opens;
    case refusedStatus:
        return Verdict::refused;
    case usageStatus:
    case unreadableStatus:
        return Verdict::inconclusive;
    default:
        // A sanitizer's report or a runtime's abort handler ends with an exit status of its own.
        return Verdict::crashed;
    }
}

}  // namespace tolva
