#pragma once
// The "more games" strip a screen opens over itself: a scene singleton whose object shows
// while it is open. It slides up a little and fades in when it opens and goes when it
// closes, on game time or, with `isIgnoreTimeScale`, on real time. The strip's entries
// are bound by UiMoreGamesIconsPanelInitializer on the same object. Main thread only.
#include "Plinth/SingletonComponent.h"

#include <optional>

namespace Plinth::Modules::CrossPromo {

class UiMoreGamesIconsPanel final : public SingletonComponent<UiMoreGamesIconsPanel> {
public:
    static constexpr float AnimationTime = 0.3f;
    static constexpr float SlideDistance = 60.0f; ///< canvas units it rises while opening

    void Open(bool isIgnoreTimeScale);
    void Close(bool isIgnoreTimeScale);
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
    std::optional<float> _restY; ///< the anchored y it rises to, taken at the first opening
};

/// Binds the strip's entries to its buttons; IsInitialized once that is done (when it wakes:
/// the strip has no buttons of its own yet, so there is nothing more to wait for).
class UiMoreGamesIconsPanelInitializer final : public Engine::Component {
public:
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override { _isInitialized = true; }

private:
    bool _isInitialized = false;
};

} // namespace Plinth::Modules::CrossPromo
