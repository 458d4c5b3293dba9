#include "game/presentation/Layout/GameSceneCanvas.h"

#include "Plinth/Debug.h"
#include "game/presentation/Effects/ScoreBubbleSpawner.h"
#include "game/presentation/Effects/ScoreBubbleView.h"
#include "game/presentation/Layout/ScoreHeaderView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"

namespace BlockPuzzle {

void GameSceneCanvas::Awake() {
    const Engine::Handle<GameSceneCanvas> self(this);
    Engine::PointerRouting::SetUiHitTest([self](Engine::Vector2) {
        const GameSceneCanvas* canvas = self.Get();
        return canvas != nullptr && !canvas->_isInputAllowed;
    });
}

void GameSceneCanvas::OnDestroy() { Engine::PointerRouting::SetUiHitTest({}); }

void GameSceneCanvas::SetHeaderView(ScoreHeaderView* header) { _header = Engine::Handle<ScoreHeaderView>(header); }

IHeaderView* GameSceneCanvas::GetHeaderView() { return _header.Get(); }

void GameSceneCanvas::ShowScoreBubbleAnimation(std::int32_t score, float animationTime) {
    ScoreBubbleSpawner::ShowScoreBubbleAnimation(score, animationTime, GetGameObject(),
                                                 &ScoreBubbleView::CreateTemplate);
}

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

} // namespace BlockPuzzle
