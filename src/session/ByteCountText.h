#pragma once

#include <cstdint>

#include <QString>

namespace tolva {

// A file's size as people read it, in SI units as a file manager shows them: "812 bytes",
// "150 kB", "1.2 MB", "3.45 GB" (kilobytes whole, megabytes to a tenth, larger to a hundredth),
// in the user's number format. The toast of a compressed document and the Reduce File Size sheet
// both speak in it.
QString byteCountText(int64_t bytes);

}  // namespace tolva
