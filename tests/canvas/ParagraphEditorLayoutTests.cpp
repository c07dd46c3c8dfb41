// The paragraph editor shows the lines the page will show: opened over a justified paragraph of
// several lines it breaks where the page breaks, starts each line where the page starts it and is no
// wider than the column; after typing, its lines are the lines the commit writes.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "canvas/CanvasFixture.h"
#include "canvas/EditorTextLayout.h"
#include "canvas/ParagraphEditing.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "engine/TextBlockAnalyzer.h"
#include "pdf/PDFPage.h"
#include "support/EditFixtures.h"

namespace tolva {
namespace {

// A line as shown: its words, and where its first word starts and its baseline lies (page space).
struct ShownLine {
    QStringList words;
    double start = 0;
    double baseline = 0;
};

// Splits at spaces, tabs and U+2028, the separator Qt uses for a line break within a block. Empty
// parts are skipped, so a space left at the end of a wrapped line makes no difference. No-break
// spaces are not in the set and keep their words together.
QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[ \\t\\x{2028}]+")), Qt::SkipEmptyParts);
}

// Shows the first page in edit mode at the given scale. The scale is set before an editor is
// opened, since the editor's lines are measured at it and converted back to page space.
struct LayoutCanvas : test::CanvasFixture {
    explicit LayoutCanvas(double scale) : CanvasFixture(test::openDocument(test::typicalPage()))
    {
        show({980, 900});
        session().setMode(WorkMode::edit);
        view->setScaleFactor(scale);
        page = session().pdf().page(0);
        view->goToPage(page);
        settle();
    }

    TextEditController& controller() { return session().controller<TextEditController>(); }
    ParagraphTextView* editor() { return view->paragraphEditing().editorView(); }
    // The third paragraph of the page as it is now, or the last of several lines (nothing under it
    // that a grown paragraph would meet).
    TextBlock paragraph(bool last = false)
    {
        // The list is asked for on each call, so after a commit this describes the rewritten page.
        // With fewer than three paragraphs the result is an empty block.
        const auto& blocks = controller().blocks(page);
        if (!last)
            return blocks.size() >= 3 ? blocks[2] : TextBlock{};
        // Looks for the smallest bottom edge among paragraphs of at least four lines. While
        // nothing has been found, lowest has no lines, and the first candidate is taken.
        TextBlock lowest;
        for (const TextBlock& block : blocks) {
            if (block.lines.size() >= 4 && (lowest.lines.empty() || block.frame.minY() < lowest.frame.minY()))
                lowest = block;
        }
        return lowest;
    }
    // Turns a point in the editor's viewport into page space, by way of the view's viewport. The
    // editor has to be a descendant of that viewport, as mapTo() requires.
    Point pageAt(const ParagraphTextView& e, QPointF content)
    {
        const QPointF inViewport = QPointF(e.viewport()->mapTo(view->viewport(), QPoint(0, 0))) + content;
        return view->convertPointToPage(inViewport, *page);
    }
    // The editor's lines, block by block.
    std::vector<ShownLine> editorLines()
    {
        std::vector<ShownLine> out;
        const ParagraphTextView& e = *editor();
        for (QTextBlock block = e.document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout& layout = *block.layout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                const QString text = block.text().mid(line.textStart(), line.textLength());
                ShownLine shown;
                shown.words = wordsOf(text);
                // A line's start is that of its first visible character, so leading spaces are
                // passed over before x is measured.
                qsizetype skipped = 0;
                while (skipped < text.size() && text[skipped].isSpace())
                    ++skipped;
                const int first = line.textStart() + int(skipped);
                // The line's y is its top edge, and adding the ascent gives the baseline. Both are
                // relative to the layout, whose position places the block in the document.
                const QPointF origin = layout.position() + QPointF(line.cursorToX(first), line.y() + line.ascent());
                const Point at = pageAt(e, origin);
                shown.start = at.x;
                shown.baseline = at.y;
                out.push_back(shown);
            }
        }
        return out;
    }
    // Reads the same three values from the page's analysis: the start is the horizontal offset in
    // the matrix of the line's first object. Each line must have at least one object.
    static std::vector<ShownLine> pageLines(const TextBlock& block)
    {
        std::vector<ShownLine> out;
        for (const TextLine& line : block.lines)
            out.push_back({wordsOf(QString::fromStdString(TextBlockAnalyzer::lineText(line))),
                           line.objects.front().matrix.e, line.baseline});
        return out;
    }

