#pragma once

#include <functional>

#include <QDialog>

#include "engine/RedactionReport.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tolva {

class RedactionModel;
class Settings;

// The sheet that asks before the marks are applied: how many, that what lies under them leaves the
// file (not only covered), and whether the document details go too. "Apply" runs the model's apply,
// closes and hands the report on (the bar shows it); "Cancel" (Escape) only closes.
//
// The details toggle is the stored setting "redactClearsMetadata" itself (on when absent): it is
// read when the sheet is made and again at "Apply", and every change is written at once, so that
// every later sheet, in any window and after a relaunch, opens with the same choice.
//
// Main thread only; applying runs in the "Apply" click.
class ApplyRedactionsSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int sheetWidth = 440;

    // `onDone` receives the report once the sheet has closed after "Apply".
    ApplyRedactionsSheet(RedactionModel& model, Settings& settings, std::function<void(const RedactionReport&)> onDone,
                         QWidget* parent = nullptr);

    // The stored choice about the document details; on when absent.
    static bool clearsMetadata(const Settings& settings);

    // Applies with the stored choice, closes the sheet and hands the report to `onDone`.
    void apply();

    QString titleText() const;
    QCheckBox* detailsToggle() const { return detailsToggle_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* applyButton() const { return applyButton_; }

private:
    RedactionModel& model_;
    Settings& settings_;
    std::function<void(const RedactionReport&)> onDone_;
    QLabel* title_ = nullptr;
    QCheckBox* detailsToggle_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;
};

}  // namespace tolva
