#pragma once
// Fills the more-games strip once the cross-promotion module is ready: the factory makes
// the icons, the strip is put in its closed state, and each icon gets its game, its shadow
// and its tap (an installed game runs, any other takes the default operation; the
// installed state is read once, here). Starts when it starts; IsInitialized and
// OnInitialize once done. Scene component on the strip's object; main thread only.
#include "Plinth/Modules/CrossPromo/MoreGames/ClickOperationType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Plinth::Modules::CrossPromo::MoreGames {

class UiMoreGamesIconsPanelAnimations;
class UiMoreGamesIconsPanelFactory;

/// What the debug tools may read of the strip's set-up.
class IMoreGamesIconsDebug {
public:
    virtual ~IMoreGamesIconsDebug() = default;
    virtual bool IconsWithShadow() const = 0;
    virtual ClickOperationType GetClickOperationType() const = 0;
};

class UiMoreGamesIconsPanelInitializer final : public Engine::Component, public IMoreGamesIconsDebug {
public:
    Engine::Event<> OnInitialize;
    bool iconsWithShadow = true;
    /// For games that are not installed; None makes their icons ignore taps.
    ClickOperationType defaultOperationType = ClickOperationType::None;

    bool IsInitialized() const { return _isInitialized; }
    /// Waits for the cross-promotion module, then fills the strip; ends at once when done before.
    Engine::Routine Initialize();

    bool IconsWithShadow() const override { return iconsWithShadow; }
    ClickOperationType GetClickOperationType() const override { return defaultOperationType; }

protected:
    void Start() override;

private:
    bool _isInitialized = false;
    bool _isInitializing = false;
    Engine::Handle<UiMoreGamesIconsPanelAnimations> PanelAnimations;
    Engine::Handle<UiMoreGamesIconsPanelFactory> PanelFactory;
};

} // namespace Plinth::Modules::CrossPromo::MoreGames
