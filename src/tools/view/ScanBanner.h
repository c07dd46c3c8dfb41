#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace tolva {

class DocumentSession;

// The capsule over the pages that tells that the document is a scan: "Recognize Text" opens the
// Recognize Text sheet (the session's `showsOCR`); the cross dismisses the banner by clearing the
// session's scan state, which changes nothing in the document and is stored nowhere, so the next
// scan check that finds a scan shows it again. The window shows it in the read mode while the
// session says the document is a scan. Main thread only.
class ScanBanner : public QWidget {
    Q_OBJECT

public:
    explicit ScanBanner(DocumentSession& session, QWidget* parent = nullptr);

    QLabel* textLabel() const { return text_; }
    QPushButton* recognizeButton() const { return recognize_; }
    QAbstractButton* dismissButton() const { return dismiss_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<DocumentSession> session_;
    QLabel* text_ = nullptr;
    QPushButton* recognize_ = nullptr;
    QAbstractButton* dismiss_ = nullptr;
};

}  // namespace tolva
