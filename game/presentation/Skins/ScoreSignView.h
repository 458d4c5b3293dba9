#pragma once
// The ready-made praise object of a skin pack: a sign with the localized praise word that
// pops up, stays a moment, floats up fading and removes itself (about 1.3 s). Made by the
// packs' score object templates (SkinPacks.h). Main thread.
#include "game/presentation/Skins/GameSkin.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextRenderer.h"

#include <string>

namespace BlockPuzzle {

class ScoreSignView : public Engine::Component {
public:
    static constexpr float PopTime = 0.25f;
    static constexpr float StayTime = 0.65f;
    static constexpr float FadeTime = 0.4f;
    static constexpr float RiseDistance = 0.6f;
    /// Size of the sign in world units.
    static constexpr float SignWidth = 3.4f;
    static constexpr float SignHeight = 1.2f;

    /// A new sign object under `parent` showing `phrase` in `skin`'s style.
    static Engine::GameObject* Create(Engine::GameObject* parent, GameSkin skin, std::string phrase);

    float GetAge() const { return _age; }

protected:
    void Update() override;

private:
    void Pose();

    Engine::Handle<Engine::SpriteRenderer> _sign;
    Engine::Handle<Engine::TextRenderer> _text;
    Engine::Color _textColor = Engine::Color::White();
    float _baseY = 0.0f;
    bool _placed = false;
    float _age = 0.0f;
};

} // namespace BlockPuzzle
