#pragma once

#include <vector>

#include <QString>

namespace tolva {

// Text prepared for find: canonically decomposed, optionally case-folded and stripped of diacritics,
// with every run of white space (line breaks included) turned into one space. Each unit of the
// folded text remembers the UTF-16 range of the source character it came from.
struct FoldedText {
    QString text;
    std::vector<int> sourceStart;  // per folded unit
    std::vector<int> sourceEnd;    // per folded unit, exclusive

    static FoldedText fold(const QString& source, bool caseInsensitive, bool diacriticInsensitive);

    // The source ranges (location, length) of every non-overlapping occurrence of `query` (folded
    // with the same options), in order.
    std::vector<std::pair<int, int>> find(const FoldedText& query) const;
};

}  // namespace tolva
