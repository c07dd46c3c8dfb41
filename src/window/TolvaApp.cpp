/*
 * Joins the command line, the document controller and the application's own windows. The
 * constructor fills the gaps in the services and moves them into the controller, whose callbacks
 * lead back here to build a document window or show one by id. Arguments go through open(), which
 * ends in the controller or in openWindow(); start() adds the decision to quit when nothing came
 * of them. Opening a file can finish after the call returns, so start() and the welcome window
 * both wait for the controller's openingEnded signal.
 */
#include "window/TolvaApp.h"

#include <memory>

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "preferences/AppAppearance.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "tools/OCRService.h"
#include "tools/view/StartComparison.h"
#include "window/HelpView.h"
#include "window/Inspector.h"
#include "window/RecentDocuments.h"
#include "window/RunningInstance.h"
#include "window/SettingsView.h"
#include "window/WelcomeView.h"
#include "window/sidebar/PageCommands.h"

namespace tolva {

TolvaApp::TolvaApp(DocumentController::Services services, QObject* parent) : QObject(parent)
{
    // Settled before anything else, because the appearance, the window factory and settingsStore_
    // below all take this pointer and count on it not being null.
    if (!services.settings)
        services.settings = &Settings::shared();
    // Before any window: every window takes the look from its first paint on.
    applyAppearance(std::nullopt, *services.settings);
    if (!services.makeWindow) {
        // The settings pointer is captured by value, since `services` itself is moved into the
        // controller further down.
        services.makeWindow = [settings = services.settings](std::shared_ptr<PDFFileDocument> file,
                                                             const QString& path) {
            return makeDocumentWindow(std::move(file), path, settings);
        };
    }
    if (!services.openWindow) {
        services.openWindow = [this](const QString& id) { openWindow(id); };
        // Set only together with openWindow, so a caller that brings its own openWindow also keeps
        // its own hasWindow. The ids must match the branches of openWindow() below; a new window
        // needs both.
        services.hasWindow = [](const QString& id) {
            return id == QLatin1String("welcome") || id == QLatin1String("help") || id == QLatin1String("settings");
        };
    }
    settingsStore_ = services.settings;
    controller_ = std::make_unique<DocumentController>(std::move(services));
    launcher_ = [](const QStringList& files) {
        QStringList arguments;
        // The new process reads these in open(), where "--" ends the options: a file named
        // "-draft.pdf" is then opened instead of skipped. Without files no argument is passed, and
        // the new process starts as from an empty command line.
        if (!files.isEmpty())
            arguments << QStringLiteral("--") << files;
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    };
    // Queued, so that relaunch() returns to its caller before the application ends.
    quit_ = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    // Logging out with unsaved changes asks as quitting does, while the desktop lets it; Cancel
    // asks the desktop to stay.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction())
            return;
        // Dialogs may be shown only between a granted allowsInteraction() and release(), which
        // hands the turn back to the session manager; the answer is therefore kept and acted on
        // afterwards.
        const bool mayEnd = controller_->askAboutUnsavedChanges();
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
}

TolvaApp::~TolvaApp()
{
    // The application's own windows go before the controller whose documents they open.
    delete welcome_;
    // These are QPointers: a window that was closed and deleted earlier reads as null, and
    // deleting null does nothing.
    delete help_;
    delete settings_;
}

std::shared_ptr<PDFFileDocument> TolvaApp::makeBlankDocument()
{
    return std::make_shared<PDFFileDocument>();
}

DocumentWindowParts TolvaApp::makeDocumentWindow(std::shared_ptr<PDFFileDocument> file, const QString& path,
                                                 Settings* settings)
{
    SessionServices services;
    services.settings = settings;
    services.scannedPages = [](const PDFDocument& document, int limit) {
        return OCRService::scannedPages(document, limit);
    };
    // The window owns its session and its undo manager, for exactly its own life.
    auto* window = new DocumentWindow(std::make_unique<DocumentSession>(std::move(file), services), path);
    // The inspector needs the session, which the window owns, so it can only be made after the
    // window. It takes its settings from the session, not from `settings`, which may be null here.
    window->setInspector(new Inspector(window->session(), window->session().settings()));

    DocumentWindowParts parts;
    parts.window = window;
    parts.session = &window->session();
    parts.undoManager = &window->undoManager();
    // This and the callbacks below hold the bare window pointer, so they must not be called once
    // the window is gone.
    parts.focusSearch = [window] { window->focusSearchField(); };
    parts.hasOCRSheet = true;
    parts.hasCompressSheet = true;
    parts.startComparison = [window](DocumentSession& session) { startComparison(session, window); };
    parts.applyRedactions = [window] { return window->applyRedactions(); };
    parts.hasInspector = true;
    parts.hasAskPanel = true;
    parts.toggleSidebar = [window] {
        window->setColumnVisibility(window->isSidebarShown() ? DocumentWindow::ColumnVisibility::detailOnly
                                                             : DocumentWindow::ColumnVisibility::all);
    };
    parts.isSidebarShown = [window] { return window->isSidebarShown(); };
    parts.pageCommands = [](QMenu& menu, DocumentSession& session, int pageIndex) {
        PageCommands(session, {pageIndex}).addTo(menu, menu.parentWidget());
    };
    return parts;
}

void TolvaApp::start(const QStringList& arguments)
{
    open(arguments);
    // Nothing opened (all refused, or the panel cancelled): no window will ever end the run. Files
    // still being checked decide once the last of them is through.
    const auto quitUnlessOpened = [this] {
        // The welcome window must be visible to count, because a closed one is deleted only later
        // and its pointer can still be set. The quit is queued because quit() has no effect before
        // the event loop runs.
        if (controller_->windows().empty() && !(welcome_ && welcome_->isVisible()))
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    if (!controller_->isOpening()) {
        quitUnlessOpened();
        return;
    }
    // The slot has to disconnect itself, but its connection exists only once connect() has
    // returned; the shared pointer lets the lambda read it later.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(controller_.get(), &DocumentController::openingEnded, this, [this, waiting, quitUnlessOpened] {
        // With two files being checked, the end of the first finds isOpening() still true and
        // leaves the decision to the second.
        if (controller_->isOpening())
            return;
        // The decision belongs to the start alone: left connected, a file refused later in the run
        // could end the application.
        disconnect(*waiting);
        quitUnlessOpened();
    });
}

