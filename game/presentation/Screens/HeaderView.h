#pragma once
// The header across the top of the game canvas: the restart button on the left, the
// settings button on the right, the running score in its box in the middle with the best
// score and its crown above it, and two groups of palm leaves swaying in the corners. The
// score counts up one point per step when points are added. The restart and settings
// buttons raise OnRestart and OnSettings; the header controller sets both. Lives as long
// as the canvas; main thread only.
#include "game/rules/IHeaderView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace BlockPuzzle {

class HeaderView : public Engine::Component, public IHeaderView {
public:
    static constexpr float PalmAnimationTime = 3.0f;
    static constexpr float PalmLeavesRotationAngle = 15.0f;
    static constexpr float DelayBetweenAddingScorePoints = 0.01f;
    /// The header's height in canvas units: 15 % of the reference height.
    static constexpr float Height = 288.0f;

    /// Builds the header across the top of `canvas` (a canvas root), its background as its
    /// first child, with its parts bound. Null without an engine context.
    static HeaderView* Create(Engine::GameObject* canvas);

    // ---- parts (set by Create; any may be null) ----
    Engine::Handle<Engine::UI::Text> BestScoreText;
    Engine::Handle<Engine::UI::Text> ScoreText;
    Engine::Handle<Engine::UI::Button> SettingsButton;
    Engine::Handle<Engine::UI::Button> RestartButton;
    std::vector<Engine::Handle<Engine::GameObject>> PalmLeavesGroupLeft;
    std::vector<Engine::Handle<Engine::GameObject>> PalmLeavesGroupRight;
    std::function<void()> OnSettings;
    std::function<void()> OnRestart;
    /// Hidden debug toggle on the score's background (bound in debug builds only).
    Engine::Handle<Engine::UI::Button> ScoreBackgroundButton;

    /// Binds the buttons' clicks; called once after the parts are set.
    void Bind();

    /// Activates or deactivates the palm leaves, then the header itself.
    void Show(bool show);

    // IHeaderView
    void SetOnRestart(std::function<void()> onRestart) override { OnRestart = std::move(onRestart); }
    void SetOnSettings(std::function<void()> onSettings) override { OnSettings = std::move(onSettings); }
    /// Writes `score` at once and stops a running count-up.
    void SetScore(std::int32_t score) override;
    /// Counts up: currentScore, currentScore + 1, ... currentScore + scoreToAdd, one value
    /// every 0.01 s of game time (at least a frame each). A new count-up or SetScore takes
    /// over from one still running, so the shown score never goes back; a header hidden
    /// meanwhile shows the end value.
    void AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) override;
    void SetBestScore(std::int32_t bestScore) override;

    void OnRestartPressed();
    void OnSettingsPressed();
    /// Enables or disables the click sound of each button (the sound setting).
    void SetSettingsButtonSound(bool on);
    void SetRestartButtonSound(bool on);

    /// True while a count-up runs.
    bool IsCounting() const { return _countUp.IsRunning(); }

protected:
    void Start() override;
    /// A count-up cut short by hiding the header jumps to its end value.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void WriteScore(std::int32_t score);
    Engine::Routine AddScoreRoutine(std::int32_t currentScore, std::int32_t scoreToAdd);
    void StartPalmLeavesAnimation(float time);
    void ShowPalmLeaves(bool show);
    void OnScoreBackgroundPressed();
    static void PlayClick(Engine::UI::Button* button);

    Engine::Handle<Engine::UI::RectTransform> _crown; ///< placed beside the best score
    Engine::RoutineHandle _countUp;
    std::int32_t _countTarget = 0; ///< the value the running count-up ends on
    bool _counting = false;
    Engine::Subscription _clicks[3];
};

} // namespace BlockPuzzle
