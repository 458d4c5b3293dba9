#pragma once
// The mini store: a scene's panel of the publisher's other games. A scene may have none,
// and a screen's more-games button shows only where it exists. This is the panel's
// opening and closing as other screens see it (its icons come with the cross-promotion
// screens). Scene singleton; main thread only.
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Event.h"

#include <string>

namespace Plinth::Modules::CrossPromo {

class ICrossPromoLocationDefiner;

class UiMiniStoreIconsPanel : public SingletonComponent<UiMiniStoreIconsPanel> {
public:
    /// Opens the panel and remembers `location`'s name for the panel's analytics;
    /// `isIgnoreTimeScale` runs its animation on unscaled time. OnOpen when it was closed.
    void Open(const ICrossPromoLocationDefiner* location, bool isIgnoreTimeScale);
    /// OnClose when it was open.
    void Close(bool isIgnoreTimeScale);

    bool IsOpen() const { return _isOpen; }
    /// The location of the last opening ("" before one, or without a location).
    const std::string& GetLocationName() const { return _locationName; }

    Engine::Event<> OnOpen;
    Engine::Event<> OnClose;

private:
    bool _isOpen = false;
    std::string _locationName;
};

} // namespace Plinth::Modules::CrossPromo
