#pragma once

#include <cstddef>

#include <fpdfview.h>

namespace tolva {

// The check every save makes before its bytes are handed out: `bytes`, a save of `document`, open
// again (with `password`, which may be null), hold `pageCount` pages, and every page of `document`
// that PDFium can load loads there too. Lock held by the caller.
bool saveHoldsDocument(FPDF_DOCUMENT document, int pageCount, const void* bytes, size_t size,
                       const char* password);

}  // namespace tolva
