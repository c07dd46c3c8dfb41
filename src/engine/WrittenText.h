#pragma once

// Text on its way into a page: every kind of line break becomes one "\n" and the control
// characters that no font draws are dropped, so that the rest of an edit sees only characters it
// can measure, keep or substitute, and line breaks.

#include <string>
#include <string_view>
#include <vector>

#include "engine/TextStyle.h"

namespace tolva::WrittenText {

// Whether a scalar ends a line: LF, CR, VT, FF, U+0085, U+2028 or U+2029.
bool isLineBreak(char32_t scalar);

// `text` with "\r\n" and every other line break made one "\n", tabs kept, and every other control
// character (general category Cc) dropped. `pendingReturn` carries a CR at the end of one piece of
// text over to the next, so that a CR LF split between two runs is still one break.
std::string normalized(std::string_view text, bool& pendingReturn);
// The runs normalized one after another; runs keep their styles, even when they come out empty.
std::vector<StyledText> normalized(const std::vector<StyledText>& runs);

// The lines of a text written one object per line: split at every line break ("\r\n" is one), with
// tabs made spaces and other control characters dropped.
std::vector<std::string> lines(std::string_view text);

}  // namespace tolva::WrittenText
