#pragma once

// What PDFium's text page reports for a character, as the file has it.

namespace tolva::PDFiumText {

// PDFium's text page reports a hyphen that ends a line as U+0002; the file has a "-" there, and
// text read back or written again must not turn it into a control character.
inline constexpr char16_t kLineEndHyphen = 0x0002;

// The character the file shows for what the text page reports (FPDFText_GetUnicode).
constexpr char32_t fileCharacter(unsigned int reported)
{
    return reported == kLineEndHyphen ? U'-' : char32_t(reported);
}

}  // namespace tolva::PDFiumText
