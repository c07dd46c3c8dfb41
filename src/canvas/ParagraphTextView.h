#pragma once

#include <functional>

#include <QPointer>
#include <QTextEdit>

namespace tolva {

class EditorShadow;

// The editor that lies over a paragraph (or over the place where new text goes) in edit mode: a
// text view without scroll bars that grows and shrinks with its text, white, with a border in the
// accent colour. Its typing and its undo stay inside it: Ctrl+Z undoes typing, never a change of
// the document. Escape calls `onCancel`, Ctrl+Return `onCommit`; Return alone starts a new line.
// Every change of the text refits the height, then calls `onChange`.
class ParagraphTextView : public QTextEdit {
    Q_OBJECT

public:
    explicit ParagraphTextView(QWidget* parent = nullptr);
    ~ParagraphTextView() override;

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
    // The editor is never shorter than this (document view units): an editor over a paragraph covers
    // all of the old text while it is open.
    void setCoverHeight(double height);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void textDidChange();
    // Puts the shadow under the editor where it is now (or hides it).
    void placeShadow();

    double insetX_ = 0;
    double insetY_ = 0;
    double scale_ = 1;
    double coverHeight_ = 0;
    bool shadow_ = false;
    bool applyingLook_ = false;
    // The shadow is a widget of its own beside the editor, drawn again only when the editor moves or
    // changes its size: a graphics effect would draw and blur the whole editor again at every key.
    QPointer<EditorShadow> shadowView_;
};

}  // namespace tolva
