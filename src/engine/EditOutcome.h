#pragma once

#include <map>
#include <string>

#include "engine/Geometry.h"

namespace tolva {

// What replacing a paragraph did, for the application's notices.
struct EditOutcome {
    int lineCount = 1;        // lines of the new paragraph as laid out, at least 1
    double heightChange = 0;  // (new lines - old lines) x the old block's line advance; negative when shorter
    // Font name without subset prefix -> the PostScript names of the fonts that stood in for it,
    // joined by ", "; empty when the paragraph's own fonts drew everything.
    std::map<std::string, std::string> substitutions;
    Rect frame;  // union of the new text objects' bounds in page space; all zeros when none was made

    friend bool operator==(const EditOutcome&, const EditOutcome&) = default;
};

}  // namespace tolva
