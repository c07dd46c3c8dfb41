#pragma once

// Page-space geometry with the semantics PDF code expects: a null rectangle that unions away,
// zero-size rectangles that still count in a union, and min edges inside, max edges outside.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace tolva {

// Whether every value is a finite number (no NaN, no infinity).
inline bool allFinite(std::initializer_list<double> values)
{
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double width, double height)
        : origin{x, y}, size{width, height} {}

    // The null rectangle: the identity of union and the result of an empty intersection.
    static Rect null()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return Rect(inf, inf, 0, 0);
    }
    // A rectangle from two corners in any order.
    static Rect fromEdges(double left, double bottom, double right, double top)
    {
        return Rect(left, bottom, right - left, top - bottom).standardized();
    }

    bool isNull() const { return std::isinf(origin.x) || std::isinf(origin.y); }
    bool isFinite() const
    {
        return std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.width) &&
               std::isfinite(size.height);
    }
    bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return (minX() + maxX()) / 2; }
    double midY() const { return (minY() + maxY()) / 2; }
    double width() const { return std::abs(size.width); }
    double height() const { return std::abs(size.height); }

    Rect standardized() const
    {
        if (isNull())
            return *this;
        return Rect(minX(), minY(), width(), height());
    }

    Rect united(const Rect& other) const
    {
        if (isNull())
            return other.standardized();
        if (other.isNull())
            return standardized();
        const double x0 = std::min(minX(), other.minX());
        const double y0 = std::min(minY(), other.minY());
        const double x1 = std::max(maxX(), other.maxX());
        const double y1 = std::max(maxY(), other.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }

    Rect intersection(const Rect& other) const
    {
        if (isNull() || other.isNull())
            return null();
        const double x0 = std::max(minX(), other.minX());
        const double y0 = std::max(minY(), other.minY());
        const double x1 = std::min(maxX(), other.maxX());
        const double y1 = std::min(maxY(), other.maxY());
        if (x1 < x0 || y1 < y0)
            return null();
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }

    // True when the interiors overlap (touching edges do not count), as Core Graphics answers.
    bool intersects(const Rect& other) const
    {
        const Rect r = intersection(other);
        return !r.isNull() && r.size.width > 0 && r.size.height > 0;
    }

    // Min edges inside, max edges outside.
    bool contains(const Point& p) const
    {
        return !isNull() && p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    bool contains(const Rect& r) const
    {
        if (isNull() || r.isNull())
            return false;
        return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
    }

    Rect insetBy(double dx, double dy) const
    {
        if (isNull())
            return *this;
        Rect r = standardized();
        r.origin.x += dx;
        r.origin.y += dy;
        r.size.width -= 2 * dx;
        r.size.height -= 2 * dy;
        if (r.size.width < 0 || r.size.height < 0)
            return null();
        return r;
    }

    Rect offsetBy(double dx, double dy) const
    {
        if (isNull())
            return *this;
        return Rect(origin.x + dx, origin.y + dy, size.width, size.height);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// An affine transform (a b c d e f) mapping (x, y) to (a x + c y + e, b x + d y + f), as in PDF.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static constexpr Matrix identity() { return {}; }
    static Matrix translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians)
    {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Point applyToVector(const Point& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // The bounding box of a rectangle's four transformed corners.
    Rect apply(const Rect& r) const
    {
        if (r.isNull())
            return r;
        Rect out = Rect::null();
        const Point corners[] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
        for (const Point& p : corners) {
            const Point q = apply(p);
            out = out.united(Rect(q.x, q.y, 0, 0));
        }
        return out;
    }

    // This transform followed by `then`.
    Matrix concatenated(const Matrix& then) const
    {
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                e * then.a + f * then.c + then.e,
                e * then.b + f * then.d + then.f};
    }

    double determinant() const { return a * d - b * c; }
    bool isFinite() const
    {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
               std::isfinite(f);
    }
    bool isInvertible() const
    {
        const double det = determinant();
        return isFinite() && std::isfinite(det) && std::abs(det) > 1e-12;
    }
    // The inverse; the identity when the matrix is singular (callers check isInvertible first).
    Matrix inverted() const
    {
        if (!isInvertible())
            return identity();
        const double det = determinant();
        return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace tolva
