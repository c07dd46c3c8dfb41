#pragma once

#include <vector>

#include <QPalette>
#include <QWidget>

#include "assistant/AnswerText.h"
#include "assistant/DocumentAssistant.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace tolva {

class ProgressSpinner;

// One message of the Ask conversation. The user's message is a tinted bubble at the trailing
// edge holding the text exactly as typed. An answer is a column of lines at the leading edge: list
// items with a dot, inline Markdown honoured, bare numeric references dropped and page citations
// ("[p. 4]") turned into links to the page; under a finished answer a row of chips for the cited
// pages. While an answer has no text yet, a spinner stands in for it.
//
// The answer's text comes from a language model and is treated as untrusted: it is read into
// plain text runs and shown escaped, so that markup in it, or in the document it quotes, shows as
// text. Links are not opened here: a click is reported by linkActivated with the link's address
// as written, for the panel to decide.
//
// As an answer streams in, only the lines that changed are set again.
//
// Main thread only.
class MessageBubble : public QWidget {
    Q_OBJECT

public:
    using Message = DocumentAssistant::Message;

    // At most this many page chips, the lowest pages.
    static constexpr int chipLimit = 8;
    // The least room the user's bubble leaves at the leading edge.
    static constexpr int leadingRoom = 30;

    // `pageCount`: the document's pages; a citation of any other page stays text.
    MessageBubble(const Message& message, int pageCount, QWidget* parent = nullptr);

    const Message& message() const { return message_; }
    void setMessage(const Message& message, int pageCount);

    static std::vector<answerText::Line> lines(const QString& text) { return answerText::lines(text); }
    static std::vector<markdown::Run> attributedLine(const QString& line, int pageCount)
    {
        return answerText::styledLine(line, pageCount);
    }
    // The runs as the rich text of a label: every piece of text escaped, links in the caption
    // size at semibold weight in the accent colour.
    static QString html(const std::vector<markdown::Run>& runs, const QPalette& palette, const QFont& font);

    // What is shown now.
    std::vector<qint64> chipPages() const { return chipPages_; }
    QAbstractButton* chip(qint64 page) const;
    bool showsSpinner() const;
    // The labels of the answer's lines, in order; of the user's message, its one label.
    std::vector<QLabel*> lineLabels() const;

signals:
    void linkActivated(const QString& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LineRow {
        answerText::Line line;
        QWidget* row = nullptr;
        QLabel* label = nullptr;
    };

    void buildUserBubble();
    void buildAnswer();
    void updateAnswer(bool restyle);
    LineRow makeRow(const answerText::Line& line);
    void setLineText(LineRow& row);
    void updateSources();
    void fitUserBubble();
    QLabel* makeLabel(QWidget* parent);

    Message message_;
    int pageCount_;
    // The user's bubble.
    QWidget* bubble_ = nullptr;
    QLabel* userLabel_ = nullptr;
    // The answer.
    QVBoxLayout* linesColumn_ = nullptr;
    std::vector<LineRow> rows_;
    ProgressSpinner* spinner_ = nullptr;
    QWidget* sources_ = nullptr;
    QHBoxLayout* sourcesRow_ = nullptr;
    std::vector<qint64> chipPages_;
};

}  // namespace tolva