void TolvaApp::open(const QStringList& arguments)
{
    // For example, "--new -x -- -a.pdf" makes a new document, drops "-x" and opens "-a.pdf". Only
    // the first "--" ends the options; a second one is taken as a file name. A new document and
    // files may come together, and the welcome window or panel appears only when there is neither.
    QStringList files;
    bool newDocument = false;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String("--new")) {
            newDocument = true;
        } else if (options && argument.startsWith(QLatin1Char('-'))) {
            // Options of later versions (or Qt's own, which it has taken already) open nothing.
        } else if (argument.startsWith(QLatin1String("file:"))) {
            // A file manager may hand over addresses instead of paths.
            files.append(QUrl(argument).toLocalFile());
        } else {
            files.append(argument);
        }
    }
    if (newDocument)
        controller_->newDocument();
    if (!files.isEmpty())
        controller_->openFiles(files);
    else if (!newDocument)
        showWelcomeOrOpenPanel();
}

void TolvaApp::showWelcomeOrOpenPanel()
{
    if (settingsStore_->showWelcomeAtLaunch())
        openWindow(QStringLiteral("welcome"));
    else
        controller_->showOpenPanel();
}

// Null until the window is first opened and again once it has been closed and deleted; the same
// holds for the two getters below.
WelcomeView* TolvaApp::welcomeWindow() const
{
    return welcome_;
}

HelpView* TolvaApp::helpWindow() const
{
    return help_;
}

SettingsView* TolvaApp::settingsWindow() const
{
    return settings_;
}

