#include "engine/KeptLines.h"

#include <algorithm>
#include <string>

#include "engine/TextBlockAnalyzer.h"
#include "engine/Unicode.h"
#include "engine/WrittenText.h"

namespace tolva {
namespace {

// A text with the style of each of its bytes.
struct StyledBytes {
    std::string text;
    std::vector<int> styles;

    void append(const StyledText& run)
    {
        text += run.text;
        styles.insert(styles.end(), run.text.size(), run.style);
    }
};

bool isSeparator(char c) { return c == ' ' || c == '\n'; }

// The runs from byte `offset` of their text on.
std::vector<StyledText> runsFrom(const std::vector<StyledText>& runs, size_t offset)
{
    std::vector<StyledText> out;
    size_t position = 0;
    for (const StyledText& run : runs) {
        const size_t end = position + run.text.size();
        if (end > offset)
            out.push_back({run.text.substr(offset > position ? offset - position : 0), run.style});
        position = end;
    }
    return out;
}

}  // namespace

KeptLines keptLines(const TextBlock& block, const std::vector<StyledText>& runs)
{
    std::vector<StyledText> valid;
    StyledBytes now;
    for (const StyledText& run : runs) {
        if (run.style >= 0 && static_cast<size_t>(run.style) < block.styles.size()) {
            valid.push_back(run);
            now.append(run);
        }
    }
    // The old text as an edit would write it (control characters dropped, line breaks made one):
    // the paragraph's own text read back is unchanged even where that differs from what it holds.
    StyledBytes before;
    for (const StyledText& run : WrittenText::normalized(block.runs))
        before.append(run);
    const bool isWritable = before.text == block.text();

    size_t common = 0;
    const size_t shorter = std::min(before.text.size(), now.text.size());
    while (common < shorter && before.text[common] == now.text[common] && before.styles[common] == now.styles[common])
        ++common;

    KeptLines kept;
    if (common == before.text.size() && common == now.text.size()) {
        kept.count = block.lines.size();
        kept.isUnchanged = true;
        return kept;
    }
    const bool isUpright = std::ranges::all_of(block.objects(), [](const TextObject& o) { return o.isUpright(); });
    const std::vector<size_t> starts = TextBlockAnalyzer::lineStarts(block);
    if (isUpright && isWritable && starts.size() == block.lines.size()) {
        for (size_t line = 1; line < starts.size(); ++line) {
            const size_t start = starts[line];
            if (start > common || start == 0)
                break;
            if (!isSeparator(before.text[start - 1])) {
                // The line ended inside a word, at a hyphen: all of the word must stay.
                size_t wordEnd = start;
                while (wordEnd < before.text.size() && !isSeparator(before.text[wordEnd]))
                    ++wordEnd;
                if (wordEnd > common || (wordEnd < now.text.size() && !isSeparator(now.text[wordEnd])))
                    break;
            }
            kept.count = line;
        }
    }
    size_t restStart = kept.count > 0 ? starts[kept.count] : 0;
    if (kept.count == 0 && isUpright && isWritable) {
        const std::vector<TextObject>& first = block.lines.front().objects;
        const TextObject& opening = first.front();
        // The label an object of its own, or the part of the first object before its wide gap.
        const bool inObject = opening.innerTab && opening.innerTab->labelEnd <= opening.text.size();
        const std::string_view label = inObject
                                           ? Unicode::trimmingSpacesAndTabs(
                                                 std::string_view(opening.text).substr(0, opening.innerTab->labelEnd))
                                       : first.size() >= 2 ? Unicode::trimmingSpacesAndTabs(opening.text)
                                                           : std::string_view();
        size_t textStart = label.size();
        while (textStart < before.text.size() && before.text[textStart] == ' ')
            ++textStart;
        // A list item's label, or a contents entry's section number, stays where it is; a section
        // number that its object sets a tab before its text (a heading, a contents line) too.
        const bool isLabel = TextBlockAnalyzer::isListLabel(label) ||
                             (TextBlockAnalyzer::isSectionNumber(label) &&
                              (inObject || TextBlockAnalyzer::findLeader(before.text)));
        if (!label.empty() && isLabel && before.text.starts_with(label) &&
            textStart > label.size() && textStart <= common) {
            kept.keepsLabel = true;
            restStart = textStart;
            if (inObject) {
                size_t position = 0;
                for (const StyledText& run : valid) {
                    if (position >= label.size())
                        break;
                    kept.label.push_back({run.text.substr(0, label.size() - position), run.style});
                    position += kept.label.back().text.size();
                }
            }
        }
    }
    kept.rest = runsFrom(valid, restStart);
    return kept;
}

std::set<int> rewrittenObjectIndexes(const TextBlock& block, const KeptLines& kept)
{
    std::set<int> indexes;
    for (size_t line = kept.count; line < block.lines.size(); ++line) {
        for (const TextObject& o : block.lines[line].objects)
            indexes.insert(o.objectIndex);
    }
    if (kept.keepsLabel && kept.label.empty() && kept.count == 0 && !block.lines.empty())
        indexes.erase(block.lines.front().objects.front().objectIndex);
    return indexes;
}

}  // namespace tolva
