/*
 * A small form that searches the document for a typed text and for chosen patterns, and marks
 * every hit for redaction. The field and the checkboxes only change what will be searched for; the
 * search itself runs in markAll(), from the button or the Return key. Each change ends in
 * refresh(), which derives the button's state and the result line from the field, patterns_ and
 * result_. Nothing is removed here: the hits are handed to the model as marks.
 */
#include "redaction/view/FindAndMark.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "pdf/PDFSelection.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/RedactionViewStyle.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

constexpr int padding = 16;
constexpr int spacing = 12;

}  // namespace

FindAndMark::FindAndMark(RedactionModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setFixedWidth(formWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    auto* heading = new QLabel(tr("Find & Mark"), this);
    heading->setFont(sheetStyle::headline(font()));
    column->addWidget(heading);

    field_ = new QLineEdit(this);
    field_->setPlaceholderText(tr("Word or phrase"));
    field_->setAccessibleName(tr("Word or phrase"));
    field_->setClearButtonEnabled(true);
    connect(field_, &QLineEdit::textChanged, this, &FindAndMark::refresh);
    connect(field_, &QLineEdit::returnPressed, this, &FindAndMark::markAll);
    column->addWidget(field_);

    auto* also = new QLabel(tr("Also find"), this);
    also->setFont(sheetStyle::caption(font()));
    sheetStyle::setTextColor(also, canvasColors::secondary(palette()));
    column->addWidget(also);

    auto* toggles = new QVBoxLayout();
    toggles->setSpacing(4);
    // One checkbox per pattern, so a new case appears here without further work. The lambda
    // captures the pattern by value because the loop variable is gone when the box is clicked.
    for (const RedactionPattern pattern : allCases<RedactionPattern>()) {
        auto* box = new QCheckBox(title(pattern), this);
        connect(box, &QCheckBox::toggled, this, [this, pattern](bool on) { setPattern(pattern, on); });
        toggles->addWidget(box);
        toggles_[pattern] = box;
    }
    column->addLayout(toggles);

    auto* row = new QHBoxLayout();
    resultLabel_ = new QLabel(this);
    resultLabel_->setFont(sheetStyle::callout(font()));
    sheetStyle::setTextColor(resultLabel_, canvasColors::secondary(palette()));
    resultLabel_->hide();
    row->addWidget(resultLabel_);
    row->addStretch(1);
    markAllButton_ = new QPushButton(tr("Mark All"), this);
    markAllButton_->setDefault(true);
    connect(markAllButton_, &QPushButton::clicked, this, &FindAndMark::markAll);
    row->addWidget(markAllButton_);
    column->addLayout(row);

    // Must come last: it uses the field, the button and the label made above, and brings them to
    // their starting state.
    refresh();
}

QString FindAndMark::text() const
{
    return field_->text();
}

// Serves both a click on a box and a call from code, and keeps patterns_ and the box in step.
void FindAndMark::setPattern(RedactionPattern pattern, bool on)
{
    // True only if the set really changed: insert() reports whether the pattern was new, erase()
    // how many entries went.
    const bool changed = on ? patterns_.insert(pattern).second : patterns_.erase(pattern) > 0;
    // setChecked() emits toggled, which calls this method again. That inner call finds the pattern
    // already in the set and the box already right, so it does nothing and the recursion ends. The
    // set must therefore be updated first; the outer call then refreshes once.
    if (QCheckBox* box = toggle(pattern); box && box->isChecked() != on)
        box->setChecked(on);
    if (changed)
        refresh();
}

QCheckBox* FindAndMark::toggle(RedactionPattern pattern) const
{
    const auto it = toggles_.find(pattern);
    // Null for a pattern without a box; callers must check.
    return it == toggles_.end() ? nullptr : it->second;
}

QString FindAndMark::resultText() const
{
    // No value means that no search has run yet, which is different from 0: unset gives an empty
    // text, 0 gives "Nothing found", 3 gives "Marked 3".
    if (!result_)
        return {};
    //: How many occurrences Find & Mark found and marked.
    return *result_ != 0 ? tr("Marked %n", nullptr, *result_) : tr("Nothing found");
}

void FindAndMark::markAll()
{
    // As typed: the search trims it, and a text of spaces alone finds nothing.
    const std::vector<PDFSelection> found = RedactionPattern::find(field_->text(), patterns_, model_.session().pdf());
    for (const PDFSelection& selection : found)
        model_.mark(selection);
    // Counts the selections found, whatever the model makes of each. The number stays on show
    // while the text or the patterns are edited, until the next search replaces it.
    result_ = int(found.size());
    refresh();
}

void FindAndMark::refresh()
{
    // A text of spaces counts as something to search for; the search itself says it found nothing.
    markAllButton_->setEnabled(!field_->text().isEmpty() || !patterns_.empty());
    resultLabel_->setText(resultText());
    resultLabel_->setVisible(result_.has_value());
}

}  // namespace tolva
