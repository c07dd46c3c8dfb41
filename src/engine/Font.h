#pragma once

#include <string>

namespace tolva {

// One installed font face at a point size, as the font service finds it: a plain value naming the
// face by file and index, with the names and traits fontconfig reports for it.
struct Font {
    std::string postScriptName;
    std::string familyName;  // the face's first family name
    std::string styleName;
    std::string file;
    int faceIndex = 0;
    double size = 12;
    int weight = 80;          // fontconfig's scale: 80 regular, 180 semibold, 200 bold
    int slant = 0;            // 0 roman, 100 italic, 110 oblique
    int width = 100;          // 100 normal
    bool hasTrueTypeOutlines = false;  // "glyf" outlines rather than CFF

    bool isBold() const { return weight >= 180; }
    bool isItalic() const { return slant != 0; }
    Font withSize(double newSize) const
    {
        Font f = *this;
        f.size = newSize;
        return f;
    }

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tolva
