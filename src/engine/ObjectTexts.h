#pragma once

// The text of every text object of a page, read in one pass over the page's characters. PDFium's
// own per-object reader (FPDFTextObj_GetText) walks every character of the page for each object,
// which makes reading a dense page quadratic in its size; this gives the same texts in linear time.

#include <string>
#include <unordered_map>

#include <fpdf_text.h>
#include <fpdfview.h>

namespace tolva {

// Text object -> its text (UTF-8), for every object that has characters on the text page; the
// line-end hyphen PDFium reports as U+0002 reads as the "-" it is in the file. Lock held by the
// caller.
std::unordered_map<FPDF_PAGEOBJECT, std::string> objectTexts(FPDF_TEXTPAGE textPage);

}  // namespace tolva
