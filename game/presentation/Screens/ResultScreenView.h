#pragma once
// The end-of-game screen: the final score counted up digit by digit with a tick, the best
// score, a growing and shrinking badge over a dark backdrop for a new best, play again,
// tell friends (its icon shows the messenger a share is likely to go to), the more-games
// strip, and the medium rectangle asked of the canvas once the count-up (and the
// celebration) is over.
//
// The canvas makes it once from CreateTemplate and opens it at every game over:
// activate, ResultScreenActivated, slide in, SetScoreData, AddScoreWithAnimation. Play
// again raises OnPlayAgainAction (the game leaves for a new game) and puts the screen
// away. Each press of play again or tell friends acts once: presses while one is on its
// way are ignored, and the buttons take none during the first second.
//
// Timing is game time: the count-up and the more-games wait are routines of the screen,
// the celebration is tweens of its parts, and all of them stop when it is deactivated.
// Main thread only.
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/Modules/Sharing/ISharePlatform.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {
class AudioSource;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI
namespace Plinth::Modules::CrossPromo {
class UiMoreGamesIconsPanel;
namespace MoreGames {
class UiMoreGamesIconsPanelInitializer;
}
} // namespace Plinth::Modules::CrossPromo

namespace BlockPuzzle {

class ResultScreenView final : public Engine::Component {
public:
    static constexpr float DelayBeforeShowingBestScoreAnimation = 0.5f;
    static constexpr float BestScoreAnimationTime = 2.0f;
    static constexpr float BestScoreImageMaxSizeToNormalSizeRatio = 4.0f;
    static constexpr float BestScoreImageMaxSizeShrunkToNormalSizeRatio = 3.0f;
    static constexpr float ButtonsActivationDelayTime = 1.0f;
    // One celebration of the badge.
    static constexpr float BadgeAppearanceTime = 2.0f / 3.0f;
    static constexpr float BadgeStayAndMoveTime = 2.0f / 3.0f;
    static constexpr float BadgeStayTime = 1.0f / 6.0f;
    static constexpr float BadgeMovementTime = 0.5f;
    static constexpr float BadgeShrinkTime = 0.22f;
    static constexpr float BadgeGrowTime = 0.4466667f;
    static constexpr float BackgroundAlpha = 0.5f;
    /// The wait before the more-games strip opens after a count-up without a new best.
    static constexpr float MoreIconsDelay = 0.1f;

    static constexpr const char* ResultsScreenBanReason = "Results Screen shown";
    // The messengers whose icon the share button shows.
    static constexpr const char* MessengerAndroid = "com.facebook.orca";
    static constexpr const char* WhatsAppAndroid = "com.whatsapp";
    static constexpr const char* MessengerIos = "fb-messenger";
    static constexpr const char* WhatsAppIos = "whatsapp";

    /// Builds the screen under `parent` with its parts bound, inactive, laid out for the
    /// device class.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    // ---- parts, set by the template (any may stay unset) ----
    Engine::Handle<Engine::UI::Text> ScoreText;
    Engine::Handle<Engine::UI::Text> BestScoreText;
    Engine::Handle<Engine::UI::Image> BestScoreBackground;
    Engine::Handle<Engine::UI::Image> GlowImage;
    Engine::Handle<Engine::UI::Image> BestScoreImage;
    Engine::Handle<Engine::UI::Button> PlayAgainButton;
    Engine::Handle<Engine::UI::Button> TellFriendsButton;
    Engine::Handle<Engine::UI::Image> appIcon;
    Engine::Sprite facebookIcon;
    Engine::Sprite whatsappIcon;
    /// The fixed picture a share carries.
    Plinth::Modules::Sharing::ShareImage SharingImageWithoutScore;
    Engine::Handle<Plinth::Modules::CrossPromo::UiMoreGamesIconsPanel> moreGamesIconPanel;
    Engine::Handle<Plinth::Modules::CrossPromo::MoreGames::UiMoreGamesIconsPanelInitializer> moreGamesIconInitializer;
    /// The sea wave that came up with the screen (set by the canvas).
    Engine::Handle<Engine::GameObject> SeaWave;

    /// Raised when play again goes ahead, before the screen is put away.
    Engine::Event<> OnPlayAgainAction;

    /// Subscribes the buttons and play again's own steps; once, by the builder, after the
    /// parts are set.
    void Bind();

    // ---- called by the canvas ----
    /// Button sounds follow the sound setting, the footer banner is banned while the screen
    /// is up, and the buttons take no press for the first second.
    void ResultScreenActivated();
    void SetScoreData(std::int32_t score, std::int32_t bestScore);
    /// Counts `scoreToShow` up from 0; with `showBestScoreAnimation` the celebration follows.
    void AddScoreWithAnimation(std::int32_t scoreToShow, bool showBestScoreAnimation);

    /// The steps the count-up shows for `score`, in order (10000, 11000, ... for 12345).
    static std::vector<std::int32_t> CountUpSteps(std::int32_t score);
    /// Whether the count-up is still running.
    bool IsCounting() const { return _counting; }

protected:
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ButtonsSetup();
    void OnPlayAgainSubscribe();
    void EnableButtons(bool enable);
    void UpdateButtonsSounds(bool isSoundOn);
    void OnPlayAgainPressed();
    void OnTellFriendsPressed();
    void ShareAndroid();
    void ShareIOS();
    void SetCorrectAppIcon();
    void ShowBestScoreAnimation();
    void RequestMiddleRectBanner();
    void PutAway();
    Engine::Routine AddScoreRoutine(std::int32_t scoreToShow, bool showBestScoreAnimation);
    Engine::Routine ShowMoreIcons(float delay);

    Engine::Subscription _playAgainClick;
    Engine::Subscription _tellFriendsClick;
    Engine::Subscription _playAgainAction;
    Engine::DelayedCall _buttonsActivation;
    Engine::DelayedCall _playAgainCall;   ///< pending between a play-again press and its action
    Engine::DelayedCall _tellFriendsCall; ///< pending between a tell-friends press and the share
    Engine::RoutineHandle _countUp;
    bool _counting = false;
    Engine::Vector2 _badgeRest; ///< the badge's anchored place on the screen
    Plinth::Modules::Advertisement::AdVisibilityBanHandle _resultsScreenBan;
};

} // namespace BlockPuzzle
