#pragma once
// A 2-D affine map, as the UI places elements: an element's own space (canvas units around
// its pivot, y up) to screen pixels (bottom-left origin, y up). Columns (A, B) and (C, D)
// are where the local x and y axes go; (Tx, Ty) is where the local origin goes.
#include "platform/engine/Math.h"

#include <cmath>

namespace Engine::UI {

struct UiMatrix {
    float A = 1.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }
    /// This map after `inner` (inner first).
    constexpr UiMatrix operator*(const UiMatrix& inner) const {
        return {A * inner.A + C * inner.B, B * inner.A + D * inner.B, A * inner.C + C * inner.D,
                B * inner.C + D * inner.D, A * inner.Tx + C * inner.Ty + Tx, B * inner.Tx + D * inner.Ty + Ty};
    }
    constexpr float Determinant() const { return A * D - B * C; }
    /// False (and `out` untouched) when the map flattens the plane (a zero scale).
    bool Invert(UiMatrix& out) const {
        const float det = Determinant();
        if (!(std::fabs(det) > 1e-12f)) {
            return false;
        }
        const float k = 1.0f / det;
        out = {D * k, -B * k, -C * k, A * k, (C * Ty - D * Tx) * k, (B * Tx - A * Ty) * k};
        return true;
    }
    bool HasTurn() const { return B != 0.0f || C != 0.0f; }

    static constexpr UiMatrix Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr UiMatrix Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Translation, then a turn of `degrees` counter-clockwise, then a scale (applied first).
    static UiMatrix TranslateRotateScale(Vector2 t, float degrees, float sx, float sy) {
        if (degrees == 0.0f) {
            return {sx, 0, 0, sy, t.x, t.y};
        }
        const float r = degrees * 0.017453292519943295f;
        const float c = std::cos(r);
        const float s = std::sin(r);
        return {c * sx, s * sx, -s * sy, c * sy, t.x, t.y};
    }
};

} // namespace Engine::UI
