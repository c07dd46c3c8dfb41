#pragma once

#include <cstdint>
#include <functional>

namespace tolva {

// A colour as four 8-bit components, in PDFium's order.
struct RGBA {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static constexpr RGBA black() { return {0, 0, 0, 255}; }

    friend bool operator==(const RGBA&, const RGBA&) = default;
};

}  // namespace tolva

template <>
struct std::hash<tolva::RGBA> {
    size_t operator()(const tolva::RGBA& c) const noexcept
    {
        return (size_t(c.r) << 24) | (size_t(c.g) << 16) | (size_t(c.b) << 8) | size_t(c.a);
    }
};
