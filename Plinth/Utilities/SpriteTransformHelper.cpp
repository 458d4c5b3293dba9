/*
 * Derives the visible world's edges from the main camera and a stored banner height, then places
 * sprites between those edges by interpolation. The camera's own position is not read: left and
 * right mirror each other around x 0, and the top is measured from y 0. Nothing but the banner
 * height is kept between calls.
 */
#include "Plinth/Utilities/SpriteTransformHelper.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Plinth::Utilities {

namespace {

// World units, shared by all callers. It moves Down alone; Up and the WorldSize functions ignore
// it.
float g_adsHeight = 0.0f;

float OrthographicSize() {
    const Engine::Camera* camera = Engine::Camera::GetMain();
    return camera != nullptr ? camera->GetOrthographicSize() : 0.0f;
}

} // namespace

float SpriteTransformHelper::GetAdsHeight() { return g_adsHeight; }

void SpriteTransformHelper::SetAdsHeight(float height) { g_adsHeight = height; }

float SpriteTransformHelper::Up() { return OrthographicSize(); }

// With orthographic size 5 and a banner of 1, the usable world runs from y -4 to 5.
float SpriteTransformHelper::Down() { return g_adsHeight - OrthographicSize(); }

float SpriteTransformHelper::Left() { return -(OrthographicSize() * Aspect()); }

float SpriteTransformHelper::Right() { return OrthographicSize() * Aspect(); }

float SpriteTransformHelper::Aspect() {
    if (const Engine::Camera* camera = Engine::Camera::GetMain()) {
        return camera->GetAspect();
    }
    const int height = Engine::Screen::GetHeight();
    // A screen height of 0 gives aspect 0 instead of a division by zero.
    return height > 0 ? static_cast<float>(Engine::Screen::GetWidth()) / static_cast<float>(height) : 0.0f;
}

float SpriteTransformHelper::WorldSizeHeight() { return 2.0f * OrthographicSize(); }

float SpriteTransformHelper::WorldSizeWidth() { return WorldSizeHeight() * Aspect(); }

float SpriteTransformHelper::WorldWidth(const Engine::Sprite& sprite) {
    if (sprite == nullptr || sprite->PixelsPerUnit <= 0.0f) {
        return 0.0f;
    }
    // 200 pixels at 100 per unit are 2 world units. The object's transform scale is not part of
    // this.
    return sprite->Region.width / sprite->PixelsPerUnit;
}

float SpriteTransformHelper::WorldHeight(const Engine::Sprite& sprite) {
    if (sprite == nullptr || sprite->PixelsPerUnit <= 0.0f) {
        return 0.0f;
    }
    return sprite->Region.height / sprite->PixelsPerUnit;
}

float SpriteTransformHelper::WorldWidth(const Engine::SpriteRenderer& renderer) {
    return WorldWidth(GetSprite(renderer));
}

float SpriteTransformHelper::WorldHeight(const Engine::SpriteRenderer& renderer) {
    return WorldHeight(GetSprite(renderer));
}

const Engine::Sprite& SpriteTransformHelper::GetSprite(const Engine::SpriteRenderer& renderer) {
    const Engine::Sprite& sprite = renderer.GetSprite();
    if (sprite == nullptr) {
        throw UnassignedReferenceException("Set a sprite to the SpriteRenderer " + renderer.GetName());
    }
    return sprite;
}

// The clamp keeps the result between a and b. a may be the larger one, which AnchoredVertical
// relies on.
float SpriteTransformHelper::Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float SpriteTransformHelper::AnchoredPos(float anchor, float min, float max) { return Lerp(min, max, anchor); }

float SpriteTransformHelper::WorldPos(float anchor, float pivot, float min, float max, float size) {
    // The pivot shifts the position by up to half the size either way. From -5 to 5 with anchor 0
    // and size 2, pivot 0 gives -6, pivot 0.5 gives -5 and pivot 1 gives -4.
    return Lerp(min, max, anchor) + Lerp(-size / 2.0f, size / 2.0f, pivot);
}

Engine::Vector2 SpriteTransformHelper::WorldPos(Engine::Vector2 anchor) {
    return {Lerp(Left(), Right(), anchor.x), Lerp(Down(), Up(), anchor.y)};
}

Engine::Vector2 SpriteTransformHelper::AnchoredHorisontal(const Engine::SpriteRenderer& renderer, float anchor,
                                                          float pivot) {
    return {WorldPos(anchor, pivot, Left(), Right(), WorldWidth(renderer)), 0.0f};
}

Engine::Vector2 SpriteTransformHelper::AnchoredVertical(const Engine::SpriteRenderer& renderer, float anchor,
                                                        float pivot) {
    // Passing Up as the minimum is what makes anchor 0 the top. The pivot is not flipped with it:
    // 0 still shifts toward lower y, so with Up at 5 and height 2, anchor 0 and pivot 0 give y 4.
    return {0.0f, WorldPos(anchor, pivot, Up(), Down(), WorldHeight(renderer))};
}

Engine::Vector2 SpriteTransformHelper::Anchored(const Engine::SpriteRenderer& renderer, Engine::Vector2 anchor,
                                                Engine::Vector2 pivot) {
    // Each part leaves the other coordinate at 0, so the sum joins x and y.
    return AnchoredHorisontal(renderer, anchor.x, pivot.x) + AnchoredVertical(renderer, anchor.y, pivot.y);
}

float SpriteTransformHelper::WorldSize(float anchorMin, float anchorMax, float worldMin, float worldMax) {
    // The absolute value makes the order of anchors and edges irrelevant: 0.25 and 0.75 across -4
    // to 4 give 4 either way.
    return std::fabs(Lerp(worldMin, worldMax, anchorMax) - Lerp(worldMin, worldMax, anchorMin));
}

Engine::Vector2 SpriteTransformHelper::GetPosition(const Engine::SpriteRenderer& renderer) {
    return renderer.GetTransform()->GetPosition().XY();
}

void SpriteTransformHelper::ApplyPosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position) {
    Engine::Transform* transform = renderer.GetTransform();
    transform->SetPosition({position.x, position.y, transform->GetPosition().z});
}

} // namespace Plinth::Utilities
