/*
 * Reads a chosen PDF into memory and compares it with the session's document behind a cancellable
 * progress panel. Control passes from the file dialog to compareWithFile, which creates the job
 * and the panel, has them connected to each other and starts the job last. From then on the job's
 * state changes drive the panel, and an end state hands the model or the failure text to the
 * session and disposes of both objects.
 */
#include "tools/view/StartComparison.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"

namespace tolva {

namespace {

// The progress panel opens only when the comparison takes longer than this (ms), so that comparing
// two short documents does not flash a panel.
constexpr int kProgressDelayMs = 400;

void follow(CompareJob* job, QProgressDialog* progress, QPointer<DocumentSession> session)
{
    // The job belongs to the window, not to the session, so the session is held by QPointer and
    // tested before each use. With the job as context object, the connection ends when the job is
    // destroyed.
    QObject::connect(job, &CompareJob::stateChanged, job, [job, progress, session] {
        const auto& state = job->state();
        if (const auto* running = std::get_if<CompareJob::Running>(&state)) {
            // Until the pages are counted, and while the words are compared, nothing can be counted.
            if (running->total == 0 || running->done >= running->total) {
                // A range of 0 to 0 makes the bar a busy indicator. With 12 pages, done = 5 shows
                // 5 of 12, and done = 12 comes back here.
                progress->setRange(0, 0);
            } else {
                progress->setRange(0, running->total);
                progress->setValue(running->done);
            }
            return;
        }
        if (const auto* finished = std::get_if<CompareJob::Finished>(&state)) {
            if (session)
                session->setCompare(finished->model);
        } else if (const auto* failed = std::get_if<CompareJob::Failed>(&state)) {
            if (session)
                session->showToast(failed->message);
        }
        // A state that is neither running, finished nor failed also gets here, without any
        // message. Deletion is deferred because this runs inside the job's own signal, and
        // destroying the sender there would be invalid.
        progress->reset();
        progress->deleteLater();
        job->deleteLater();
    });
    QObject::connect(progress, &QProgressDialog::canceled, job, &CompareJob::cancel);
}

}  // namespace

CompareJob* compareWithFile(DocumentSession& session, const QString& path, QWidget* window, CompareJob::Options options)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A file that can't be opened leaves the bytes empty, so it is handled like an empty file. The
    // error check also catches a read that broke off after delivering some bytes.
    if (bytes.isEmpty() || file.error() != QFileDevice::NoError) {
        session.showToast(CompareJob::unreadableMessage());
        return nullptr;
    }
    if (!options.opener)
        options.opener = session.services().openFile;
    const QString name = QFileInfo(path).fileName();

    auto* job = new CompareJob(std::move(options), window);
    auto* progress = new QProgressDialog(window);
    progress->setWindowTitle(QCoreApplication::translate("CompareView", "Compare"));
    progress->setLabelText(QCoreApplication::translate("CompareView", "Comparing with \u201c%1\u201d\u2026").arg(name));
    progress->setCancelButtonText(QCoreApplication::translate("CompareView", "Cancel"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(kProgressDelayMs);
    // By default the dialog resets and hides itself once its value reaches the maximum. With both
    // settings off, its end is left to the handler of the job's states.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setRange(0, 0);
    progress->setValue(0);
    // Connect before starting, so that a state change made inside start is not missed.
    follow(job, progress, QPointer<DocumentSession>(&session));
    job->start(session.file()->pdf(), std::move(bytes), name);
    return job;
}

void startComparison(DocumentSession& session, QWidget* window)
{
    // exec runs a nested event loop in which the session can be destroyed, so it is watched here
    // and tested before it is used again.
    QPointer<DocumentSession> owner(&session);
    QFileDialog dialog(window, QCoreApplication::translate("CompareView", "Compare With"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("CompareView", "Compare"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setMimeTypeFilters(PDFFileDocument::readableContentTypes());
    // The open panel's message: the platform dialogs have no place for one beside the title.
    dialog.setWindowTitle(QCoreApplication::translate("CompareView", "Choose the PDF to compare with this one."));
    if (dialog.exec() != QDialog::Accepted || !owner)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty())
        return;
    compareWithFile(*owner, chosen.front(), window);
}

}  // namespace tolva
