#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "canvas/ParagraphTextView.h"
#include "support/WidgetApplication.h"

namespace tolva {
namespace {

// The visible widgets beside the editor: its shadow, if any.
std::vector<QWidget*> shownBeside(const QWidget& parent, const QWidget* editor)
{
    std::vector<QWidget*> found;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != editor && widget->isVisible())
            found.push_back(widget);
    }
    return found;
}

TEST(ParagraphTextView, TheShadowLiesUnderTheEditorAndFollowsIt)
{
    test::widgetApplication();
    QWidget parent;
    parent.resize(600, 400);
    auto* editor = new ParagraphTextView(&parent);
    editor->setGeometry(100, 80, 300, 120);
    editor->applyLook(2, true);
    parent.show();
    QCoreApplication::processEvents();

    auto beside = shownBeside(parent, editor);
    ASSERT_EQ(beside.size(), 1u);
    QWidget* shadow = beside.front();
    EXPECT_TRUE(shadow->geometry().contains(editor->geometry()));
    EXPECT_GT(shadow->geometry().bottom(), editor->geometry().bottom()) << "a little more below than around";
    EXPECT_LT(parent.children().indexOf(shadow), parent.children().indexOf(editor)) << "under the editor";
    EXPECT_TRUE(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));

    // It grows and moves with the editor (the editor grows with its text).
    editor->setGeometry(120, 90, 300, 260);
    EXPECT_TRUE(shadow->geometry().contains(editor->geometry()));

    // An editor without a shadow, a hidden one and one that is gone leave none.
    editor->applyLook(2, false);
    EXPECT_TRUE(shownBeside(parent, editor).empty());
    editor->applyLook(2, true);
    editor->hide();
    EXPECT_TRUE(shownBeside(parent, editor).empty());
    editor->show();
    EXPECT_EQ(shownBeside(parent, editor).size(), 1u);
    delete editor;
    EXPECT_TRUE(shownBeside(parent, nullptr).empty());
}

}  // namespace
}  // namespace tolva
