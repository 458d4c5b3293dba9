#include "debug/Pages/RemoteConfig/InstallationInfoDebugPage.h"

#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"

namespace Plinth::Debugging::Pages {

void InstallationInfoDebugPage::BuildPage() {
    using Modules::InstallationInfo::InstallationInfo;
    AddText("Launch Type", Modules::InstallationInfo::ToString(InstallationInfo::GetLaunchType()));
    AddText("Previous Version", InstallationInfo::GetPreviousVersion().ToString());
    AddLongText("Installation History", InstallationInfo::GetHistoryString());
}

} // namespace Plinth::Debugging::Pages
