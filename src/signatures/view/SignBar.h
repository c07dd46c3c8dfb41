#pragma once

#include <map>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "canvas/ToolHint.h"
#include "signatures/view/SignatureCaptureSheet.h"
#include "session/Placement.h"

class QAbstractButton;
class QMenu;
class QToolButton;

namespace tolva {

class BarHint;
class DocumentSession;
class GlassCapsule;
class SignatureStore;

// The floating bar of Fill & Sign: it arms what the next click on a page places, a stored signature
// from its Sign menu, or text, today's date, a check mark or a cross from its four tool buttons; it
// makes new signatures (the capture sheet) and deletes stored ones; under it a hint says what a
// click will do. Arming goes through the session; the click itself is the canvas's. While nothing is
// armed, a click on a form field fills it.
//
// The hint lies under the bar as the bar's sibling (in the bar's parent), so that clicks on it reach
// the canvas below. The window makes one bar each time sign mode begins and drops it when the mode
// ends. Main thread only.
class SignBar : public QWidget {
    Q_OBJECT

public:
    // The hint goes this far below the bar's bottom edge (its own bottom edge, as it is laid over
    // the bar's).
    static constexpr int hintOffset = 30;

    SignBar(DocumentSession& session, SignatureStore& store, QWidget* parent = nullptr);
    ~SignBar() override;

    // What a click will do with the armed placement.
    static QString hint(const std::optional<Placement>& armed);

    // The Sign button (a click arms the newest signature or opens the capture sheet; its arrow opens
    // the menu), the menu rebuilt from the store, and the tool buttons.
    QToolButton* signButton() const { return signButton_; }
    QMenu* signatureMenu();
    QAbstractButton* toolButton(Placement::Kind kind) const;
    ToolHint* toolHint() const;

    // The capture sheet, shown over the window while this is true.
    bool showsCapture() const { return sheet_ != nullptr; }
    void setShowsCapture(bool shows);
    SignatureCaptureSheet* captureSheet() const { return sheet_; }
    // A signature saved in the sheet is armed at once.
    void didSave(const Signature& signature);

private:
    void signClicked();
    void placementChanged();
    void rebuildMenu();

    QPointer<DocumentSession> session_;
    SignatureStore& store_;
    GlassCapsule* capsule_ = nullptr;
    QToolButton* signButton_ = nullptr;
    QMenu* menu_ = nullptr;
    std::map<Placement::Kind, QAbstractButton*> toolButtons_;
    BarHint* hint_ = nullptr;  // a child
    QPointer<SignatureCaptureSheet> sheet_;
};

}  // namespace tolva
