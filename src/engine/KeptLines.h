#pragma once

// The lines of a paragraph that an edit leaves alone. Written anew, even an unchanged line moves a
// little (the page's own kerning, spacing and justification are not the layout's), and where the
// text was hyphenated the layout, which never breaks inside a word, breaks elsewhere. So the lines
// before the first change keep their objects as they are, and only the text from there on is laid
// out again: replacing a paragraph with its own text changes nothing, and a sentence added at the
// end moves only the last line.

#include <cstddef>
#include <set>
#include <vector>

#include "engine/TextBlock.h"
#include "engine/TextStyle.h"

namespace tolva {

struct KeptLines {
    size_t count = 0;               // lines kept from the first on
    std::vector<StyledText> rest;   // the new text after them, in runs over the block's styles
    bool isUnchanged = false;       // the new text is the old one: every line is kept
    // The first line's list label (a bullet or number of its own, set apart from the text by a tab)
    // stays, and `rest` starts after it: written anew, the label and its text would close up to one
    // space and the item would no longer line up with the others. Only when no line is kept.
    bool keepsLabel = false;
    // The kept label shares its object with the text after it (a section number set a tab before
    // its title in one object): the object is written anew, these runs of the label at its old place.
    std::vector<StyledText> label;
};

// What of `block` stays when its text becomes `runs` (normalised, styles indexing block.styles;
// runs of other styles are left out). A line stays when its text, its style and the separator
// after it are the same, and so is everything before it; where a word was hyphenated across the
// line end, the whole word must be the same. A paragraph that is not upright keeps only all or
// nothing. Failing a line, a list label of its own stays when the new text starts with it and the
// same spacing; so does a section number or list label that the first object sets before its text
// with a wide gap.
KeptLines keptLines(const TextBlock& block, const std::vector<StyledText>& runs);

// The page-object indexes of the block's objects in the lines after the kept ones, a kept label
// left out: what an edit writes anew.
std::set<int> rewrittenObjectIndexes(const TextBlock& block, const KeptLines& kept);

}  // namespace tolva
