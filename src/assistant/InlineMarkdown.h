#pragma once

// A reader of CommonMark's inline syntax for one line of an answer: emphasis and strong emphasis,
// strikethrough, code spans, links and autolinks, backslash escapes. Block syntax (a leading "#",
// a quote marker) and HTML are not read: they stay text, as does anything else. White space stays
// as written. The result is plain text in runs with their styles: nothing in it is markup any
// more, so a view that shows it escapes the text, whatever the answer (or the document it quotes)
// held.

#include <optional>
#include <vector>

#include <QString>

namespace tolva::markdown {

struct Run {
    QString text;
    bool isStrong = false;
    bool isEmphasis = false;
    bool isStrikethrough = false;
    bool isCode = false;
    QString link;  // the destination as written; empty for text that is no link

    bool operator==(const Run&) const = default;
};

// The runs of `line` in order, neighbours of the same style joined; none when the line cannot be
// read (a link whose destination is no valid address).
std::optional<std::vector<Run>> parseInline(const QString& line);

// The runs' text, one after the other.
QString plainText(const std::vector<Run>& runs);

}  // namespace tolva::markdown
