#pragma once

// Reasoning models write their thinking between <think> and </think> before the answer. The
// conversation shows the answer only: thinking blocks are dropped, an unclosed one hides everything
// after it while it is being written, and a "</think>" without its opening tag (the chat template
// opened it) ends a block that began with the text.

#include <QString>

namespace tolva {

// The text to show for the raw answer so far. While the answer is incomplete, a trailing piece that
// may be the start of "<think>" is held back, so the shown text never flickers.
QString withoutReasoning(const QString& raw, bool isComplete);

}  // namespace tolva
