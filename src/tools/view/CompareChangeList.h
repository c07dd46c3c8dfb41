#pragma once

#include <memory>
#include <optional>

#include <QListView>
#include <QUuid>

#include "tools/CompareModel.h"

namespace tolva {

// The list of a comparison's runs, one row each in the order of the model's changes, in the
// sidebar's look. A row shows the run's kind (symbol, colour, "Changed", "Added", "Removed"), its
// page label and its words: those of the window's document struck through in red, those of the
// other document on green, at most three lines each.
//
// Its one selection is the model's `selected`: choosing a row stores the run's id there, and the
// row of `selected` shows as chosen. Rows are drawn, not made of widgets, so that a list of
// thousands of runs opens at once.
class CompareChangeList : public QListView {
    Q_OBJECT

public:
    explicit CompareChangeList(std::shared_ptr<CompareModel> model, QWidget* parent = nullptr);
    ~CompareChangeList() override;

    // The row of the run; none for an id that names no run.
    std::optional<int> rowOf(const QUuid& id) const;
    // The texts of a row as it shows them, for tests and accessibility: label, page label, old words,
    // new words.
    QString rowText(int row) const;

    // The colour of a kind of run: orange, green, red.
    static QColor kindColor(CompareModel::Change::Kind kind);
    // "Changed", "Added", "Removed".
    static QString kindLabel(CompareModel::Change::Kind kind);

private:
    class Rows;
    class RowDelegate;

    void selectionFromModel();

    std::shared_ptr<CompareModel> model_;
    Rows* rows_;
    // While the list follows the model, its own selection changes are not written back.
    bool isFollowingModel_ = false;
};

}  // namespace tolva
