#pragma once
// The listener of one alert and its proxy on the Java side: the Java alert calls
// onPositiveResponse, onNegativeResponse or onNeutralResponse on its own thread, and the
// matching event is raised there, with this listener as sender.
#include "Plinth/Modules/NativePlugins/Android/Alert/IAlertResponseListener.h"
#include "platform/sdk/android/NativeAlert.h"

namespace Plinth::Modules::NativePlugins::Android::Alert {

class AlertResponseListener : public IAlertResponseListener, public ::Android::IAlertResponseListener {
public:
    static constexpr const char* JavaInterfaceName = "zav.oruvudodiv.ezirive.nativeplugins.IAlertResponseListener";

    AlertResponseEvent& OnPositiveResponse() override { return _onPositive; }
    AlertResponseEvent& OnNegativeResponse() override { return _onNegative; }
    AlertResponseEvent& OnNeutralResponse() override { return _onNeutral; }

    void onPositiveResponse() override;
    void onNegativeResponse() override;
    void onNeutralResponse() override;

private:
    AlertResponseEvent _onPositive;
    AlertResponseEvent _onNegative;
    AlertResponseEvent _onNeutral;
};

} // namespace Plinth::Modules::NativePlugins::Android::Alert
