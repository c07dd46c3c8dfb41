#pragma once

#include <map>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "engine/RedactionReport.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "redaction/view/RedactionReportSheet.h"

class QAbstractButton;
class QLabel;

namespace tolva {

class ApplyRedactionsSheet;
class BarHint;
class DocumentSession;
class FindAndMark;
class GlassCapsule;
class ToolHint;

// The floating bar of redact mode: the two ways of marking (text, area), Find & Mark, the running
// count of marks, Clear and Apply Redactions; under it a hint says what the chosen way does. Every
// figure comes from the session's RedactionModel and follows it whichever way the marks changed
// (the pointer, Find & Mark, undo, Clear, applying); the bar keeps no marks of its own.
//
// The bar presents what belongs to it: the Find & Mark popover under its button, the sheet that
// asks before applying and, after applying, the report sheet with "Save Redacted Copy…". The hint
// lies under the bar as its sibling (in the bar's parent), so that clicks on it reach the canvas.
//
// The window makes one bar each time redact mode begins and drops it when the mode ends, so that
// its popover, sheets and report start afresh. Main thread only.
class RedactBar : public QWidget {
    Q_OBJECT

public:
    // The hint goes this far below the bar's bottom edge (its own bottom edge, as it is laid over
    // the bar's).
    static constexpr int hintOffset = 30;

    // `savePanel` asks where the redacted copy goes (none: the desktop's save dialog).
    explicit RedactBar(DocumentSession& session, RedactionReportSheet::SavePanel savePanel = {},
                       QWidget* parent = nullptr);
    ~RedactBar() override;

    // What the chosen way of marking does, in one line.
    static QString hint(RedactionModel::Tool tool);
    // "No marks", "1 mark on 1 page", "3 marks on 2 pages".
    static QString countText(int marks, int pages);

    RedactionModel& model() const;

    // The parts, for the window's keyboard handling and for tests.
    QWidget* toolPicker() const { return picker_; }
    QAbstractButton* toolButton(RedactionModel::Tool tool) const;
    QAbstractButton* findButton() const { return findButton_; }
    QLabel* countLabel() const { return count_; }
    QAbstractButton* clearButton() const { return clear_; }
    QAbstractButton* applyButton() const { return apply_; }
    ToolHint* toolHint() const;

    // The Find & Mark popover, shown under its button while this is true; a new form each time.
    bool showsFind() const { return popover_ && popover_->isVisible(); }
    void setShowsFind(bool shows);
    FindAndMark* findAndMark() const;

    // The sheet that asks before applying, over the window while this is true.
    bool showsConfirm() const { return confirm_ != nullptr; }
    void setShowsConfirm(bool shows);
    ApplyRedactionsSheet* applySheet() const { return confirm_; }

    // The report shown in the report sheet; none while no report sheet is shown. Dismissing the
    // sheet clears it.
    const std::optional<RedactionReport>& report() const { return report_; }
    void setReport(std::optional<RedactionReport> report);
    RedactionReportSheet* reportSheet() const { return reportSheet_; }

    // Applies the marks as the sheet's "Apply" does (with the stored choice about the document
    // details), without asking, and shows the report. For a save that was asked to apply first.
    RedactionReport applyNow();

protected:
    bool event(QEvent* event) override;

private:
    void marksChanged();
    void toolChanged();
    QWidget* makePicker(QWidget* parent);

    QPointer<DocumentSession> session_;
    RedactionReportSheet::SavePanel savePanel_;
    GlassCapsule* capsule_ = nullptr;
    QWidget* picker_ = nullptr;
    std::map<RedactionModel::Tool, QAbstractButton*> toolButtons_;
    QAbstractButton* findButton_ = nullptr;
    QLabel* count_ = nullptr;
    QAbstractButton* clear_ = nullptr;
    QAbstractButton* apply_ = nullptr;
    BarHint* hint_ = nullptr;  // a child
    QPointer<QWidget> popover_;
    QPointer<ApplyRedactionsSheet> confirm_;
    std::optional<RedactionReport> report_;
    QPointer<RedactionReportSheet> reportSheet_;
};

}  // namespace tolva
