#pragma once

// How an answer's text is read for showing: its lines, which of them are list items, and each
// line as styled text in which page citations are links to the page. The model's text is
// untrusted (a document can steer it): it becomes plain text in runs, never markup of its own.

#include <vector>

#include <QString>

#include "assistant/InlineMarkdown.h"

namespace tolva::answerText {

struct Line {
    bool isBullet = false;  // a list item ("- ", "* ", "• ", "3. ", "3) "), shown with a dot
    QString text;           // without the list marker

    bool operator==(const Line&) const = default;
};

// The lines of an answer in order: split at every kind of line break, trimmed of spaces and
// tabs, blank ones dropped; a list item loses its marker (a number too).
std::vector<Line> lines(const QString& text);

// One line as runs of text: bare numeric references ("[3]") dropped, citations of the pages
// 1 … pageCount turned into links to "tolva-page://N" titled "p. N…", inline Markdown read. A line
// the Markdown reader cannot read is one run of the rewritten text, link syntax included.
std::vector<markdown::Run> styledLine(const QString& line, int pageCount);

}  // namespace tolva::answerText
