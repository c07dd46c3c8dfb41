#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QScrollArea;
class QStackedWidget;

namespace tolva {

class AnnotationInspector;
class DocumentInfo;
class DocumentSession;
class Settings;

// The inspector column of a document window. Its Info content edits the annotation selected on the
// canvas, or, with none selected, tells about the document and the current page; its Ask content
// is the window's Ask panel. The Info/Ask picker shows only while the setting "askEnabled" is on;
// with it off the Info content shows whatever tab the session holds, so that turning Ask on again
// returns to the tab last chosen (the tab lives in the session, not here).
//
// The Ask panel is made when its tab is shown and goes when another content replaces it; the
// annotation editor stays while one annotation after another is selected.
//
// Main thread only.
class Inspector : public QWidget {
    Q_OBJECT

public:
    // Makes the Ask panel for the session; the window's own by default.
    using AskPanelMaker = std::function<QWidget*(DocumentSession& session, QWidget* parent)>;

    Inspector(DocumentSession& session, Settings& settings, AskPanelMaker makeAskPanel = {}, QWidget* parent = nullptr);
    ~Inspector() override;

    // The picker (hidden while Ask is off) and its two segments.
    QWidget* picker() const { return picker_; }
    QAbstractButton* infoSegment() const { return info_; }
    QAbstractButton* askSegment() const { return ask_; }

    // What shows now: one of the three, the others none.
    AnnotationInspector* annotationInspector() const;
    DocumentInfo* documentInfo() const;
    QWidget* askPanel() const { return askPanel_; }

private:
    // Shows the content that the tab, the selection and the setting call for.
    void showContent();
    void showForm();
    void showAsk();
    void dismiss(QWidget* content);

    QPointer<DocumentSession> session_;
    Settings& settings_;
    AskPanelMaker makeAskPanel_;
    QWidget* picker_ = nullptr;
    QAbstractButton* info_ = nullptr;
    QAbstractButton* ask_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QScrollArea* form_ = nullptr;
    QWidget* askPage_ = nullptr;
    QPointer<AnnotationInspector> annotation_;
    QPointer<DocumentInfo> documentInfo_;
    QPointer<QWidget> askPanel_;
};

}  // namespace tolva
