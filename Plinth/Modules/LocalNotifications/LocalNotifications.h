#pragma once
// The local notifications component, kept for the whole run. For now it only keeps what it
// is started with; scheduling comes with the notifications platform. Main thread.
#include "Plinth/AppDeclinations/AppDeclinationRecords.h"
#include "Plinth/PersistentSingletonComponent.h"

#include <string>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

class LocalNotifications final : public PersistentSingletonComponent<LocalNotifications> {
public:
    /// `title` is already localized; `notifications` are the configured messages.
    void Initialize(bool isHandledManually, std::string title,
                    std::vector<AppDeclinations::LocalizedNotificationDefinition> notifications);

    bool IsHandledManually() const { return _isHandledManually; }
    const std::string& GetTitle() const { return _title; }
    const std::vector<AppDeclinations::LocalizedNotificationDefinition>& GetNotifications() const {
        return _notifications;
    }

private:
    bool _isHandledManually = false;
    std::string _title;
    std::vector<AppDeclinations::LocalizedNotificationDefinition> _notifications;
};

} // namespace Plinth::Modules::LocalNotifications
