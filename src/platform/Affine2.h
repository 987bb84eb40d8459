#pragma once
// A 2D affine map (rotation, scale, shear and translation): p' = (a·x + c·y + tx, b·x + d·y + ty).
#include "platform/Math.h"

#include <cmath>

namespace gc {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        // Unturned, as most of the interface is: the library's cosine of a zero is 1 and its sine
        // the zero itself, sign and all.
        const float cs = degrees == 0 ? 1.0f : std::cos(r), sn = degrees == 0 ? r : std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation, then rotation, then scale, as a node's transform composes.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) { return Translate(t) * Rotate(degrees) * Scale(s); }
    // The map through three image points of (0, 0), (1, 0) and (0, 1).
    static Affine2 FromPoints(Vec2 origin, Vec2 xAxis, Vec2 yAxis) {
        return {xAxis.x - origin.x, xAxis.y - origin.y, yAxis.x - origin.x, yAxis.y - origin.y, origin.x, origin.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (zero scale) inverts to the identity at its origin.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return Translate({-tx, -ty});
        const float id = 1.0f / det;
        const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
        return {ia, ib, ic, idd, -(ia * tx + ic * ty), -(ib * tx + idd * ty)};
    }
};

} // namespace gc
