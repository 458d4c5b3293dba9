#pragma once
// The platform's rating prompt, and the answers of a prompt the app draws itself.
#include "platform/engine/Event.h"

namespace Plinth::Modules::AppRating {

class IAppRatingPopup {
public:
    virtual ~IAppRatingPopup() = default;
    virtual void ShowRatingPopup() = 0;
};

/// A prompt that reports what the player chose. Raised on any thread: the module moves
/// its work to the main thread.
class IAppRatingCustomPopup {
public:
    virtual ~IAppRatingCustomPopup() = default;
    virtual Engine::Event<>& OnRated() = 0;
    virtual Engine::Event<>& OnNeverRemind() = 0;
    virtual Engine::Event<>& OnRemindMeLater() = 0;
};

} // namespace Plinth::Modules::AppRating
