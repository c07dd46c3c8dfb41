#pragma once

// Page citations in an answer ("[p. 4]", "[pp. 2–3]"): which pages an answer cites, and the links
// that take the reader there. A model may cite a page the document doesn't have (it miscounted, or
// it made the number up); such a citation stays plain text, never a link or a page chip, so that
// nothing offers to go where there is nothing.

#include <vector>

#include <QString>

namespace tolva::citations {

// The page numbers cited ("[p. 4]", "[pp. 2–3]": the first number of each), each once, in order of
// first appearance; a number that does not read as a decimal integer of 64 bits is skipped.
std::vector<qint64> citedPages(const QString& answer);
// The same, of the pages 1 … pageCount only: the pages an answer's chips show.
std::vector<qint64> citedPages(const QString& answer, int pageCount);

// `line` with every citation of a page 1 … pageCount turned into the inline Markdown link
// " [p. N…](tolva-page://N)": the optional white space before it becomes one space, "pp." becomes
// "p.", and what follows the number up to the closing bracket stays in the title ("[pp. 7-9]"
// becomes "[p. 7-9](tolva-page://7)"). A citation of any other page stays as written.
QString withPageLinks(const QString& line, int pageCount);

// `line` without its bare numeric references ("[3]", "[2, 5]", "[4–6]"), each with one white-space
// character before it when there is one: the model's echo of numbered excerpts, which lead nowhere.
QString withoutBareReferences(const QString& line);

}  // namespace tolva::citations
