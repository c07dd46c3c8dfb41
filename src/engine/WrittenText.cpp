#include "engine/WrittenText.h"

#include "engine/Utf.h"

namespace tolva::WrittenText {
namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

std::string normalized(std::string_view text, bool& pendingReturn)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : utf32FromUtf8(text)) {
        const bool joinsReturn = pendingReturn && c == '\n';
        pendingReturn = c == '\r';
        if (joinsReturn)
            continue;
        if (isLineBreak(c))
            out += '\n';
        else if (c == '\t' || !isControl(c))
            appendUtf8(out, c);
    }
    return out;
}

std::vector<StyledText> normalized(const std::vector<StyledText>& runs)
{
    std::vector<StyledText> out;
    out.reserve(runs.size());
    bool pendingReturn = false;
    for (const StyledText& run : runs)
        out.push_back({normalized(run.text, pendingReturn), run.style});
    return out;
}

std::vector<std::string> lines(std::string_view text)
{
    bool pendingReturn = false;
    std::vector<std::string> out(1);
    for (char32_t c : utf32FromUtf8(normalized(text, pendingReturn))) {
        if (c == '\n')
            out.emplace_back();
        else
            appendUtf8(out.back(), c == '\t' ? U' ' : c);
    }
    return out;
}

}  // namespace tolva::WrittenText