// Each branch builds its window only while its pointer is null. WA_DeleteOnClose and the QPointer
// work together: closing deletes the window and clears the pointer, so a later call builds a fresh
// one. The callbacks given to the windows capture `this`, which the destructor respects by
// deleting them first.
bool TolvaApp::openWindow(const QString& id)
{
    QWidget* window = nullptr;
    if (id == QLatin1String("welcome")) {
        if (!welcome_) {
            WelcomeView::Services services;
            services.settings = settingsStore_;
            services.recentDocuments = [this] { return controller_->recentDocuments().paths(); };
            services.askOpenPaths = [this](QWidget* parent) {
                return controller_->services().askOpenPaths(
                    parent, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
            };
            services.open = [this](const QString& path, QWidget* parent) {
                controller_->open(path, parent);
                // The opening may already be complete when open() returns, and then there is
                // nothing to wait for.
                if (controller_->windowForFile(path))
                    return true;
                // A file being checked keeps the welcome window until its own window shows: one
                // that can't be opened leaves the user where they were.
                if (controller_->openingWindow(path)) {
                    // The signal's path is compared with this form, so the path as picked would
                    // not do. Ends of other files pass by and leave the connection in place.
                    const QString canonical = DocumentController::canonicalPath(path);
                    auto waiting = std::make_shared<QMetaObject::Connection>();
                    *waiting = connect(controller_.get(), &DocumentController::openingEnded, this,
                                       [this, waiting, canonical](const QString& ended, QMainWindow* window) {
                                           if (ended != canonical)
                                               return;
                                           disconnect(*waiting);
                                           // Both are checked: `window` is null when the opening
                                           // gave none, and the user may have closed the welcome
                                           // window in the meantime.
                                           if (window && welcome_)
                                               welcome_->close();
                                       });
                }
                return false;
            };
            services.newBlankDocument = [this] { controller_->newDocument(); };
            welcome_ = new WelcomeView(std::move(services));
            welcome_->setAttribute(Qt::WA_DeleteOnClose);
        }
        window = welcome_;
    } else if (id == QLatin1String("help")) {
        if (!help_) {
            help_ = new HelpView;
            help_->setAttribute(Qt::WA_DeleteOnClose);
        }
        window = help_;
    } else if (id == QLatin1String("settings")) {
        if (!settings_) {
            SettingsView::Services services;
            services.settings = settingsStore_;
            services.relaunch = [this] { relaunch(); };
            settings_ = new SettingsView(std::move(services));
            settings_->setAttribute(Qt::WA_DeleteOnClose);
        }
        window = settings_;
    }
    if (!window)
        return false;
    // Shown first, since raising and activating take effect on a visible window; for one already
    // open, show() changes nothing and the other two bring it forward.
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

// Only fills in the steps; AppLanguage::relaunch() runs them and reports the outcome.
AppLanguage::RelaunchOutcome TolvaApp::relaunch()
{
    AppLanguage::RelaunchSteps steps;
    steps.settleWindows = [this] { return controller_->askAboutUnsavedChanges(); };
    steps.startNewInstance = [this] {
        // The files as they are now: a new document saved in answer to the question has its file.
        QStringList files;
        // A window without a file gives an empty path and is left out, so the new process is never
        // handed an empty argument.
        for (QMainWindow* window : controller_->windows())
            if (const QString path = controller_->filePath(window); !path.isEmpty())
                files.append(path);
        // The new Tolva must not hand its files back to this one.
        const bool wasListening = instance_ && instance_->isListening();
        // Stopped before the launch, as the new process may look for a running instance as soon as
        // it runs. If the launch fails, listening resumes, but only where it was on before.
        if (wasListening)
            instance_->stopListening();
        // An empty launcher counts as a failed start.
        const bool started = launcher_ && launcher_(files);
        if (!started && wasListening)
            instance_->listen();
        return started;
    };
    steps.closeWindowsAndQuit = [this] {
        // The questions were answered in settleWindows, before the new process started. With an
        // empty quit_ the windows close and the application is not told to end.
        controller_->closeAllAnswered();
        if (quit_)
            quit_();
    };
    return AppLanguage::relaunch(steps);
}

}  // namespace tolva
