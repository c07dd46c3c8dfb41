/*
 * Collects inverse actions into steps and moves them between an undo and a redo stack. A
 * registration lands in the innermost open group; groups fold outwards until the event's group
 * closes and becomes an undo step. Undo and redo share one routine, which runs a step while its
 * inverses register the opposite one. Step identities, compared with the saved one, tell whether
 * the document is edited.
 */
#include "session/UndoManager.h"

#include <QTimer>

namespace tolva {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(Action action, Change change)
{
    if (!action)
        return;
    const bool changesDocument = change == Change::document;
    // While a step runs, registrations bypass the groups and leave the redo stack alone; run()
    // files them on the opposite stack.
    if (mode_ != Mode::normal) {
        collecting_.actions.push_back(std::move(action));
        collecting_.changesDocument = collecting_.changesDocument || changesDocument;
        return;
    }
    const bool wasEdited = isEdited();
    if (open_.empty())
        openGroup();
    // If the saved step was among these, no later undo can reach it: identities are not reused, so
    // the document stays edited until the next save.
    redoSteps_.clear();
    open_.back().actions.push_back(std::move(action));
    open_.back().changesDocument = open_.back().changesDocument || changesDocument;
    notifyIfEditedChanged(wasEdited);
    emit changed();
}

void UndoManager::setActionName(const QString& name)
{
    if (mode_ != Mode::normal)
        return;
    // The outermost group takes the name, because closeGroup() drops the names of nested groups
    // when it folds them.
    if (!open_.empty())
        open_.front().name = name;
    else if (!undoSteps_.empty())
        undoSteps_.back().name = name;
    else
        return;
    emit changed();
}

void UndoManager::beginGroup()
{
    if (mode_ != Mode::normal)
        return;
    // The group of the current event comes first, so that whatever else this event registers
    // ends up in the same step.
    if (open_.empty())
        openGroup();
    open_.push_back(Step{});
}

void UndoManager::endGroup()
{
    // The event's group sits at index 0 and is not closed here, so an unmatched call does nothing.
    if (mode_ != Mode::normal || open_.size() < 2)
        return;
    closeGroup();
    // An explicit group that outlived its event leaves the event group open; it closes with the
    // event in which the explicit group ended.
    if (open_.size() == 1)
        QTimer::singleShot(0, this, [this] { closeEventGroup(); });
}

void UndoManager::openGroup()
{
    Step step;
    step.identity = nextIdentity_++;
    open_.push_back(std::move(step));
    QTimer::singleShot(0, this, [this] { closeEventGroup(); });
}

// Folds the innermost group into its parent, or files the outermost as an undo step. Appending
// keeps registration order, on which running a step backwards relies.
void UndoManager::closeGroup()
{
    Step step = std::move(open_.back());
    open_.pop_back();
    if (!open_.empty()) {
        Step& parent = open_.back();
        parent.actions.insert(parent.actions.end(), std::make_move_iterator(step.actions.begin()),
                              std::make_move_iterator(step.actions.end()));
        parent.changesDocument = parent.changesDocument || step.changesDocument;
        return;
    }
    if (step.actions.empty())
        return;
    undoSteps_.push_back(std::move(step));
    emit changed();
}

void UndoManager::closeEventGroup()
{
    if (mode_ == Mode::normal && open_.size() == 1)
        closeGroup();
}

bool UndoManager::canUndo() const
{
    return !undoSteps_.empty() || (open_.size() == 1 && !open_.front().actions.empty());
}

bool UndoManager::canRedo() const
{
    return !redoSteps_.empty();
}

QString UndoManager::undoActionName() const
{
    if (open_.size() == 1 && !open_.front().actions.empty())
        return open_.front().name;
    return undoSteps_.empty() ? QString() : undoSteps_.back().name;
}

QString UndoManager::redoActionName() const
{
    return redoSteps_.empty() ? QString() : redoSteps_.back().name;
}

QString UndoManager::undoMenuItemTitle() const
{
    const QString name = undoActionName();
    return name.isEmpty() ? tr("Undo") : tr("Undo %1").arg(name);
}

QString UndoManager::redoMenuItemTitle() const
{
    const QString name = redoActionName();
    return name.isEmpty() ? tr("Redo") : tr("Redo %1").arg(name);
}

void UndoManager::undo()
{
    if (mode_ != Mode::normal || open_.size() > 1)
        return;
    // Files what this event has registered so far, so that undo takes it as the latest step.
    closeEventGroup();
    run(undoSteps_, redoSteps_, Mode::undoing);
}

void UndoManager::redo()
{
    if (mode_ != Mode::normal || open_.size() > 1)
        return;
    closeEventGroup();
    run(redoSteps_, undoSteps_, Mode::redoing);
}

void UndoManager::run(std::vector<Step>& from, std::vector<Step>& to, Mode mode)
{
    if (from.empty())
        return;
    const bool wasEdited = isEdited();
    Step step = std::move(from.back());
    from.pop_back();

    collecting_ = Step{};
    mode_ = mode;
    // Resets the mode even when an action throws; otherwise later registrations would keep going
    // to collecting_.
    struct Restore {
        Mode& mode;
        ~Restore() { mode = Mode::normal; }
    } restore{mode_};
    // Changes A then B are undone B first, and their redo actions register in that order; redo
    // reverses it again, so A comes before B.
    for (auto it = step.actions.rbegin(); it != step.actions.rend(); ++it)
        (*it)();
    mode_ = Mode::normal;

    // A step whose actions registered nothing leaves no counterpart, so it cannot be redone or
    // undone again.
    if (!collecting_.actions.empty()) {
        collecting_.name = step.name;
        collecting_.identity = step.identity;
        // The inverse of a change of the document changes it back, whatever its parts say.
        collecting_.changesDocument = collecting_.changesDocument || step.changesDocument;
        to.push_back(std::move(collecting_));
    }
    collecting_ = Step{};
    notifyIfEditedChanged(wasEdited);
    emit changed();
}

void UndoManager::removeAllActions()
{
    // The edited state must survive the clearing: either the flag holds it, or the saved identity
    // becomes 0, as the empty stacks now report.
    const bool wasEdited = isEdited();
    undoSteps_.clear();
    redoSteps_.clear();
    open_.clear();
    // Forgetting the steps changes nothing in the document.
    if (wasEdited)
        editedWithoutUndo_ = true;
    else
        savedIdentity_ = currentIdentity();
    emit changed();
}

uint64_t UndoManager::currentIdentity() const
{
    // Nested groups carry identity 0, so a change in one counts under the outermost group. Below
    // that, steps beside the document are skipped: with step 1 changing the document and step 2
    // only marks, the result is 1.
    for (const auto& group : open_)
        if (group.changesDocument)
            return open_.front().identity;
    for (auto it = undoSteps_.rbegin(); it != undoSteps_.rend(); ++it)
        if (it->changesDocument)
            return it->identity;
    return 0;
}

bool UndoManager::isEdited() const
{
    return editedWithoutUndo_ || currentIdentity() != savedIdentity_;
}

void UndoManager::markSaved()
{
    const bool wasEdited = isEdited();
    savedIdentity_ = currentIdentity();
    editedWithoutUndo_ = false;
    notifyIfEditedChanged(wasEdited);
    if (wasEdited)
        emit changed();
}

void UndoManager::markEditedWithoutUndo()
{
    const bool wasEdited = isEdited();
    editedWithoutUndo_ = true;
    notifyIfEditedChanged(wasEdited);
}

void UndoManager::notifyIfEditedChanged(bool wasEdited)
{
    // Callers take wasEdited before they change any state; a value taken afterwards would hide the
    // transition.
    if (wasEdited != isEdited())
        emit editedChanged(isEdited());
}

}  // namespace tolva
