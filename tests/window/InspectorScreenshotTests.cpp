// Pictures of the inspector column as a person sees it beside the pages: a highlight selected in its
// editor, the document's facts, and the Ask panel empty, unavailable and in a conversation that a
// model server on this computer answered (the tests' fake one) with page citations; in the light
// and the dark look. Kept as artifacts of the run (TOLVA_SCREENSHOT_DIR, else the working folder),
// not compared pixel for pixel; a few things a person would notice are checked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "assistant/DocumentAssistant.h"
#include "assistant/FakeModelServer.h"
#include "assistant/LocalModelClient.h"
#include "assistant/view/AssistantPanel.h"
#include "assistant/view/MessageBubble.h"
#include "canvas/TolvaPDFView.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/view/ViewTesting.h"
#include "preferences/AppAppearance.h"
#include "support/EventLoop.h"
#include "window/AnnotationInspector.h"
#include "window/DocumentInfo.h"
#include "window/Inspector.h"
#include "window/WindowFixture.h"

namespace tolva {
namespace {

using test::waitFor;

enum class Scene { annotation, documentInfo, askEmpty, askUnavailable, askConversation };

struct Shot {
    Scene scene;
    bool dark;
};

const char* sceneName(Scene scene)
{
    switch (scene) {
    case Scene::annotation:
        return "annotation";
    case Scene::documentInfo:
        return "info";
    case Scene::askEmpty:
        return "ask-empty";
    case Scene::askUnavailable:
        return "ask-unavailable";
    case Scene::askConversation:
        return "ask-conversation";
    }
    return "";
}

// The answer the fake server streams: a sentence with citations, a list, emphasis and a bare
// reference that is dropped.
const QStringList answerPieces = {
    "The walk starts at the **car park** by the old mill [p. 1] and takes about ",
    "three hours [2].\n\nBring:\n- sturdy shoes, the path is *rocky* after the bridge [p. 2]\n",
    "- water and a map [p. 1]\n\nThe table lists the distances between the stops [pp. 2-3].",
};

class InspectorScreenshot : public testing::TestWithParam<Shot> {};

TEST_P(InspectorScreenshot, BesideThePages)
{
    const Shot shot = GetParam();
    test::widgetApplication();
    QApplication::setPalette(shot.dark ? darkPalette() : lightPalette());
    test::WindowFixture f(
        test::openDocument(test::readFile(std::string(TOLVA_TEST_DATA_DIR) + "/office/field-guide.pdf")));
    f.settings->setText(Settings::defaultZoomKey, QStringLiteral("fitWidth"));

    // Ask's model: a server on this computer, or a port where none listens.
    ModelServerSettings serverSettings;
    LocalModelClient client([&serverSettings] { return serverSettings; });
    auto* server = test::FakeModelServer::llamaServer(8192, &client);
    std::vector<QByteArray> events;
    for (const QString& piece : answerPieces)
        events.push_back(test::openAIEvent(piece.toUtf8()));
    events.push_back(test::openAIFinish());
    server->on("POST", "/v1/chat/completions", test::FakeModelServer::Response{200, "text/event-stream", {}, events});
    server->pauseMs = 5;
    serverSettings.address = server->address();
    if (shot.scene == Scene::askUnavailable)
        server->close();
    client.refreshAvailability();
    std::unique_ptr<DocumentAssistant> assistant;

    // The highlight is on the page before the window first draws it: put there behind the session's
    // back, it would not make the page view draw again.
    std::shared_ptr<PDFAnnotation> highlight;
    if (shot.scene == Scene::annotation) {
        // Over the heading "Before you set out".
        highlight = PDFAnnotation::create(Rect(55, 676, 130, 18), PDFAnnotation::highlightType);
        highlight->setQuadrilateralPoints({{0, 18}, {130, 18}, {0, 0}, {130, 0}});
        highlight->setColor(QColor::fromRgbF(1, 0.85f, 0.2f, 0.45f));
        highlight->setUserName(QStringLiteral("Ada"));
        highlight->setModificationDate(QDateTime(QDate(2024, 5, 1), QTime(9, 30)));
        highlight->setContents(QStringLiteral("Check the distance with the map before the walk."));
        f.file->pdf()->page(0)->addAnnotation(highlight);
    }
    DocumentWindow& window = f.window();
    DocumentSession& session = window.session();
    auto* inspector = new Inspector(session, *f.settings, [&](DocumentSession& s, QWidget* parent) {
        assistant = std::make_unique<DocumentAssistant>(s, client);
        return new AssistantPanel(s, *assistant, parent);
    });
    window.setInspector(inspector);
    session.setShowsInspector(true);
    window.resize(1180, 860);
    window.show();
    window.setWindowTitle(QStringLiteral("field-guide.pdf"));
    f.settle();

    if (highlight)
        session.setSelectedAnnotation(highlight);
    if (shot.scene == Scene::askEmpty || shot.scene == Scene::askUnavailable || shot.scene == Scene::askConversation)
        session.setInspectorTab(InspectorTab::ask);
    TolvaPDFView& view = *window.canvas();
    ASSERT_TRUE(test::waitUntilSharp(view));

    auto* panel = qobject_cast<AssistantPanel*>(inspector->askPanel());
    if (panel) {
        const auto expected = shot.scene == Scene::askUnavailable ? AssistantPanel::Content::unavailable
                                                                  : AssistantPanel::Content::empty;
        ASSERT_TRUE(waitFor([&] { return !client.isChecking() && panel->content() == expected; }, 15000));
    }
    if (shot.scene == Scene::askConversation) {
        panel->setQuestion(QStringLiteral("Where does the walk start, and what should I bring?"));
        panel->send();
        ASSERT_TRUE(waitFor([&] { return !assistant->isBusy(); }, 15000));
        ASSERT_EQ(panel->bubbles().size(), 2u);
        EXPECT_EQ(panel->bubbles()[1]->chipPages(), (std::vector<qint64>{1, 2}));
    }
    waitFor([] { return false; }, 400);

    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage picture = onXServer ? window.screen()->grabWindow(window.winId()).toImage() : window.grab().toImage();
    picture = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const QString name = QStringLiteral("inspector-%1-%2%3.png")
                             .arg(QString::fromLatin1(sceneName(shot.scene)),
                                  shot.dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  onXServer ? QStringLiteral("-xvfb") : QString());
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));
    // The column alone, twice as large, to judge its text by.
    const double ratio = picture.width() / double(window.width());
    const QRect column(inspector->mapTo(&window, QPoint(0, 0)), inspector->size());
    const QRect inShot(QPointF(QPointF(column.topLeft()) * ratio).toPoint(), column.size() * ratio);
    picture.copy(inShot)
        .scaled(inShot.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(QDir(folder).filePath(
            QString(name).replace(QStringLiteral("inspector-"), QStringLiteral("inspector-column-"))));

    // The column is in the window's look and as wide as the window first gives it.
    EXPECT_TRUE(window.isInspectorShown());
    EXPECT_EQ(inspector->width(), DocumentWindow::inspectorIdealWidth);
    const QColor behind = QColor(
        picture.pixel((QPointF(inspector->mapTo(&window, QPoint(2, inspector->height() - 3))) * ratio).toPoint()));
    EXPECT_EQ(behind.lightness() < 128, shot.dark);
    switch (shot.scene) {
    case Scene::annotation:
        ASSERT_NE(inspector->annotationInspector(), nullptr);
        EXPECT_EQ(inspector->annotationInspector()->editor()->toPlainText(), highlight->contents());
        break;
    case Scene::documentInfo:
        ASSERT_NE(inspector->documentInfo(), nullptr);
        break;
    case Scene::askUnavailable:
        EXPECT_FALSE(panel->unavailableText()->text().isEmpty());
        break;
    default:
        break;
    }
}

std::vector<Shot> everyShot()
{
    std::vector<Shot> shots;
    for (bool dark : {false, true})
        for (Scene scene :
             {Scene::annotation, Scene::documentInfo, Scene::askEmpty, Scene::askUnavailable, Scene::askConversation})
            shots.push_back({scene, dark});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(
    Look, InspectorScreenshot, testing::ValuesIn(everyShot()), [](const testing::TestParamInfo<Shot>& info) {
        QString name = QString::fromLatin1(sceneName(info.param.scene));
        QString camel;
        bool upper = true;
        for (QChar c : name) {
            if (c == u'-') {
                upper = true;
                continue;
            }
            camel += upper ? c.toUpper() : c;
            upper = false;
        }
        return (camel + (info.param.dark ? QStringLiteral("Dark") : QStringLiteral("Light"))).toStdString();
    });

}  // namespace
}  // namespace tolva
