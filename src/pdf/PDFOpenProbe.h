#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "pdf/PDFDocument.h"

namespace tolva {

// Opens a file's bytes in a short-lived child process (the tolva-probe program) before the
// application opens them itself: the parse, the page tree and every page dictionary. PDFium stops
// the process on some hostile files (a failed internal check, a crash); in the probe that costs
// nothing, whereas in the application it would take every window's unsaved work with it.
//
// Usable from any thread; `check` blocks until the probe ends or its time is up.
class PDFOpenProbe {
public:
    enum class Verdict {
        opens,         // the probe opened the file and walked its pages
        refused,       // the file fails to open the ordinary way (not a PDF, locked ...): open it
                       // in-process to learn why
        crashed,       // the file crashed the probe: it must not be opened in-process
        inconclusive,  // the probe could not run or took too long: nothing is known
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

    // Probes the bytes, then opens them in this process unless they crashed the probe, which
    // fails as damaged ("This PDF is damaged and can't be opened.").
    PDFDocument::OpenResult open(const QByteArray& bytes,
                                 const std::optional<QByteArray>& password = std::nullopt) const;

    // tolva-probe in the folder of the running executable.
    static QString defaultProgram();

    const QString& program() const { return program_; }

private:
    QString program_;
    int timeoutMs_;
};

}  // namespace tolva