    std::shared_ptr<PDFPage> page;
};

// Stops at different line counts, because the loop indexes both lists by the page's size.
// Positions may differ by half a point; words must match exactly.
void expectSameLines(const std::vector<ShownLine>& editor, const std::vector<ShownLine>& page)
{
    ASSERT_EQ(editor.size(), page.size());
    for (size_t i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor[i].words.join(QLatin1Char(' ')).toStdString(), page[i].words.join(QLatin1Char(' ')).toStdString());
        EXPECT_NEAR(editor[i].start, page[i].start, 0.5);
        EXPECT_NEAR(editor[i].baseline, page[i].baseline, 0.5);
    }
}

TEST(ParagraphEditorLayout, TheEditorBreaksAndStartsLinesAsThePageDoesBeforeAndAfterTyping)
{
    const struct {
        const char* name;
        double scale;
        int cursorMoves;  // words from the start where the text is typed; -1 at the end
        const char* typed;
        // Set for the added line break, which makes the paragraph longer: the lowest one has
        // nothing below that it could run into.
        bool lastParagraph = false;
    } cases[] = {
        {"a word in the first line at 100 %", 1.0, 2, "considerably "},
        {"a word in the first line at 200 %", 2.0, 2, "considerably "},
        {"a sentence at the end at 150 %", 1.5, -1, " And a sentence more to carry over."},
        {"a line break in the second line", 1.0, 16, "\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCanvas f(c.scale);
        const TextBlock paragraph = f.paragraph(c.lastParagraph);
        ASSERT_GE(paragraph.lines.size(), 4u);
        // Also used after the commit to find the paragraph again, so it has to lie inside both the
        // old and the new frame.
        const Point inside{paragraph.frame.midX(), paragraph.frame.midY()};
        f.view->goToRect(paragraph.frame.insetBy(-20, -20), f.page);
        ASSERT_TRUE(f.view->paragraphEditing().beginParagraphEdit(f.page, inside));
        ParagraphTextView* editor = f.editor();
        ASSERT_TRUE(editor);
        // The cast gives null if the document uses another layout class, and the assertion below
        // then ends the test.
        auto* layout = qobject_cast<EditorTextLayout*>(editor->document()->documentLayout());
        ASSERT_TRUE(layout);
        EXPECT_TRUE(layout->followsSource());
        // The cursor grows with the zoom, in whole pixels and at least one: scale 1.0 gives 1, and
        // both 1.5 and 2.0 give 2.
        EXPECT_EQ(layout->property("cursorWidth").toInt(), std::max(1, int(std::lround(c.scale))));

        // Opened: the page's own lines.
        expectSameLines(f.editorLines(), LayoutCanvas::pageLines(paragraph));
        // No wider than the column the lines wrap in, and over all of the old paragraph.
        double columnRight = 0;
        // Single lines can be shorter than the column, so the one reaching furthest right stands
        // for its edge.
        for (const TextLine& line : paragraph.lines)
            columnRight = std::max(columnRight, line.frame.maxX());
        const Point topLeft = f.pageAt(*editor, QPointF(0, 0));
        const Point bottomRight = f.pageAt(*editor, QPointF(editor->viewport()->width(), editor->viewport()->height()));
        EXPECT_LE(bottomRight.x, columnRight + 1.5);
        EXPECT_LE(topLeft.x, paragraph.frame.minX() + 0.5);
        // Page y grows upwards: a bottom edge at or below the paragraph's has a smaller or equal
        // value.
        EXPECT_LE(bottomRight.y, paragraph.frame.minY());

        // Typed: the lines the commit writes.
        editor->moveCursor(QTextCursor::Start);
        // With -1 this loop doesn't run, and the cursor goes to the end instead.
        for (int k = 0; k < c.cursorMoves; ++k)
            editor->moveCursor(QTextCursor::NextWord);
        if (c.cursorMoves < 0)
            editor->moveCursor(QTextCursor::End);
        if (QLatin1String(c.typed) == QLatin1String("\n"))
            QTest::keyClick(editor, Qt::Key_Return);
        else
            QTest::keyClicks(editor, QString::fromUtf8(c.typed));
        EXPECT_TRUE(layout->followsSource());
        // The lines have to be read before Ctrl+Return, because the commit closes the editor.
        const std::vector<ShownLine> typed = f.editorLines();
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_FALSE(f.editor());
        ASSERT_EQ(f.undo.undoActionName(), "Edit Text");
        // Looked up anew, since the copy taken at the start describes the page before the edit.
        const auto now = f.controller().block(inside, f.page);
        ASSERT_TRUE(now);
        expectSameLines(typed, LayoutCanvas::pageLines(*now));
    }
}

TEST(ParagraphEditorLayout, AShortenedParagraphsEditorStillCoversTheOldTextAndKeysAndUndoWork)
{
    LayoutCanvas f(1.0);
    // This is a copy, so it still holds the page's original lines for the comparison at the end.
    const TextBlock paragraph = f.paragraph();
    ASSERT_TRUE(f.view->paragraphEditing().beginParagraphEdit(f.page, {paragraph.frame.midX(), paragraph.frame.midY()}));
    ParagraphTextView* editor = f.editor();
    // The height while the full paragraph is shown. It must not shrink with the text, or the old
    // lines on the page would show below the editor.
    const int height = editor->height();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Short now."));
    EXPECT_EQ(editor->height(), height);
    const std::vector<ShownLine> lines = f.editorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].start, paragraph.lines.front().objects.front().matrix.e, 0.5);
    // Home and End move along the line as laid; undoing the typing brings back the page's lines.
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(editor->textCursor().position(), 0);
    QTest::keyClick(editor, Qt::Key_End);
    // "Short now." has 10 characters, so End puts the cursor behind the last one.
    EXPECT_EQ(editor->textCursor().position(), 10);
    // How many steps the typing takes to undo is left open, so this runs until nothing remains.
    // The limit of 20 keeps it from looping on if undo stayed available.
    for (int k = 0; k < 20 && editor->document()->isUndoAvailable(); ++k)
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // The text is compared first, so a difference in the lines afterwards points to the layout and
    // not to the undo.
    EXPECT_EQ(ParagraphEditing::joinedText(ParagraphEditing::collectStyledRuns(*editor->document())),
              paragraph.text());
    expectSameLines(f.editorLines(), LayoutCanvas::pageLines(paragraph));
}

