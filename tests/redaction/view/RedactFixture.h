#pragma once

// A canvas in redact mode with the redaction bar floating over it, as the window shows it; the
// save panel of the redacted copy answered by the test.

#include <QStringList>

#include "canvas/CanvasFixture.h"
#include "canvas/FloatingPlacement.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/RedactBar.h"

namespace tolva::test {

struct RedactFixture : CanvasFixture {
    explicit RedactFixture(std::shared_ptr<PDFDocument> pdf, QSize size = {900, 700}) : CanvasFixture(std::move(pdf))
    {
        show(size);
        session().setMode(WorkMode::redact);
        bar = new RedactBar(
            session(),
            [this](QWidget*, const QString& suggested) {
                suggestedPaths << suggested;
                return savePath;
            },
            view->viewport());
        new FloatingPlacement(bar, view->viewport(), FloatingPlacement::Edge::top, 10);
        bar->show();
        settle();
    }

    RedactionModel& model() { return session().controller<RedactionModel>(); }

    RedactBar* bar = nullptr;  // the viewport's child
    QString savePath;          // the save panel's answer; empty: cancelled
    QStringList suggestedPaths;
};

}  // namespace tolva::test
