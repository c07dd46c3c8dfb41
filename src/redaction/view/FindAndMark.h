#pragma once

#include <map>
#include <optional>
#include <set>

#include <QWidget>

#include "redaction/RedactionPattern.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolva {

class RedactionModel;

// The form of the redaction bar's Find & Mark popover: a word or phrase and any of the five kinds of
// personal data; "Mark All" finds every occurrence in the whole document and marks it for
// redaction, and a line says how many occurrences it found. Finding is RedactionPattern::find's,
// marking the model's; the form holds only what is typed and ticked and the last count.
//
// A count is of occurrences, not marks: a phrase over two lines is one occurrence and two marks, and
// an occurrence marked already counts again but adds nothing. "Mark All" opens no undo step of its
// own: the marks it adds on every page are registered in the one event of the click, and so come
// back off with one Undo; when nothing new is marked nothing is registered.
//
// The popover makes a new form each time it opens, so each starts empty. Main thread only.
class FindAndMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int formWidth = 290;

    explicit FindAndMark(RedactionModel& model, QWidget* parent = nullptr);

    QString text() const;
    const std::set<RedactionPattern>& patterns() const { return patterns_; }
    void setPattern(RedactionPattern pattern, bool on);
    // The occurrences the last "Mark All" found; none before the first.
    const std::optional<int>& result() const { return result_; }
    // The result line as shown; empty while there is none.
    QString resultText() const;

    // Finds the typed text (as typed: the search trims it) and the ticked kinds, marks each
    // occurrence and counts them. Also what Return in the field does, whether or not "Mark All" is
    // enabled.
    void markAll();

    QLineEdit* field() const { return field_; }
    QCheckBox* toggle(RedactionPattern pattern) const;
    QPushButton* markAllButton() const { return markAllButton_; }

private:
    void refresh();

    RedactionModel& model_;
    std::set<RedactionPattern> patterns_;
    std::optional<int> result_;
    QLineEdit* field_ = nullptr;
    std::map<RedactionPattern::Value, QCheckBox*> toggles_;
    QLabel* resultLabel_ = nullptr;
    QPushButton* markAllButton_ = nullptr;
};

}  // namespace tolva
