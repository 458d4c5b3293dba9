#pragma once
// The local notifications module: its permission, the notification that opened the app,
// test notifications and the schedule. Rebuilt each time it shows, so it follows a module
// that started after the menu. The module's platform and record are taken on first need and
// kept while the same module lives; the page never creates the module.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::LocalNotifications {
class ILocalNotificationsPlatform;
class LocalNotifications;
struct Data;
} // namespace Plinth::Modules::LocalNotifications

namespace Plinth::Debugging::NativePages {

class LocalNotificationsDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "Local Notifications"; }

protected:
    void OnPageShown() override;

private:
    void Rebuild();
    /// The module, or null; drops the cached platform and record when it changed.
    Plinth::Modules::LocalNotifications::LocalNotifications* Module();
    Plinth::Modules::LocalNotifications::ILocalNotificationsPlatform* Platform();
    const Plinth::Modules::LocalNotifications::Data* Record();
    std::string PermissionStatusText();
    std::string OpenedFromNotificationText();

    Engine::Handle<Plinth::Modules::LocalNotifications::LocalNotifications> _module;
    Plinth::Modules::LocalNotifications::ILocalNotificationsPlatform* _platform = nullptr;
    const Plinth::Modules::LocalNotifications::Data* _data = nullptr;
    int _unknownStatusLogged = -1;
};

} // namespace Plinth::Debugging::NativePages
