#pragma once

#include <QString>

namespace tolva {

class PDFSelection;

// The text shown under a search hit in the sidebar: the hit with up to 30 characters of page text
// before it and 40 after, on one line, the hit in bold. Three runs of plain text: whatever the page
// holds ("<b>" included) shows as it stands, never as markup.
struct SearchSnippet {
    static constexpr int charactersBefore = 30;
    static constexpr int charactersAfter = 40;

    // The context before the hit (its leading white space removed), the hit as the context writes
    // it, and the rest. Without a match (the hit was not found in the context, as when it spans a
    // line break) the whole context is in `before`, untrimmed.
    QString before;
    QString match;
    QString after;
    bool hasMatch = false;

    static SearchSnippet of(const PDFSelection& hit);
    // The context and the hit's own text, as `of` finds them.
    static SearchSnippet of(const QString& context, const QString& hit);

    QString text() const { return before + match + after; }
};

}  // namespace tolva
