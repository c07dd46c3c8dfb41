#pragma once

#include <QPointer>
#include <QWidget>

#include "session/DocumentSession.h"

namespace tolva {

class ToolHint;

// What the edit mode floats at the top of the canvas: the hint of how paragraphs are edited (it
// changes while a paragraph is open) and under it, while the session holds one, the font notice
// in orange: letters that the paragraph's fonts lack, or fonts that were substituted. Neither takes
// clicks; they reach the pages under them.
//
// The window makes one each time the edit mode begins. Main thread only.
class EditHint : public QWidget {
    Q_OBJECT

public:
    static constexpr int spacing = 6;
    static constexpr int noticeMaximumWidth = 520;

    explicit EditHint(DocumentSession& session, QWidget* parent = nullptr);

    static QString idleText();
    static QString editingText();

    ToolHint* toolHint() const { return hint_; }
    // The font notice; hidden while the session holds none.
    QWidget* fontNotice() const { return notice_; }

private:
    void update();

    QPointer<DocumentSession> session_;
    ToolHint* hint_ = nullptr;
    QWidget* notice_ = nullptr;
};

}  // namespace tolva
