#include "game/presentation/Scenery/BeachScenery.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Scenery/BallAnimation.h"
#include "game/presentation/Scenery/CloudsAnimation.h"
#include "game/presentation/Scenery/CrabAnimation.h"
#include "game/presentation/Screens/ScreenParts.h"
#include "game/presentation/Skins/ToggleImageBasedOnSkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"

namespace BlockPuzzle::Scenery {

namespace {

using Plinth::Utilities::SpriteTransformHelper;

// Behind the board (0) and the pool, in front of the background (50).
constexpr float BallZ = 20.0f;

struct CloudDef {
    const char* Name;
    float StartX;        ///< canvas units from the centre; the pass ends at -StartX
    float Y;             ///< canvas units below the top edge
    float Width;
    float Seconds;       ///< one pass
    float Alpha;
};

// Slow and far apart, drifting both ways along the top edge of the sky, above the
// header's texts: outside the screen's sides at the start and end of a pass.
constexpr CloudDef Clouds[] = {
    {"CloudNear", 700.0f, 38.0f, 230.0f, 120.0f, 0.85f},
    {"CloudFar", -760.0f, 22.0f, 160.0f, 180.0f, 0.6f},
};

/// Shown with the Bubbles skin only.
void ShowWithBubbles(Engine::GameObject* owner, Engine::SpriteRenderer* renderer, Engine::UI::Image* image) {
    auto* toggle = owner->AddComponent<ToggleImageBasedOnSkin>();
    toggle->ActivateOnSkin = GameSkin::Bubbles;
    if (renderer != nullptr) {
        toggle->spriteRenderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
    }
    if (image != nullptr) {
        toggle->targetImage = SkinImage::Of(image);
    }
}

void MakeBall() {
    Engine::GameObject* ball = Engine::GameObject::Create("BeachBall");
    auto* renderer = ball->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(ScreenParts::CommonSprite("Scenery/ball"));
    const float size = SpriteTransformHelper::WorldHeight(*renderer);
    // Its run starts just off the left edge; the lowest bounces touch the shore.
    const float lowest = SpriteTransformHelper::Down() + 0.6f * size;
    ball->GetTransform()->SetPosition({SpriteTransformHelper::Left() - size, lowest + 4.0f, BallZ});
    ShowWithBubbles(ball, renderer, nullptr);
    ball->AddComponent<BallAnimation>();
}

void MakeCrab() {
    Engine::GameObject* crab = Engine::GameObject::Create("Crab");
    crab->GetTransform()->SetPosition({0.0f, CrabAnimation::YPositionForHorizontalMovement, CrabAnimation::ZPosition});
    // The picture on a child: the walk hides it, the skin toggle switches its renderer.
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", crab);
    auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(ScreenParts::CommonSprite("Scenery/crab"));
    ShowWithBubbles(crab, renderer, nullptr);
    crab->AddComponent<CrabAnimation>();
}

} // namespace

void MakeBeachScenery() {
    MakeBall();
    MakeCrab();
}

void MakeClouds(Engine::GameObject* header) {
    if (header == nullptr) {
        return;
    }
    for (const CloudDef& def : Clouds) {
        Engine::UI::Image* image =
            Engine::UI::UiFactory::CreateImage(header, def.Name, ScreenParts::CommonSprite("Scenery/cloud"),
                                               Engine::Color{1.0f, 1.0f, 1.0f, def.Alpha});
        if (image == nullptr) {
            continue;
        }
        image->SetRaycastTarget(false);
        Engine::UI::RectTransform* rect = image->GetRectTransform();
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetSizeDelta({def.Width, def.Width * 0.5f});
        rect->SetAnchoredPosition({def.StartX, -def.Y});
        image->GetGameObject()->SetSiblingIndex(1); // just above the header's background
        ShowWithBubbles(image->GetGameObject(), nullptr, image);
        auto* cloud = image->GetGameObject()->AddComponent<CloudsAnimation>();
        cloud->AnimationTime = def.Seconds;
    }
}

} // namespace BlockPuzzle::Scenery
