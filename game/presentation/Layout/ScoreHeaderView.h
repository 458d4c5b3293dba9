#pragma once
// A plain header for the game scene until the screen canvas brings the full one: the
// skin's header strip across the top of the screen with the score in its pill and the best
// score beside the crown, drawn in the world like the board. It has no buttons: the
// restart and settings delegates are kept and never raised. Main thread only.
#include "game/rules/IHeaderView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TextRenderer.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

class ScoreHeaderView : public Engine::Component, public IHeaderView {
public:
    /// Seconds per point of a count-up.
    static constexpr float ScoreCountStepTime = 0.01f;

    /// A header object `width` by `height` world units whose top edge is at world y `top`,
    /// centred on x = 0. Null without an engine context.
    static ScoreHeaderView* Create(Engine::GameObject* parent, float width, float height, float top);

    // IHeaderView
    void SetOnRestart(std::function<void()> onRestart) override { _onRestart = std::move(onRestart); }
    void SetOnSettings(std::function<void()> onSettings) override { _onSettings = std::move(onSettings); }
    void SetScore(std::int32_t score) override;
    void AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) override;
    void SetBestScore(std::int32_t bestScore) override;

    /// What the texts show now.
    std::int32_t GetShownScore() const { return _shownScore; }
    std::int32_t GetShownBestScore() const { return _shownBestScore; }
    /// True while a count-up runs.
    bool IsCounting() const { return _shownScore != _targetScore; }

private:
    void ShowScore(std::int32_t score);

    Engine::Handle<Engine::TextRenderer> _scoreText;
    Engine::Handle<Engine::TextRenderer> _bestText;
    std::function<void()> _onRestart;
    std::function<void()> _onSettings;
    std::int32_t _shownScore = 0;
    std::int32_t _targetScore = 0;
    std::int32_t _shownBestScore = 0;
    float _countValue = 0.0f;
    Tween::Tweener _countUp;
};

} // namespace BlockPuzzle
