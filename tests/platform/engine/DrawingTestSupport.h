#pragma once
// Small builders for drawing tests: solid sprites, a camera, sprite objects, and a device
// that keeps a copy of each frame's draw list.
#include "platform/engine/Camera.h"
#include "platform/engine/Device.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace BpTest {

/// A sprite of one colour (0xRRGGBBAA) over a whole `width` by `height` texture.
inline Engine::Sprite SolidSprite(std::uint32_t rgba, int width, int height, float pixelsPerUnit = 100.0f,
                                  Engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto texture = std::make_shared<Engine::TextureData>();
    texture->Width = width;
    texture->Height = height;
    texture->Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), rgba);
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->Name = "solid";
    asset->Texture = std::move(texture);
    asset->Region = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    asset->Pivot = pivot;
    asset->PixelsPerUnit = pixelsPerUnit;
    return asset;
}

/// The main camera at the origin (z -100, in front of everything the tests draw).
inline Engine::Camera* AddCamera(float orthographicSize = 5.0f, Engine::Color background = Engine::Color::Black()) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->GetTransform()->SetPosition({0.0f, 0.0f, -100.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(orthographicSize);
    camera->SetBackgroundColor(background);
    return camera;
}

inline Engine::SpriteRenderer* AddSprite(const std::string& name, Engine::Sprite sprite, Engine::Vector3 position) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}

/// Keeps a copy of the last frame's draw list; texture pointers in it are only good
/// while the drawn sprites live.
class RecordingDevice final : public Engine::IDevice {
public:
    std::string_view GetName() const override { return "recording"; }
    void DrawFrame(const Engine::DrawList& frame) override {
        Last = frame;
        ++Frames;
    }
    std::shared_ptr<const Engine::TextureData> RenderText(const Engine::TextRequest& request) override {
        LastText = request;
        ++TextRequests;
        // One 10 × 20 block per character, so sizes are easy to predict.
        auto texture = std::make_shared<Engine::TextureData>();
        texture->Width = static_cast<int>(request.Text.size()) * 10;
        texture->Height = 20;
        texture->Pixels.assign(static_cast<std::size_t>(texture->Width) * 20u, 0xFFFFFFFFu);
        return texture;
    }

    Engine::DrawList Last;
    int Frames = 0;
    Engine::TextRequest LastText;
    int TextRequests = 0;
};

} // namespace BpTest
