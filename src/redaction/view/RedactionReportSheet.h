#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "engine/RedactionReport.h"

class QLabel;
class QPushButton;

namespace tolva {

class DocumentSession;
class SymbolView;

// The sheet that shows what applying did: whether reading the redacted pages again found anything
// left under the marks (or beside the pages), the counts of what went, the first things still found,
// and "Save Redacted Copy…", which writes the document as it now stands to a new file for handing on
// (see RedactedCopy: written afresh, read back and checked before it takes its place).
//
// "Done" closes the sheet; so does a copy saved. A cancelled save panel changes nothing; a copy that
// could not be written, or failed its check, leaves nothing on the disk, keeps the sheet open with
// the reason under the footer, and says it in the window's toast too.
//
// Main thread only; the copy is written in the click.
class RedactionReportSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 420;
    // How many leftovers the sheet names.
    static constexpr int shownLeftovers = 3;

    // Asks where to save the copy, suggesting a path; empty: cancelled.
    using SavePanel = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

    // `savePanel` none: the desktop's save dialog, for PDF files.
    RedactionReportSheet(RedactionReport report, DocumentSession& session, SavePanel savePanel = {},
                         QWidget* parent = nullptr);

    const RedactionReport& report() const { return report_; }

    // The rows of the counts box, in order, as shown: each label with its count.
    static std::vector<std::pair<QString, int>> rows(const RedactionReport& report);
    // "Still found: …" with the first leftovers and how many more there are ("… and 2 more");
    // empty when there are none.
    static QString leftoversText(const RedactionReport& report);
    // The places beside the pages that held a removed word and were cleaned, one a line, the first
    // few and how many more; empty when there are none.
    static QString cleanedText(const RedactionReport& report);

    // Asks where, writes the copy and closes; on failure shows why and stays.
    void saveRedactedCopy();
    // The path the save panel is offered: the suggested name in the folder of the document's file
    // (else the documents folder).
    QString suggestedPath() const;

    QString titleText() const;
    QString explanationText() const;
    // Why the last save failed; empty when none did.
    QString errorText() const;
    SymbolView* symbol() const { return symbol_; }
    QPushButton* doneButton() const { return doneButton_; }
    QPushButton* saveButton() const { return saveButton_; }

private:
    RedactionReport report_;
    QPointer<DocumentSession> session_;
    SavePanel savePanel_;
    SymbolView* symbol_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* explanation_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

}  // namespace tolva
