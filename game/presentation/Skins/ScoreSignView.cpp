/*
 * Builds a praise sign and drives its short life from one clock. Create assembles the parts and
 * returns the root for the caller to place. Update then adds each frame's time to _age, and Pose
 * works out scale, height and opacity from that age alone, so a long frame skips ahead without
 * upsetting the end pose.
 */
#include "game/presentation/Skins/ScoreSignView.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace BlockPuzzle {

namespace {

// Overshoots a little and settles: the sign pops.
float EaseOutBack(float t) {
    constexpr float s = 1.70158f;
    const float u = t - 1.0f;
    // At t = 0, u is -1 and the result is 0; at t = 1, u is 0 and the result is 1. In between it
    // passes 1: t = 0.5 gives about 1.09.
    return 1.0f + u * u * ((s + 1.0f) * u + s);
}

} // namespace

Engine::GameObject* ScoreSignView::Create(Engine::GameObject* parent, GameSkin skin, std::string phrase) {
    Engine::GameObject* root = Engine::GameObject::Create("ScoreObject", parent);
    if (root == nullptr) {
        return nullptr;
    }
    auto* view = root->AddComponent<ScoreSignView>();
    const std::string folder(skin == GameSkin::Wood ? Art::SpritePaths::WoodSkin : Art::SpritePaths::BubblesSkin);

    Engine::GameObject* signObject = Engine::GameObject::Create("Sign", root);
    auto* sign = signObject->AddComponent<Engine::SpriteRenderer>();
    sign->SetSprite(Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath(folder + "sign")));
    sign->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    sign->SetSize({SignWidth, SignHeight});
    view->_sign = Engine::MakeHandle(sign);

    Engine::GameObject* textObject = Engine::GameObject::Create("Text", root);
    // Nearer the camera than the sign.
    textObject->GetTransform()->SetLocalPosition({0.0f, 0.04f, -0.01f});
    auto* text = textObject->AddComponent<Engine::TextRenderer>();
    text->SetText(std::move(phrase));
    text->SetFontSize(0.62f);
    text->SetFontStyle(Engine::FontStyle::Bold);
    // Kept in the view because Pose writes the text's colour every frame and changes only its
    // alpha.
    view->_textColor = skin == GameSkin::Wood ? Engine::Color{0.36f, 0.18f, 0.07f, 1.0f} : Engine::Color::White();
    text->SetColor(view->_textColor);
    view->_text = Engine::MakeHandle(text);

    // Zero width and height keep the sign unseen until the first Pose.
    root->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    return root;
}

void ScoreSignView::Update() {
    _age += Engine::Time::GetDeltaTime();
    Pose();
    if (_age >= PopTime + StayTime + FadeTime) {
        Engine::Destroy(GetGameObject());
    }
}

void ScoreSignView::Pose() {
    Engine::Transform* transform = GetTransform();
    // Taken only once: later frames read a height that already includes the rise, and adding to it
    // again would make the sign speed away.
    if (!_placed) {
        // The caller places the object after creating it; the rise starts from there.
        _baseY = transform->GetLocalPosition().y;
        _placed = true;
    }
    const float scale = _age < PopTime ? EaseOutBack(_age / PopTime) : 1.0f;
    transform->SetLocalScale({scale, scale, 1.0f});
    // Stays 0 until 0.9 s. At 1.1 s it is 0.2 / 0.4 = 0.5, so the sign is half transparent and has
    // risen 0.6 * 0.25 = 0.15.
    const float fade = std::clamp((_age - PopTime - StayTime) / FadeTime, 0.0f, 1.0f);
    Engine::Vector3 position = transform->GetLocalPosition();
    position.y = _baseY + RiseDistance * fade * fade;
    transform->SetLocalPosition(position);
    const float alpha = 1.0f - fade;
    if (Engine::SpriteRenderer* sign = _sign.Get()) {
        sign->SetColor({1.0f, 1.0f, 1.0f, alpha});
    }
    if (Engine::TextRenderer* text = _text.Get()) {
        text->SetColor({_textColor.r, _textColor.g, _textColor.b, alpha});
    }
}

} // namespace BlockPuzzle
