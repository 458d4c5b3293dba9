/*
 * Stands in for the game's UI canvas with little more than a header and score bubbles: the
 * requests for popups and screens are logged, answered at once or ignored, so a session can run on
 * without them. Input blocking and the banner's height go through process-wide state, the pointer
 * hit test and SpriteTransformHelper, which Awake and the banner measurement set and OnDestroy
 * resets.
 */
#include "game/presentation/Layout/GameSceneCanvas.h"

#include "Plinth/Debug.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Effects/ScoreBubbleSpawner.h"
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/Layout/ScoreHeaderView.h"
#include "game/rules/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Screen.h"

#include <cmath>

namespace BlockPuzzle {

void GameSceneCanvas::Awake() {
    const Engine::Handle<GameSceneCanvas> self(this);
    // While input is disallowed every point counts as UI. The lambda holds a handle, not a raw
    // pointer, so after the canvas is gone it answers false instead of reading a dead object.
    Engine::PointerRouting::SetUiHitTest([self](Engine::Vector2) {
        const GameSceneCanvas* canvas = self.Get();
        return canvas != nullptr && !canvas->_isInputAllowed;
    });
}

void GameSceneCanvas::OnDestroy() {
    Engine::PointerRouting::SetUiHitTest({});
    // The banner was measured for this scene's camera.
    Plinth::Utilities::SpriteTransformHelper::SetAdsHeight(0.0f);
}

// The width is the full screen's; the height is 50 units scaled by dpi / 160, so 320 dpi gives a
// density of 2 and 100 pixels. Tablets take a flat 180 pixels whatever their density.
Engine::Vector2 GameSceneCanvas::GetFooterBannerSizeInPixels() {
    const int width = Engine::Screen::GetWidth();
    const int height = Engine::Screen::GetHeight();
    float density = Engine::Screen::GetDpi() / 160.0f;
    // On this iPhone screen the plain formula would give 401 / 160 = 2.51, about 125 pixels; the
    // fixed density gives about 144.
    if (Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer &&
        (height == 1920 || width == 1080) && std::fabs(Engine::Screen::GetDpi() - 401.0f) < 1.0f) {
        density = 2.8875f;
    }
    const bool tablet = Engine::Application::GetDeviceClass() == Engine::DeviceClass::Tablet;
    return {static_cast<float>(width), tablet ? 180.0f : density * 50.0f};
}

float GameSceneCanvas::GetBannerTopYPosition(bool getSizeOfVisibleBanner) {
    using Plinth::Utilities::SpriteTransformHelper;
    // No ads module in this scene yet: no banner ever shows.
    const float pixels = getSizeOfVisibleBanner ? 0.0f : GetFooterBannerSizeInPixels().y;
    const Engine::Camera* camera = Engine::Camera::GetMain();
    if (camera == nullptr) {
        return SpriteTransformHelper::Down();
    }
    const float top = camera->ScreenToWorldPoint({0.0f, pixels, 0.0f}).y;
    // Clear the previous height first, so that Down() on the next line is measured without an
    // earlier banner and repeated calls don't add up. The final Down() then takes the new height
    // into account.
    SpriteTransformHelper::SetAdsHeight(0.0f);
    SpriteTransformHelper::SetAdsHeight(top - SpriteTransformHelper::Down());
    return SpriteTransformHelper::Down();
}

void GameSceneCanvas::SetHeaderView(ScoreHeaderView* header) { _header = Engine::Handle<ScoreHeaderView>(header); }

IHeaderView* GameSceneCanvas::GetHeaderView() { return _header.Get(); }

void GameSceneCanvas::ShowScoreBubbleAnimation(std::int32_t score, float animationTime) {
    ScoreBubbleSpawner::ShowScoreBubbleAnimation(score, animationTime, GetGameObject(),
                                                 &ScoreBubbleView::CreateTemplate);
}

// Declines synchronously: onNo runs before this returns, so the caller's state must be ready for
// it. onYes is never called.
void GameSceneCanvas::ShowRevivePopup(std::int32_t /*score*/, std::function<void()> /*onYes*/,
                                      std::function<void()> onNo) {
    Plinth::Debug::Log("GameSceneCanvas: no revive popup in this scene; the offer is declined");
    if (onNo) {
        onNo();
    }
}

void GameSceneCanvas::ShowNewGamePanel(bool /*fromSettings*/, std::function<void()> /*onCloseSettings*/) {
    Plinth::Debug::Log("GameSceneCanvas: no new-game panel in this scene");
}

void GameSceneCanvas::ShowLegalUi() { Plinth::Debug::Log("GameSceneCanvas: no legal screen in this scene"); }

void GameSceneCanvas::HideSettingsScreen(ISettingsView* /*view*/, float /*animationTime*/, bool /*showAds*/) {}

// Always null, so callers must check the result before using the view.
ISettingsView* GameSceneCanvas::ShowSettingsScreen(float /*animationTime*/) {
    Plinth::Debug::Log("GameSceneCanvas: no settings screen in this scene");
    return nullptr;
}

void GameSceneCanvas::ShowBlackOverlay(float /*tweenTime*/, float /*startAlpha*/, float /*endAlpha*/,
                                       bool /*hideOnFinish*/, float /*stayOnScreenTime*/) {}

void GameSceneCanvas::ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float /*animationTime*/) {
    Plinth::Debug::LogFormat("GameSceneCanvas: no result screen in this scene (score {0}, best {1}); a new game follows",
                             score, bestScore);
    // What the result screen's play button would do, on the next frame: the game over's
    // own steps finish before the new game starts.
    Engine::CallLater(this, 0.0f, [] {
        // Looked up when the call runs, since the controller may be gone by then.
        if (GameController* game = GameController::Instance()) {
            game->OnPlayAgain.Raise();
        }
    });
}

} // namespace BlockPuzzle
