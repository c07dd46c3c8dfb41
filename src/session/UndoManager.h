#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QString>

namespace tolva {

// A window's undo manager. Every change registers its own inverse; undoing runs the inverses of one
// step, and whatever they register while they run becomes the redo step (and the other way round),
// so the inverse of an inverse needs no code of its own.
//
// Steps:
// - Every registration made while one event is handled forms one step: the first registration
//   opens a group that closes when control returns to the event loop.
// - `beginGroup` and `endGroup` open explicit groups, also across events (a run over many pages);
//   nested groups fold into the group around them. A group that closes without registrations is
//   dropped.
// - A step keeps the action name it was first given: the redo step of an undone "Highlight" is
//   "Redo Highlight", whatever the inverses name themselves while they run.
//
// The manager also tells whether the document differs from its saved state (`isEdited`): an undo
// or redo back to the saved step makes it clean again, and changes that cannot be undone (a form
// field's new value) keep it edited until the next save. Steps that change only what the window
// keeps beside the document (redaction marks) are undone like any other but leave it as it was:
// a document whose only changes are such steps has nothing to save.
//
// Main thread only.
class UndoManager : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit UndoManager(QObject* parent = nullptr);
    ~UndoManager() override;

    // What a change touched: the document, or only what the window keeps beside it.
    enum class Change { document, besideDocument };

    // Registers the inverse of a change that has just been made. Outside undo and redo it belongs to
    // the undo step being collected (and the redo steps are gone); while undoing, to the redo step;
    // while redoing, to the undo step. A step changes the document when any of its changes does.
    void registerUndo(Action action, Change change = Change::document);
    // Names the step being collected (or, with none open, the latest undo step). Ignored while
    // undoing or redoing: a step keeps its name.
    void setActionName(const QString& name);

    void beginGroup();
    void endGroup();
    // Open groups, the one of the current event included.
    int groupingLevel() const { return int(open_.size()); }

    bool canUndo() const;
    bool canRedo() const;
    // The names of the steps that undo and redo would run; empty when there is none or it has no name.
    QString undoActionName() const;
    QString redoActionName() const;
    // Menu titles: "Undo Highlight", or "Undo" for a step without a name.
    QString undoMenuItemTitle() const;
    QString redoMenuItemTitle() const;

    // Closes the current event's group, then runs the inverses of the latest step, last registered
    // first. Does nothing while an explicit group is open or while undoing or redoing.
    void undo();
    void redo();
    bool isUndoing() const { return mode_ == Mode::undoing; }
    bool isRedoing() const { return mode_ == Mode::redoing; }

    void removeAllActions();

    // Whether the document differs from the state last marked as saved.
    bool isEdited() const;
    // The document was saved (or read): the current step is the saved state.
    void markSaved();
    // A change without an undo step: edited until the next save.
    void markEditedWithoutUndo();

    // Ends the current event's group now (the event loop does this on its own).
    void closeEventGroup();

signals:
    // Steps or their names changed.
    void changed();
    void editedChanged(bool isEdited);

private:
    enum class Mode { normal, undoing, redoing };
    struct Step {
        std::vector<Action> actions;
        QString name;
        // The same for a step and the steps that undo and redo turn it into, so that returning to a
        // saved step is recognised.
        uint64_t identity = 0;
        bool changesDocument = false;
    };

    void openGroup();
    void closeGroup();
    void run(std::vector<Step>& from, std::vector<Step>& to, Mode mode);
    // The identity of the newest step that changed the document (0: none).
    uint64_t currentIdentity() const;
    void notifyIfEditedChanged(bool wasEdited);

    std::vector<Step> undoSteps_;
    std::vector<Step> redoSteps_;
    // The open groups, outermost first; the outermost is the current event's.
    std::vector<Step> open_;
    // What the inverses register while a step is undone or redone.
    Step collecting_;
    Mode mode_ = Mode::normal;
    uint64_t nextIdentity_ = 1;
    uint64_t savedIdentity_ = 0;
    bool editedWithoutUndo_ = false;
};

}  // namespace tolva
