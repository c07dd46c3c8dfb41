#pragma once

#include <QDialog>
#include <QPointer>

#include "tools/OCRJob.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace tolva {

class DocumentSession;
class ToolSymbolView;

// The "Recognize Text" sheet: the choice between every page and only the pages without text, the
// progress of its own text recognition job, and what came of it. It follows the job:
//
//   idle      "Only pages without text"     Cancel (Escape: closes)   Recognize (Return: starts)
//   running   bar and "Page N of M"         Stop (Escape: the pages being read finish, what is
//                                           done is applied, and the job ends finished)
//   finished  "Recognized … on …" in green  Done (Return)
//   failed    the job's message in orange   Done (Return)
//
// Done (so also Escape or closing the window of the sheet once the job has ended) clears the
// session's scan state, after a failure too, so that the banner goes; Cancel leaves it. A running
// job is not closed away: closing the sheet then stops it, as Stop does.
//
// Each sheet has a job of its own, made idle with the sheet. Main thread only.
class OCRSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 420;

    // `options` are the job's (tests give it a recogniser of their own).
    explicit OCRSheet(DocumentSession& session, OCRJob::Options options = {}, QWidget* parent = nullptr);
    ~OCRSheet() override;

    OCRJob& job() const { return *job_; }
    bool onlyScanned() const;

    // The texts of the state row: "Page N of M" with the page being read (never past the last),
    // and the result of a finished job.
    static QString progressText(int done, int total);
    static QString finishedText(int pages, int lines);

    // The buttons' actions.
    void recognize();
    void stop();
    void finish();

    // Escape (and closing the sheet's window): Cancel, Stop or Done by the state.
    void reject() override;

    QCheckBox* onlyScannedToggle() const { return onlyScannedToggle_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QLabel* progressLabel() const { return progressLabel_; }
    QLabel* resultLabel() const { return resultLabel_; }
    ToolSymbolView* resultSymbol() const { return resultSymbol_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* recognizeButton() const { return recognizeButton_; }
    QPushButton* stopButton() const { return stopButton_; }
    QPushButton* doneButton() const { return doneButton_; }

private:
    // Shows the row and the buttons of the job's state.
    void showState();

    QPointer<DocumentSession> session_;
    OCRJob* job_ = nullptr;
    QCheckBox* onlyScannedToggle_ = nullptr;
    QWidget* progressRow_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QWidget* resultRow_ = nullptr;
    ToolSymbolView* resultSymbol_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* recognizeButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

}  // namespace tolva
