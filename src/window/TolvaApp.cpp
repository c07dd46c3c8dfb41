#include "window/TolvaApp.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

#include "preferences/AppAppearance.h"
#include "preferences/Settings.h"
#include "session/DocumentSession.h"
#include "tools/OCRService.h"
#include "tools/view/StartComparison.h"

namespace tolva {

TolvaApp::TolvaApp(DocumentController::Services services, QObject* parent) : QObject(parent)
{
    if (!services.settings)
        services.settings = &Settings::shared();
    // Before any window: every window takes the look from its first paint on.
    applyAppearance(std::nullopt, *services.settings);
    if (!services.makeWindow) {
        services.makeWindow = [settings = services.settings](std::shared_ptr<PDFFileDocument> file,
                                                             const QString& path) {
            return makeDocumentWindow(std::move(file), path, settings);
        };
    }
    controller_ = std::make_unique<DocumentController>(std::move(services));
    // Logging out with unsaved changes asks as quitting does, while the desktop lets it; Cancel
    // asks the desktop to stay.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!manager.allowsInteraction())
            return;
        const bool mayEnd = controller_->askAboutUnsavedChanges();
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
}

TolvaApp::~TolvaApp() = default;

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

    DocumentWindowParts parts;
    parts.window = window;
    parts.session = &window->session();
    parts.undoManager = &window->undoManager();
    parts.focusSearch = [window] { window->focusSearchField(); };
    parts.hasOCRSheet = true;
    parts.hasCompressSheet = true;
    parts.startComparison = [window](DocumentSession& session) { startComparison(session, window); };
    parts.applyRedactions = [window] { return window->applyRedactions(); };
    return parts;
}

void TolvaApp::start(const QStringList& arguments)
{
    open(arguments);
    // Nothing opened (all refused, or the panel cancelled): no window will ever end the run.
    if (controller_->windows().empty())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TolvaApp::open(const QStringList& arguments)
{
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
        controller_->showOpenPanel();
}

}  // namespace tolva