TEST(ParagraphEditorLayout, TextBeingComposedByAnInputMethodStaysInItsLineAndIsCommittedAsTyped)
{
    LayoutCanvas f(1.0);
    const TextBlock paragraph = f.paragraph();
    ASSERT_TRUE(f.view->paragraphEditing().beginParagraphEdit(f.page, {paragraph.frame.midX(), paragraph.frame.midY()}));
    ParagraphTextView* editor = f.editor();
    editor->moveCursor(QTextCursor::Start);
    editor->moveCursor(QTextCursor::NextWord);
    // Taken with the cursor already in front of the second word, before any text is composed
    // there.
    const std::vector<ShownLine> before = f.editorLines();

    // A preedit string belongs to the layout and not to the document's text, so the layout has to
    // make room for letters the document doesn't contain yet.
    QInputMethodEvent composing(QStringLiteral("\u00e4\u00f6"), {});
    QCoreApplication::sendEvent(editor, &composing);
    auto* layout = qobject_cast<EditorTextLayout*>(editor->document()->documentLayout());
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->followsSource());
    const QTextLayout& composed = *editor->document()->firstBlock().layout();
    EXPECT_EQ(composed.preeditAreaText(), QStringLiteral("\u00e4\u00f6"));
    // The other lines stay where the page has them.
    const std::vector<ShownLine> during = f.editorLines();
    // The loop below starts at 1 because the first line is the one being composed in.
    ASSERT_EQ(during.size(), before.size());
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_NEAR(during[i].baseline, before[i].baseline, 0.01);

    // This event carries no preedit string, so it ends the composition as well as inserting the
    // committed text.
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("\u00e4\u00f6 "));
    QCoreApplication::sendEvent(editor, &done);
    // The committed text lands where the cursor stood, between "growth" and "costs", and its own
    // trailing space separates it from the next word.
    EXPECT_TRUE(editor->toPlainText().startsWith(QStringLiteral("growth \u00e4\u00f6 costs")));
    EXPECT_TRUE(layout->followsSource());
    EXPECT_TRUE(editor->document()->firstBlock().layout()->preeditAreaText().isEmpty());
}

}  // namespace
}  // namespace tolva
