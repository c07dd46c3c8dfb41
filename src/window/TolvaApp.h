#pragma once

#include <memory>

#include <QObject>
#include <QSize>
#include <QStringList>

#include "session/PDFFileDocument.h"
#include "window/DocumentController.h"
#include "window/DocumentWindow.h"

namespace tolva {

class Settings;

// The application: applies the stored appearance before any window exists, owns the document
// controller (every document window with its menus) and starts with the files it was given.
//
// Main thread only; needs a QApplication.
class TolvaApp : public QObject {
    Q_OBJECT

public:
    // The size a document window opens at, and the least it may be made.
    static constexpr QSize defaultWindowSize = DocumentWindow::defaultSize;
    static constexpr QSize minimumWindowSize = DocumentWindow::minimumContentSize;

    // `services` as for the controller; members left empty take the application's own (windows
    // with the editing canvas, the open probe, the standard dialogs, the shared settings).
    explicit TolvaApp(DocumentController::Services services = {}, QObject* parent = nullptr);
    ~TolvaApp() override;

    DocumentController& controller() { return *controller_; }

    // Opens the files of the command line (or of the desktop file: paths or file: addresses) in
    // their windows; "--new" makes a new document, "--" ends the options. With neither, the open
    // panel: with nothing chosen there is nothing to show, and the application ends.
    void start(const QStringList& arguments);
    // The same for a running application (a later start handed its arguments over): the windows
    // of the files come to the front; with no file, the open panel.
    void open(const QStringList& arguments);

    // The document of File ▸ New: one blank page with the media box (0, 0, 612, 792).
    static std::shared_ptr<PDFFileDocument> makeBlankDocument();
    // A document window: the editing canvas over a new session of the document, with its own undo
    // manager, at the default size; the session reads `settings` (none: the shared ones).
    static DocumentWindowParts makeDocumentWindow(std::shared_ptr<PDFFileDocument> file, const QString& path,
                                                  Settings* settings = nullptr);

private:
    std::unique_ptr<DocumentController> controller_;
};

}  // namespace tolva
