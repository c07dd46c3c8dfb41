#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "pdf/PDFDocument.h"

namespace tolva {

// Opens a file's bytes in a short-lived child process (the tolva-probe program) before the
// application opens them itself: the parse, the page tree and every page dictionary. PDFium stops
// the process on some hostile files (a failed internal check, a crash); in the probe that costs
// nothing, whereas in the application it would take every window's unsaved work with it.
//
// A file is opened in-process only after the probe opened it or refused it the ordinary way: one
// that crashed the probe, took it longer than its time, or could not be checked at all (the probe
// would not run) is not opened.
//
// `check` and `open` block until the probe ends or its time is up and work from any thread; `start`
// runs it without blocking, in the calling thread's event loop.
class PDFOpenProbe {
public:
    enum class Verdict {
        opens,         // the probe opened the file and walked its pages
        refused,       // the file fails to open the ordinary way (not a PDF, locked ...): open it
                       // in-process to learn why
        crashed,       // the file crashed the probe: it must not be opened in-process
        timedOut,      // the probe took longer than its time: the file may hang the parser
        inconclusive,  // the probe could not run: nothing is known
    };

    // The probe's exit statuses for a file that opens and one that is refused.
    static constexpr int opensStatus = 0;
    static constexpr int refusedStatus = 3;
    // Its statuses for bad arguments and unreadable input.
    static constexpr int usageStatus = 64;
    static constexpr int unreadableStatus = 66;
    static constexpr int defaultTimeoutMs = 30000;

    // `program` empty: tolva-probe beside the running program.
    explicit PDFOpenProbe(QString program = {}, int timeoutMs = defaultTimeoutMs);

    Verdict check(const QByteArray& bytes, const std::optional<QByteArray>& password = std::nullopt) const;

    // Probes the bytes without blocking: `done` comes once, from the calling thread's event loop,
    // with the verdict. The returned object runs the probe (a child of `context`); deleting it, or
    // `context`, stops the probe, and `done` never comes.
    QObject* start(const QByteArray& bytes, QObject* context, std::function<void(Verdict)> done) const;

    // Probes the bytes, then opens them in this process when the probe opened or refused them:
    // a crash fails as damaged, a probe past its time as tooSlow, one that could not run as
    // unchecked.
    PDFDocument::OpenResult open(const QByteArray& bytes,
                                 const std::optional<QByteArray>& password = std::nullopt) const;
    // The same after a verdict: opened in this process, or the failure that the verdict is.
    static PDFDocument::OpenResult openAfter(Verdict verdict, const QByteArray& bytes,
                                             const std::optional<QByteArray>& password = std::nullopt);

    // tolva-probe in the folder of the running executable.
    static QString defaultProgram();

    const QString& program() const { return program_; }

private:
    QString program_;
    int timeoutMs_;
};

}  // namespace tolva
