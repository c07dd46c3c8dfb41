#pragma once

// How a document is summarised: in one request when its passages hold at most 6500 characters;
// otherwise in parts of whole passages of at most 6500 characters, at most 12 of them read (spread
// evenly over the document), one note request per part, and a final overview of the notes.

#include <vector>

#include <QString>

#include "assistant/PassageIndex.h"

namespace tolva::summary {

constexpr int partLimit = 6500;  // characters of passage text per part, and for one request
constexpr int mostParts = 12;

struct Part {
    int firstPage = 0;  // 0-based page of the part's first passage
    int lastPage = 0;   // 0-based page of its last passage
    QString text;       // the passages' texts in order, joined with single spaces

    bool operator==(const Part&) const = default;
};

// The passages in document order grouped into parts; never a passage split.
std::vector<Part> parts(const PassageIndex& index);
// The parts that are read: all of at most 12, else the 12 at indexes trunc(i × n / 12).
std::vector<Part> sampled(std::vector<Part> parts);
// The total number of characters of all passages' texts.
int totalCharacters(const PassageIndex& index);

// "[p. 3] text" for each passage, joined with blank lines, in the given order.
QString excerpts(const std::vector<Passage>& passages);
// The distinct 1-based page numbers of the passages, ascending.
std::vector<int> pageNumbers(const std::vector<Passage>& passages);

// The status line while part k (0-based) of n is read.
QString progressText(const Part& part, int k, int n);

}  // namespace tolva::summary
