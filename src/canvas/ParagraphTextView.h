#pragma once

#include <functional>

#include <QTextEdit>

namespace tolva {

// The editor that lies over a paragraph (or over the place where new text goes) in edit mode: a
// text view without scroll bars that grows and shrinks with its text, white, with a border in the
// accent colour. Its typing and its undo stay inside it: Ctrl+Z undoes typing, never a change of
// the document. Escape calls `onCancel`, Ctrl+Return `onCommit`; Return alone starts a new line.
// Every change of the text refits the height, then calls `onChange`.
class ParagraphTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit ParagraphTextView(QWidget* parent = nullptr);

    std::function<void()> onCommit;
    std::function<void()> onChange;
    std::function<void()> onCancel;

    // The room between the border and the text, left and right, top and bottom (document view
    // units, so it scales with the zoom).
    void setInset(double horizontal, double vertical);
    double horizontalInset() const { return insetX_; }
    double verticalInset() const { return insetY_; }
    // The look of an editor, in the palette's accent; `scale` is the zoom the editor is shown at
    // and `shadow` is given to editors of existing paragraphs.
    void applyLook(double scale, bool shadow);
    // The height that shows all of the text: the laid-out text and the inset above and below, at
    // least 10. The frame changes only when it is off by more than half a unit; its top stays.
    void fitHeightToText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void textDidChange();

    double insetX_ = 0;
    double insetY_ = 0;
    double scale_ = 1;
    bool shadow_ = false;
    bool applyingLook_ = false;
};

}  // namespace tolva
