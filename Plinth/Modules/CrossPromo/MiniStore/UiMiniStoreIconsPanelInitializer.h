#pragma once
// Binds the promoted games to the mini store once the cross-promotion module has built its
// list: one button per game (at most MaxApps in portrait, the first of the list), the
// layout told how many, and each button set to run its game when it is installed (checked
// once, here) or else to open its store page. Until then the panel opens and closes
// without icons. The wait looks once a frame while the module is missing or still
// building, and ends for good when the module has finished with no games (it never builds
// twice) or the start-up finished without making it, so an empty list costs nothing
// afterwards. A component of the mini store's
// object; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace Plinth::Modules::CrossPromo::MiniStore {

class UiMiniStoreAppIconButton;
class UiMiniStoreIconsPanelAnimations;
class UiMiniStoreIconsPanelFactory;
class UiMiniStoreIconsPanelLayout;

class UiMiniStoreIconsPanelInitializer : public Engine::Component {
public:
    static constexpr int MaxApps = 6;

    /// Raised once the games are bound, when set.
    std::function<void()> OnInitialize;
    /// Called for every tap of a game (the panel sets it when it wakes).
    std::function<void(UiMiniStoreAppIconButton&)> OnIconClicked;

    bool IsInitialized() const { return _isInitialized; }
    /// True once the wait gave up: the module finished with no games.
    bool HasGivenUp() const { return _hasGivenUp; }

protected:
    void Start() override;

private:
    Engine::Routine InitializeRoutine();
    /// Binds the module's games (there is at least one).
    void Bind();

    bool _isInitialized = false;
    bool _hasGivenUp = false;
};

} // namespace Plinth::Modules::CrossPromo::MiniStore
