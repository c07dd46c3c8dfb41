#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "pdf/PDFSelection.h"
#include "pdf/view/PDFView.h"
#include "tools/CompareModel.h"

class QLabel;
class QListView;
class QPushButton;

namespace tolva {

class CompareChangeList;
class DocumentSession;

// One side's page view in a comparison: the document with its runs highlighted. It is given new
// highlights and a selection to reveal each time the comparison's panes are built; it scrolls to a
// reveal and selects it once, and a later update that passes the very same selection object again
// (the panes built anew for another reason) does not scroll.
class ComparePDFView : public PDFView {
    Q_OBJECT

public:
    // The document shown from its first page, scaled to the width, one page below the other, with
    // `highlights` shown. Nothing is revealed at creation.
    ComparePDFView(std::shared_ptr<PDFDocument> doc, std::vector<PDFSelection> highlights, QWidget* parent = nullptr);

    // Sets the highlights when the view shows none or a different number of them (so that redrawing
    // the comparison does not highlight the pages again), then reveals `reveal` unless it is none or
    // the very object revealed last.
    void refresh(std::vector<PDFSelection> highlights, std::shared_ptr<const PDFSelection> reveal);
    // The selection revealed last; none at first.
    const std::shared_ptr<const PDFSelection>& lastRevealed() const { return last_; }

signals:
    // The view scrolled to a new reveal selection and selected it.
    void revealed();

protected:
    // A comparison changes neither document: presses on form fields and typing into a field (one
    // that the window's own page view left focused) are not passed on; selecting text, scrolling and
    // following links are.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isOverField(const QPointF& viewPoint) const;

    std::shared_ptr<const PDFSelection> last_;
};

// A comparison shown: the list of differing runs on the left, the two documents side by side on
// the right ("This document", then the other file's name), each with its runs highlighted, red on
// the window's document and green on the other. Choosing a run scrolls each side that has words of
// it there and selects them. Done, or Escape, runs the close action.
//
// The document window lays it over its page area while DocumentSession::compare holds a model
// (`forSession`) and fades it in and out; it can as well stand alone, for a test or a window of its
// own. Main thread only.
class CompareView : public QWidget {
    Q_OBJECT

public:
    CompareView(std::shared_ptr<CompareModel> model, std::function<void()> onClose, QWidget* parent = nullptr);
    ~CompareView() override;

    // The view of the session's open comparison, whose Done clears DocumentSession::compare; none
    // while the session holds no comparison.
    static CompareView* forSession(DocumentSession& session, QWidget* parent = nullptr);

    // "Page 4", "Page 4 → 5", "Page – → 3", "Page 2 → –": where a run's words begin on each side.
    static QString pageLabel(const CompareModel::Change& change);
    // "1 change", "2 changes"; "No differences in the text" for none.
    static QString countLine(int count);
    // The title of the window's side.
    static QString originalTitle();

    const std::shared_ptr<CompareModel>& model() const { return model_; }

    // Its parts, for the window and for tests.
    QListView* changeList() const;
    QWidget* emptyState() const { return emptyState_; }
    QLabel* countLabel() const { return countLabel_; }
    QPushButton* doneButton() const { return doneButton_; }
    ComparePDFView* originalSide() const { return originalSide_; }
    ComparePDFView* otherSide() const { return otherSide_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeListPane();
    QWidget* makeSide(const QString& title, ComparePDFView* view);
    // Gives both sides the highlights and the reveal selections of the chosen run.
    void buildPanes();
    // Done: runs the close action.
    void finish();

    std::shared_ptr<CompareModel> model_;
    std::function<void()> onClose_;
    QLabel* countLabel_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QWidget* emptyState_ = nullptr;
    CompareChangeList* list_ = nullptr;
    ComparePDFView* originalSide_ = nullptr;
    ComparePDFView* otherSide_ = nullptr;
};

}  // namespace tolva
