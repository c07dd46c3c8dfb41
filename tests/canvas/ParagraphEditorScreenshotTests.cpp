// Pictures of a paragraph of a report page opened for editing at 100 % and 200 %, before and with
// the editor, kept as artifacts of the test run (TOLVA_SCREENSHOT_DIR, else the working folder) to
// judge by eye that the editor lies exactly over the paragraph. Under xvfb-run they are real
// screenshots of the X server's screen. The placement is also measured: the editor's first letter
// stands where the page drew it.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>

#include "canvas/CanvasFixture.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "pdf/PDFPage.h"
#include "pdf/view/ViewTesting.h"
#include "support/EditFixtures.h"

namespace tolva {
namespace {

class ParagraphEditorScreenshot : public testing::TestWithParam<int> {};

QImage shotOf(TolvaPDFView& view)
{
    QCoreApplication::processEvents();
    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    QImage shot = onXServer ? view.screen()->grabWindow(view.winId()).toImage() : view.grab().toImage();
    return shot.convertToFormat(QImage::Format_RGB32);
}

void save(const QImage& shot, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVA_SCREENSHOT_DIR", QDir::currentPath());
    QDir().mkpath(folder);
    const bool onXServer = QGuiApplication::platformName() == QLatin1String("xcb");
    EXPECT_TRUE(shot.save(QDir(folder).filePath(name + (onXServer ? QStringLiteral("-xvfb.png") : QStringLiteral(".png")))));
}

TEST_P(ParagraphEditorScreenshot, TheEditorLiesOverTheParagraph)
{
    const int percent = GetParam();
    const double scale = percent / 100.0;
    test::CanvasFixture f(test::openDocument(test::typicalPage()));
    TolvaPDFView& view = f.show({980, 760});
    DocumentSession& session = f.session();
    session.setMode(WorkMode::edit);
    view.setScaleFactor(scale);
    const auto page = view.document()->page(0);

    auto& controller = session.controller<TextEditController>();
    const auto blocks = controller.blocks(page);
    ASSERT_GE(blocks.size(), 3u);
    const TextBlock& paragraph = blocks[2];
    // The paragraph and what is around it, in view.
    view.goToRect(paragraph.frame.insetBy(-40, -60), page);
    ASSERT_TRUE(test::waitUntilSharp(view));
    const QImage before = shotOf(view);

    const Point inside{paragraph.frame.midX(), paragraph.frame.midY()};
    ASSERT_TRUE(view.paragraphEditing().beginParagraphEdit(page, inside));
    ParagraphTextView* editor = view.paragraphEditing().editorView();
    ASSERT_TRUE(editor);
    editor->moveCursor(QTextCursor::Start);
    f.settle();
    const QImage with = shotOf(view);

    // Both pictures cut to the paragraph and its surroundings, side by side.
    const double ratio = with.width() / double(view.width());
    const QRect area = QRect(view.viewport()->mapTo(&view, editor->mapTo(view.viewport(), QPoint(0, 0))),
                             editor->size())
                           .adjusted(-30, -30, 30, 30);
    const QRect cut(QPointF(QPointF(area.topLeft()) * ratio).toPoint(), area.size() * ratio);
    QImage pair(cut.width(), cut.height() * 2 + 4, QImage::Format_RGB32);
    pair.fill(Qt::black);
    {
        QPainter painter(&pair);
        painter.drawImage(0, 0, before.copy(cut));
        painter.drawImage(0, cut.height() + 4, with.copy(cut));
    }
    save(with, QStringLiteral("paragraph-editor-%1").arg(percent));
    save(pair, QStringLiteral("paragraph-editor-%1-before-after").arg(percent));

    // The first letter of the editor stands where the page drew the paragraph's first letter: its
    // left edge and baseline, in the viewport, within a point.
    const TextObject& first = paragraph.lines.front().objects.front();
    const QPointF pageOrigin = view.convertPointFromPage(first.origin(), *page);
    const QTextBlock block = editor->document()->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    const QPointF layoutOrigin = block.layout()->position();
    const QPointF baselineInEditor(layoutOrigin.x() + line.x(), layoutOrigin.y() + line.y() + line.ascent());
    const QPointF editorOrigin =
        editor->viewport()->mapTo(view.viewport(), baselineInEditor.toPoint()) + QPointF(baselineInEditor - baselineInEditor.toPoint());
    EXPECT_NEAR(editorOrigin.x(), pageOrigin.x(), scale * 1.0 + 0.5);
    EXPECT_NEAR(editorOrigin.y(), pageOrigin.y(), scale * 1.0 + 0.5);

    // A word typed into the first line: the lines break anew as the page will break them.
    editor->moveCursor(QTextCursor::Start);
    editor->moveCursor(QTextCursor::NextWord);
    editor->insertPlainText(QStringLiteral("considerably "));
    f.settle();
    const QImage typed = shotOf(view);
    save(typed.copy(QRect(cut.topLeft(), QSize(cut.width(), cut.height() + int(40 * scale * ratio)))),
         QStringLiteral("paragraph-editor-%1-typed").arg(percent));
}

INSTANTIATE_TEST_SUITE_P(Canvas, ParagraphEditorScreenshot, testing::Values(100, 200),
                         [](const testing::TestParamInfo<int>& info) { return "At" + std::to_string(info.param); });

}  // namespace
}  // namespace tolva
