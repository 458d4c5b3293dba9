#pragma once
// The platform's side of the tracking permission: whether it has a prompt at all, and the
// prompt itself. OnAttPopupClosed is raised on the main thread with the player's answer.
#include "platform/engine/Event.h"

#include <string>

namespace Plinth::Modules::Att {

class IAttProvider {
public:
    virtual ~IAttProvider() = default;

    /// Raised on the main thread once the prompt was answered (true: allowed).
    virtual Engine::Event<bool>& OnAttPopupClosed() = 0;
    /// The platform has such a prompt.
    virtual bool DoesHandleAtt() const = 0;
    virtual bool IsAttAccepted() const = 0;
    virtual std::string Version() const = 0;
    virtual void Initialize(bool isNewUser, bool shouldShowForOldUsers) = 0;
    virtual void ShowAttPopup() = 0;
    virtual void NotifyRoundComplete() = 0;
    virtual void NotifyGameEnd() = 0;
};

} // namespace Plinth::Modules::Att
