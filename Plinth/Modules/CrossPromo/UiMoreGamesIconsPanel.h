#pragma once
// The "more games" strip a screen opens over itself: a horizontal, scrollable row of the
// publisher's other games with their names. Its siblings on the same object do the work:
// UiMoreGamesIconsPanelInitializer fills it once the cross-promotion module is ready,
// UiMoreGamesIconsPanelFactory makes the icons and UiMoreGamesIconsPanelAnimations moves
// them. Each opening raises OnOpen, on which every icon counts one impression and shows
// its game again. A second Open or Close in a row does nothing. Scene singleton; main
// thread only.
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <functional>

namespace Plinth::Modules::CrossPromo {

namespace MoreGames {
class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelInitializer;
} // namespace MoreGames

class UiMoreGamesIconsPanel final : public SingletonComponent<UiMoreGamesIconsPanel> {
public:
    /// Opens animated; `isIgnoreTimeScale` runs every tween of the opening on unscaled time.
    void Open(bool isIgnoreTimeScale);
    /// Closes animated.
    void Close(bool isIgnoreTimeScale);
    /// The same on unscaled time, for controls in the scene.
    void OpenPanel() { Open(true); }
    void ClosePanel() { Close(true); }

    bool IsOpen() const { return _isOpen; }
    /// The initializer's flag: the games are bound to the icons.
    bool IsInitialized() const;
    /// Subscribes to the initializer's OnInitialize (an inactive token without one).
    [[nodiscard]] Engine::Subscription SubscribeOnInitialize(std::function<void()> handler);

    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

protected:
    void OnAwake() override;

private:
    void OpenInternal(bool immediately, bool isIgnoreTimeScale);
    void CloseInternal(bool immediately, bool isIgnoreTimeScale);
    MoreGames::UiMoreGamesIconsPanelAnimations* Animations();
    MoreGames::UiMoreGamesIconsPanelInitializer* Initializer() const;

    bool _isOpen = false;
    Engine::Handle<MoreGames::UiMoreGamesIconsPanelAnimations> _animations;
    mutable Engine::Handle<MoreGames::UiMoreGamesIconsPanelInitializer> _initializer;
};

} // namespace Plinth::Modules::CrossPromo
