#pragma once

// Underlines and strike-throughs that a document draws as paths of their own under or through a
// paragraph's words (office suites do): found before the paragraph is laid out again, and drawn
// anew under the same words where the new layout puts them, one rule per line the words now take,
// or left out with the words.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <fpdfview.h>

#include "engine/EnginePage.h"
#include "engine/Geometry.h"
#include "engine/RGBA.h"
#include "engine/TextBlock.h"

namespace tolva::WordRules {

// One word as set on a line: its text, where it starts and ends along the line, and the line.
struct SetWord {
    std::string text;
    double left = 0;
    double right = 0;
    size_t line = 0;
    friend bool operator==(const SetWord&, const SetWord&) = default;
};

// A rule under or through some words of a paragraph.
struct Rule {
    FPDF_PAGEOBJECT object = nullptr;
    int objectIndex = 0;        // among all of the page's objects
    std::set<size_t> words;     // the old words it lies under or through
    double offset = 0;          // its bottom's height above its line's baseline (negative below)
    double thickness = 0;
    RGBA color = RGBA::black();
};

struct Found {
    std::vector<SetWord> words;  // the words of the lines from the first searched on, in reading order
    std::vector<Rule> rules;
};

// The words of the block's lines from `firstLine` on as the page sets them, and the paths that are
// rules under or through them: thin and level, within one of those lines' width and between its
// descent and its cap height, each lying under at least one word. Upright blocks only; lock held.
Found find(const EnginePage& page, const TextBlock& block, size_t firstLine);

// For each word of `after`, the index of the word of `before` that it is (the longest common
// sequence of equal texts), or -1 for a word that is new.
std::vector<int> matchWords(const std::vector<SetWord>& before, const std::vector<SetWord>& after);

// Where a rule goes after an edit: over each line of `after`, from the first to the last word
// matched to one of its words, at its offset from that line's baseline (`baselines`, by line).
// Empty when all its words went.
std::vector<Rect> placed(const Rule& rule, const std::vector<SetWord>& after, const std::vector<int>& match,
                         const std::vector<double>& baselines);

}  // namespace tolva::WordRules
