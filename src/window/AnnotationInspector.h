#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "session/InkColor.h"

class QAbstractButton;
class QPlainTextEdit;

namespace tolva {

class DocumentSession;
class InspectorSection;
class PDFAnnotation;

// The inspector's editor of the annotation selected on the canvas: what it is, on which page and
// when it was last changed; seven colour swatches; the text of a note or text box, edited live;
// and Delete Annotation. Every change goes through the session, so that each is one undo step,
// except the height of a text box, which follows its text outside the undo step (its top stays).
//
// The editor's text lives as long as this view: another annotation selected loads its text into
// the same editor.
//
// Main thread only.
class AnnotationInspector : public QWidget {
    Q_OBJECT

public:
    // A text box is measured wrapped to at least this width, in this font when it names none.
    static constexpr double minimumWrapWidth = 120;
    static constexpr double defaultFontSize = 14;
    static constexpr double heightLimit = 2000;
    static constexpr double heightPadding = 8;
    static constexpr int editorMinimumHeight = 90;
    static constexpr int editorMaximumHeight = 260;

    AnnotationInspector(DocumentSession& session, std::shared_ptr<PDFAnnotation> annotation, QWidget* parent = nullptr);

    const std::shared_ptr<PDFAnnotation>& annotation() const { return annotation_; }
    // Shows another annotation; the editor's text is loaded from it.
    void setAnnotation(std::shared_ptr<PDFAnnotation> annotation);

    // The types whose text can be edited here.
    static bool hasEditableText(const QString& type);
    // The editor's header for a type: "Text" for a text box, "Note" for the others.
    static QString editorTitle(const QString& type);

    InspectorSection* factsSection() const { return facts_; }
    InspectorSection* colorSection() const { return colors_; }
    // Hidden while the annotation's text is not editable.
    InspectorSection* editorSection() const { return editorSection_; }
    QPlainTextEdit* editor() const { return editor_; }
    QAbstractButton* swatch(InkColor ink) const;
    QAbstractButton* deleteButton() const { return delete_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void colorDeleteButton();
    void fitEditor();
    void fillFacts();
    void loadText();
    // The live update of every change of the editor's text.
    void textEdited();
    void fitTextBoxHeight();

    QPointer<DocumentSession> session_;
    std::shared_ptr<PDFAnnotation> annotation_;
    InspectorSection* facts_ = nullptr;
    InspectorSection* colors_ = nullptr;
    InspectorSection* editorSection_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QAbstractButton* delete_ = nullptr;
    QWidget* swatches_ = nullptr;
    bool loading_ = false;
};

}  // namespace tolva
