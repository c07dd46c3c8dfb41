#pragma once

#include <map>

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include "session/DocumentSession.h"
#include "session/WorkMode.h"
#include "window/WindowSymbols.h"

class QButtonGroup;

namespace tolva {

// The work mode picker of the toolbar: one segment per mode, in the modes' order, the session's
// mode chosen. Choosing a segment sets the session's mode. The segments show the modes' titles
// while the canvas column is wide enough for them and switch to symbols when it is not (the rule
// is the toolbar's); either way each segment's tooltip and accessible name is the mode's title.
// The picker keeps its own size; the toolbar neither stretches nor squeezes it.
//
// Main thread only.
class ModePicker : public QWidget {
    Q_OBJECT

public:
    explicit ModePicker(DocumentSession& session, QWidget* parent = nullptr);

    static QString title(WorkMode mode);
    static WindowSymbol symbol(WorkMode mode);

    bool showsSymbols() const { return showsSymbols_; }
    void setShowsSymbols(bool symbols);
    QAbstractButton* segment(WorkMode mode) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void modeChanged();
    void relayout();

    QPointer<DocumentSession> session_;
    std::map<WorkMode, QAbstractButton*> segments_;
    QButtonGroup* group_ = nullptr;
    bool showsSymbols_ = false;
};

}  // namespace tolva
