#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include "preferences/AppLanguage.h"

#include "session/PDFFileDocument.h"
#include "window/DocumentController.h"
#include "window/DocumentWindow.h"

namespace tolva {

class HelpView;
class RunningInstance;
class Settings;
class SettingsView;
class WelcomeView;

// The application: applies the stored appearance before any window exists, owns the document
// controller (every document window with its menus) and starts with the files it was given, or
// with the welcome window (unless the setting says not to show it: then the open panel). It owns
// its own windows too, each made on first use and shown again after: "welcome", "help" and
// "settings".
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
    // of the files come to the front; with no file, the welcome window or the open panel.
    void open(const QStringList& arguments);

    // Shows one of the application's windows ("welcome", "help", "settings"), in front; false for
    // any other id.
    bool openWindow(const QString& id);
    WelcomeView* welcomeWindow() const;
    HelpView* helpWindow() const;
    SettingsView* settingsWindow() const;

    // How a relaunch starts the new Tolva with the files to open (false: it did not start), and how
    // this one ends; tests put their own. The default starts this program detached and quits.
    using Launcher = std::function<bool(const QStringList& files)>;
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    // The role of the running instance, handed to the new Tolva while it starts.
    void setRunningInstance(RunningInstance* instance) { instance_ = instance; }
    // Starts Tolva anew (in the language just picked) with the documents open now: first the
    // questions about unsaved changes (Cancel stops here), then the new Tolva, which opens the
    // files; only once it started do the windows close and this one end. When it does not start,
    // this Tolva runs on with its windows as they were.
    AppLanguage::RelaunchOutcome relaunch();

    // The document of File ▸ New: one blank page with the media box (0, 0, 612, 792).
    static std::shared_ptr<PDFFileDocument> makeBlankDocument();
    // A document window: the editing canvas over a new session of the document, with its own undo
    // manager, at the default size; the session reads `settings` (none: the shared ones).
    static DocumentWindowParts makeDocumentWindow(std::shared_ptr<PDFFileDocument> file, const QString& path,
                                                  Settings* settings = nullptr);

private:
    void showWelcomeOrOpenPanel();

    std::unique_ptr<DocumentController> controller_;
    Settings* settingsStore_ = nullptr;
    QPointer<WelcomeView> welcome_;
    QPointer<HelpView> help_;
    QPointer<SettingsView> settings_;
    Launcher launcher_;
    std::function<void()> quit_;
    RunningInstance* instance_ = nullptr;
};

}  // namespace tolva
