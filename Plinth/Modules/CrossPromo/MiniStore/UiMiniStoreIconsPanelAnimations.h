#pragma once
// The mini store's scale animations: its four containers pop in together and its icons
// one after another (the first after DelayOpen, each next DelayBetweenIcons later), and
// the containers shrink away on closing while the backdrop goes at once. With the expand
// method the icons from the tenth on wait for the layout's expand. Tweens of the tween
// library, on game time or on real time. A component of the mini store's object; main
// thread only.
#include "Plinth/Modules/CrossPromo/MiniStore/IMiniStoreLayoutParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Ease.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Plinth::Modules::CrossPromo::MiniStore {

class UiMiniStoreIconsPanelFactory;

class UiMiniStoreIconsPanelAnimations : public Engine::Component, public IMiniStoreLayoutAnimations {
public:
    /// The tenth icon is the first one the expand method keeps back.
    static constexpr int FirstExpandedIcon = 10;

    float delayOpen = 0.4f;         ///< seconds before the first icon pops in
    float delayBetweenIcons = 0.15f; ///< seconds between two icons
    float timeScaleOpen = 0.4f;     ///< seconds of each opening tween
    float timeScaleClose = 0.4f;    ///< seconds of the closing tweens
    Tween::Ease easeOpen = Tween::Ease::OutBack;
    Tween::Ease easeClose = Tween::Ease::InBack;
    // The four containers that scale in and out together (scene; any may be missing).
    Engine::Handle<Engine::GameObject> container;
    Engine::Handle<Engine::GameObject> content;
    Engine::Handle<Engine::GameObject> contentLandscape;
    Engine::Handle<Engine::GameObject> contentPortrait;
    /// The dim backdrop, shown while open (scene).
    Engine::Handle<Engine::GameObject> background;
    /// Landscape lists of 10 or more: icons from the tenth on wait for the expand.
    bool useExpandMethod = false;
    /// The source of the buttons; the sibling factory when unset.
    Engine::Handle<UiMiniStoreIconsPanelFactory> PanelFactory;

    void Open(bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    /// The containers at full size and the backdrop shown, at once (running tweens end).
    void OpenImmediately();
    /// The containers at scale 0 and the backdrop hidden, at once.
    void CloseImmediately();
    void SetBackground(bool isActive);
    /// The x-th (1-based) to the last icon pop in on real time, the x-th at once.
    void OpenButtonsFromXandAbove(int x) override;
    /// The x-th to the last icon vanish at once.
    void CloseButtonsFromXandAbove(int x) override;

protected:
    void Awake() override;

private:
    UiMiniStoreIconsPanelFactory* GetFactory();
    template <class F>
    void ForEachContainer(F&& f);
};

} // namespace Plinth::Modules::CrossPromo::MiniStore
