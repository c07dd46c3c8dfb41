#pragma once

#include <optional>
#include <vector>

#include <QKeySequence>
#include <QWidget>

#include "window/CommandTable.h"
#include "window/WindowSymbols.h"

class QLabel;
class QListWidget;
class QScrollArea;
class QVBoxLayout;

namespace tolva {

// The help window's content: a sidebar of seven guides and "Keyboard Shortcuts", and beside it the
// chosen guide as numbered steps or the table of shortcuts. Every key it names is read from the
// menus' command table (or, for the keys of the canvas that no menu item has, from the same key
// sequences the canvas takes) and written as Linux writes it ("Ctrl+3"), in the user's language.
//
// Main thread only.
class HelpView : public QWidget {
    Q_OBJECT

public:
    // A key the help names: the first key of a menu command, or a key of the canvas.
    struct Key {
        std::optional<Command> command;
        QKeySequence sequence;
        // As the menus show it.
        QString text() const;
    };

    // One step of a guide: its source text (context "HelpView") with a %1, %2 … per key.
    struct Step {
        const char* text;
        std::vector<Key> keys;
    };

    struct Topic {
        QString id;
        WindowSymbol symbol;
        const char* title;
        std::vector<Step> steps;
        friend bool operator==(const Topic& l, const Topic& r) { return l.id == r.id; }
    };

    // A row of the shortcut table: what it does, and the keys, joined by " · " (a range of keys
    // "first – last").
    struct Shortcut {
        const char* label;
        std::vector<Key> keys;
        bool isRange = false;
        QString keysText() const;
    };

    static constexpr QSize defaultSize{860, 560};
    static constexpr QSize minimumContentSize{720, 460};
    // The initial selection: the guide to editing text.
    static inline const QString initialSelection = QStringLiteral("edit");
    static inline const QString keysSelection = QStringLiteral("keys");

    explicit HelpView(QWidget* parent = nullptr);
    ~HelpView() override;

    static const std::vector<Topic>& topics();
    static const std::vector<Shortcut>& shortcuts();
    // The step's text with its keys in place.
    static QString stepText(const Step& step);

    // The chosen sidebar row: a topic's id, "keys", or none.
    std::optional<QString> selection() const { return selection_; }
    void setSelection(const std::optional<QString>& selection);

    // The parts, for tests.
    QListWidget* sidebar() const { return sidebar_; }
    QWidget* detail() const { return detail_; }
    QLabel* heading() const { return heading_; }
    // The step texts, or the shortcut rows' labels and keys, shown now.
    QStringList shownSteps() const;
    QList<QPair<QString, QString>> shownShortcuts() const;
    int shownDividers() const;

private:
    void showDetail();
    void showTopic(const Topic& topic);
    void showShortcuts();

    std::optional<QString> selection_ = initialSelection;
    QListWidget* sidebar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* detail_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* heading_ = nullptr;
    QStringList steps_;
    QList<QPair<QString, QString>> shortcutsShown_;
    int dividers_ = 0;
};

}  // namespace tolva
