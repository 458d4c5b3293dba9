#pragma once
// Geometry of the world the game camera shows: the edges of the visible world (the bottom
// edge raised by the footer banner's height), the world size of sprites, and positions of
// sprites anchored to a fraction of the screen. Every edge reads the main camera anew, so
// a camera made or resized later is followed. Without a main camera the orthographic size
// reads as 0 and the aspect as the screen's. Main thread only.
//
// Anchors: horizontally 0 is the left edge and 1 the right. Vertically, AnchoredVertical
// and Anchored count 0 at the top edge and 1 at the usable bottom edge, while the 2-vector
// WorldPos counts 0 at the usable bottom edge and 1 at the top. Anchors and pivots are
// clamped to [0, 1].
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <stdexcept>

namespace Engine {
class SpriteRenderer;
}

namespace Plinth::Utilities {

/// A renderer that must show a sprite has none.
class UnassignedReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SpriteTransformHelper {
public:
    /// The footer banner's height in world units (0 at start); the screen canvas sets it
    /// whenever it measures the banner.
    static float GetAdsHeight();
    static void SetAdsHeight(float height);

    /// The world y of the top edge: the camera's orthographic size.
    static float Up();
    /// The world y of the usable bottom edge, just above the footer banner.
    static float Down();
    static float Left();
    static float Right();
    /// Screen width / height, through the camera.
    static float Aspect();
    /// The visible world's height (the banner is not taken off) and width.
    static float WorldSizeHeight();
    static float WorldSizeWidth();

    static Engine::Vector2 UpPos() { return {0.0f, Up()}; }
    static Engine::Vector2 DownPos() { return {0.0f, Down()}; }
    static Engine::Vector2 LeftPos() { return {Left(), 0.0f}; }
    static Engine::Vector2 RightPos() { return {Right(), 0.0f}; }
    static Engine::Vector2 LeftUp() { return {Left(), Up()}; }
    static Engine::Vector2 LeftDown() { return {Left(), Down()}; }
    static Engine::Vector2 RightUp() { return {Right(), Up()}; }
    static Engine::Vector2 RightDown() { return {Right(), Down()}; }

    /// The sprite's rectangle in pixels divided by its pixels per unit; 0 for no sprite.
    static float WorldWidth(const Engine::Sprite& sprite);
    static float WorldHeight(const Engine::Sprite& sprite);
    /// The same for the renderer's sprite; throws UnassignedReferenceException without one.
    static float WorldWidth(const Engine::SpriteRenderer& renderer);
    static float WorldHeight(const Engine::SpriteRenderer& renderer);
    /// The renderer's sprite; throws UnassignedReferenceException ("Set a sprite to the
    /// SpriteRenderer <object name>") when it has none.
    static const Engine::Sprite& GetSprite(const Engine::SpriteRenderer& renderer);

    /// lerp(min, max, anchor).
    static float AnchoredPos(float anchor, float min, float max);
    /// lerp(min, max, anchor) + lerp(-size / 2, size / 2, pivot).
    static float WorldPos(float anchor, float pivot, float min, float max, float size);
    /// (lerp(Left, Right, anchor.x), lerp(Down, Up, anchor.y)).
    static Engine::Vector2 WorldPos(Engine::Vector2 anchor);
    static Engine::Vector2 AnchoredHorisontal(const Engine::SpriteRenderer& renderer, float anchor, float pivot);
    static Engine::Vector2 AnchoredVertical(const Engine::SpriteRenderer& renderer, float anchor, float pivot);
    static Engine::Vector2 Anchored(const Engine::SpriteRenderer& renderer, Engine::Vector2 anchor,
                                    Engine::Vector2 pivot);
    /// |lerp(worldMin, worldMax, anchorMax) - lerp(worldMin, worldMax, anchorMin)|.
    static float WorldSize(float anchorMin, float anchorMax, float worldMin, float worldMax);

    /// The renderer object's world x and y.
    static Engine::Vector2 GetPosition(const Engine::SpriteRenderer& renderer);
    /// Sets the renderer object's world x and y, keeping its z.
    static void ApplyPosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position);

    /// a + (b - a) * t with t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
};

} // namespace Plinth::Utilities
