#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"

namespace Plinth::Modules::LocalNotifications {

void LocalNotifications::Initialize(bool isHandledManually, std::string title,
                                    std::vector<AppDeclinations::LocalizedNotificationDefinition> notifications) {
    _isHandledManually = isHandledManually;
    _title = std::move(title);
    _notifications = std::move(notifications);
}

} // namespace Plinth::Modules::LocalNotifications
