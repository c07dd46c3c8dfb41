#pragma once

#include <QColor>

namespace tolva::signatureInks {

// The ink of new signatures and the colour of placed text, dates and marks: a near-black with a hint
// of blue, as a pen writes.
inline QColor dark()
{
    return QColor::fromRgbF(0.10f, 0.11f, 0.14f, 1.0f);
}

// The other ink a signature may be drawn or typed in.
inline QColor blue()
{
    return QColor::fromRgbF(0.09f, 0.22f, 0.56f, 1.0f);
}

}  // namespace tolva::signatureInks
