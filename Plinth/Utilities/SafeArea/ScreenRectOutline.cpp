/*
 * Builds a hollow rectangle from four stretched one-pixel sprites. Draw turns the rectangle into
 * four boxes, creates an edge object where its handle yields none, then places, sizes and colours
 * each one. Hide only deactivates the edges, and the next Draw switches the same objects on again.
 */
#include "Plinth/Utilities/SafeArea/ScreenRectOutline.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <memory>

namespace Plinth::Utilities::SafeArea {

namespace {

// One white pixel, tinted by each edge's colour; shared by every outline.
const Engine::Sprite& WhitePixel() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const Engine::Sprite sprite = [] {
        auto texture = std::make_shared<Engine::TextureData>();
        texture->Width = 1;
        texture->Height = 1;
        texture->Pixels = {0xFFFFFFFFu};
        auto asset = std::make_shared<Engine::SpriteAsset>();
        asset->Name = "outline_pixel";
        asset->Texture = std::move(texture);
        asset->Region = {0.0f, 0.0f, 1.0f, 1.0f};
        asset->PixelsPerUnit = 1.0f;
        return Engine::Sprite(std::move(asset));
    }();
    return sprite;
}

} // namespace

// The boxes lie inside the rectangle and share its corners. {10, 20, 100, 50} with thickness 8
// puts the right edge at x 110 - 8 = 102 and the top edge at y 70 - 8 = 62. A negative thickness
// counts as 0.
std::array<Engine::Rect, 4> OutlineBoxes(Engine::Rect rect, float thickness) {
    const float t = std::max(thickness, 0.0f);
    const float xMax = rect.x + rect.width;
    const float yMax = rect.y + rect.height;
    return {{
        {rect.x, rect.y, t, rect.height},     // left
        {xMax - t, rect.y, t, rect.height},   // right
        {rect.x, rect.y, rect.width, t},      // bottom
        {rect.x, yMax - t, rect.width, t},    // top
    }};
}

void ScreenRectOutline::Draw(Engine::GameObject* owner, Engine::Rect rect, Engine::Color color, float thickness) {
    const Engine::Camera* camera = Engine::Camera::GetMain();
    if (owner == nullptr || camera == nullptr) {
        Hide();
        return;
    }
    const float ppu = camera->GetPixelsPerUnit();
    const Engine::Vector3 ownerScale = owner->GetTransform()->GetLossyScale();
    const std::array<Engine::Rect, 4> boxes = OutlineBoxes(rect, thickness);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Engine::SpriteRenderer* edge = _edges[i].Get();
        if (edge == nullptr) {
            Engine::GameObject* object = Engine::GameObject::Create("OutlineEdge", owner);
            if (object == nullptr) {
                return;
            }
            edge = object->AddComponent<Engine::SpriteRenderer>();
            edge->SetSprite(WhitePixel());
            // Sliced mode lets SetSize below decide the edge's extent.
            edge->SetDrawMode(Engine::SpriteDrawMode::Sliced);
            _edges[i] = Engine::MakeHandle(edge);
        }
        const Engine::Rect& box = boxes[i];
        const Engine::Vector3 centre =
            camera->ScreenToWorldPoint({box.x + box.width * 0.5f, box.y + box.height * 0.5f, 0.0f});
        Engine::GameObject* object = edge->GetGameObject();
        object->SetActive(true);
        // Only x and y come from the camera's conversion; z is the fixed Depth.
        object->GetTransform()->SetPosition({centre.x, centre.y, Depth});
        // The size is local: undo the owner's scale so the edge keeps its pixel size.
        const float sx = ownerScale.x != 0.0f ? ownerScale.x : 1.0f;
        const float sy = ownerScale.y != 0.0f ? ownerScale.y : 1.0f;
        // A box 200 pixels wide at 100 pixels per unit under an owner scaled by 2 gets 200 / 100 /
        // 2 = 1 local unit. A zero scale is taken as 1 to avoid dividing by zero.
        edge->SetSize({box.width / ppu / sx, box.height / ppu / sy});
        edge->SetColor(color);
    }
}

void ScreenRectOutline::Hide() {
    for (const auto& handle : _edges) {
        // Edges not yet made, or already gone, are skipped.
        if (Engine::SpriteRenderer* edge = handle.Get()) {
            edge->GetGameObject()->SetActive(false);
        }
    }
}

} // namespace Plinth::Utilities::SafeArea
