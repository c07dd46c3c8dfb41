// One message of the Ask conversation as drawn: the user's words verbatim, an answer's lines with
// their links, and the page chips under a finished answer.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "assistant/view/MessageBubble.h"
#include "support/WidgetApplication.h"

namespace tolva {
namespace {

using Message = DocumentAssistant::Message;

Message answer(const QString& text, bool streaming = false)
{
    return Message{QUuid::createUuid(), Message::Role::assistant, text, {}, streaming};
}

// What a label shows, as a reader sees it.
QString shownText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

class MessageBubbleTest : public ::testing::Test {
protected:
    void SetUp() override { test::widgetApplication(); }
};

TEST_F(MessageBubbleTest, ChipsAreTheEightLowestCitedPagesOnceEachAndOnlyOnceTheAnswerEnds)
{
    QString text;
    for (int page : {11, 3, 9, 1, 7, 5, 3, 10, 2, 8, 4, 6})
        text += QStringLiteral("Fact [p. %1]. ").arg(page);
    text += "Not in the document [p. 40].";
    MessageBubble streaming(answer(text, true), 20);
    EXPECT_TRUE(streaming.chipPages().empty());

    MessageBubble bubble(answer(text), 20);
    EXPECT_EQ(bubble.chipPages(), (std::vector<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(bubble.chip(3), nullptr);
    EXPECT_EQ(bubble.chip(3)->text(), "p. 3");
    EXPECT_EQ(bubble.chip(9), nullptr);

    // The chip is a link to its page, reported to the panel, not opened here.
    QSignalSpy links(&bubble, &MessageBubble::linkActivated);
    bubble.chip(3)->click();
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), "tolva-page://3");

    // The chips come when a streamed answer ends.
    streaming.setMessage(answer(text), 20);
    EXPECT_EQ(streaming.chipPages().size(), 8u);
}

TEST_F(MessageBubbleTest, SpinnerWhileNothingCameNothingForAStoppedEmptyAnswer)
{
    MessageBubble waiting(answer(QString(), true), 3);
    EXPECT_TRUE(waiting.showsSpinner());
    EXPECT_TRUE(waiting.lineLabels().empty());

    MessageBubble stopped(answer(QString(), false), 3);
    EXPECT_FALSE(stopped.showsSpinner());
    EXPECT_TRUE(stopped.lineLabels().empty());
    EXPECT_TRUE(stopped.chipPages().empty());
}

TEST_F(MessageBubbleTest, TheUsersMessageIsShownVerbatim)
{
    const QString typed = "**bold** [p. 2] [3] <b>tag</b> & more";
    MessageBubble bubble(Message{QUuid::createUuid(), Message::Role::user, typed, {}, false}, 3);
    ASSERT_EQ(bubble.lineLabels().size(), 1u);
    EXPECT_EQ(bubble.lineLabels()[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(bubble.lineLabels()[0]->text(), typed);
    EXPECT_TRUE(bubble.chipPages().empty());
}

TEST_F(MessageBubbleTest, MarkupInAnAnswerShowsAsText)
{
    // A document can put words into the model's mouth: none of them becomes markup or a hidden link.
    const QString hostile = "<a href=\"file:///etc/passwd\">p. 2</a> <img src=x> &amp; <b>not bold</b> \"quoted\"";
    MessageBubble bubble(answer(hostile), 3);
    ASSERT_EQ(bubble.lineLabels().size(), 1u);
    const QLabel* label = bubble.lineLabels()[0];
    EXPECT_EQ(shownText(label), hostile);
    QTextDocument document;
    document.setHtml(label->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            EXPECT_FALSE(fragment.fragment().charFormat().isAnchor()) << fragment.fragment().text().toStdString();
}

TEST_F(MessageBubbleTest, ListItemsAndStreamedLinesGrowInPlace)
{
    MessageBubble bubble(answer("Intro\n- one", true), 5);
    ASSERT_EQ(bubble.lineLabels().size(), 2u);
    QLabel* first = bubble.lineLabels()[0];
    bubble.setMessage(answer("Intro\n- one more\n2. two [p. 2]", true), 5);
    const auto labels = bubble.lineLabels();
    ASSERT_EQ(labels.size(), 3u);
    // The first line was not made again while the answer grew.
    EXPECT_EQ(labels[0], first);
    EXPECT_EQ(shownText(labels[1]), "one more");
    EXPECT_EQ(shownText(labels[2]), "two p. 2");
    EXPECT_TRUE(labels[2]->text().contains("tolva-page://2"));
}

TEST_F(MessageBubbleTest, AGrowingLineTakesTheHeightOfItsNewText)
{
    // Each line remembers its height at a width while its text stays: a streamed line that wraps
    // onto more lines, or a shorter text after it, must be measured again.
    const QString shortText = "The lease starts";
    const QString longText = QString("The lease starts in May and runs for three years [p. 1]. ").repeated(6);
    const auto heightAt = [](MessageBubble& bubble) {
        bubble.show();
        QApplication::sendPostedEvents();
        bubble.resize(220, bubble.heightForWidth(220));
        QApplication::sendPostedEvents();
        bubble.layout()->activate();
        return bubble.lineLabels().back()->height();
    };
    MessageBubble fresh(answer(longText, true), 3);
    const int wrapped = heightAt(fresh);
    MessageBubble streamed(answer(shortText, true), 3);
    const int oneLine = heightAt(streamed);
    EXPECT_LT(oneLine * 3, wrapped);
    streamed.setMessage(answer(longText, true), 3);
    EXPECT_EQ(heightAt(streamed), wrapped);
    streamed.setMessage(answer(shortText, true), 3);
    EXPECT_EQ(heightAt(streamed), oneLine);
}

}  // namespace
}  // namespace tolva
