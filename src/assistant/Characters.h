#pragma once

// The assistant counts what a reader counts: user-perceived characters, that is extended grapheme
// clusters (ICU, through the engine's Unicode helpers), over the UTF-16 text that pages, prompts and
// answers share. Ill-formed UTF-16 (a
// lone surrogate) is one character and never crashes.

#include <vector>

#include <QString>
#include <QStringView>

namespace tolva::characters {

// The UTF-16 offsets where the characters of `text` begin, followed by the text's length: character
// i covers [result[i], result[i + 1]). Empty text gives {0}.
std::vector<int> boundaries(QStringView text);
// The number of characters of `text`.
int count(QStringView text);
// The first `n` characters of `text` (all of it when it has fewer).
QString prefix(const QString& text, int n);

// The first code point of `text` (U+FFFD for a lone surrogate); 0 for empty text.
char32_t firstCodePoint(QStringView text);

// A space separator (general category Zs) or CHARACTER TABULATION.
bool isSpace(char32_t c);
// LINE FEED, LINE TABULATION, FORM FEED, CARRIAGE RETURN, NEXT LINE, LINE and PARAGRAPH SEPARATOR.
bool isNewline(char32_t c);

// `text` without spaces and tabs (isSpace) at both ends.
QString trimmedSpaces(const QString& text);
// `text` without spaces, tabs and newlines (isSpace, isNewline) at both ends.
QString trimmedSpacesAndNewlines(const QString& text);

}  // namespace tolva::characters
