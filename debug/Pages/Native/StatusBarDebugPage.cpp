#include "debug/Pages/Native/StatusBarDebugPage.h"

#include "Plinth/Modules/StatusBar/StatusBarAndroid.h"

namespace Plinth::Debugging::NativePages {

using Modules::StatusBar::StatusBarAndroid;

void StatusBarDebugPage::BuildPage() {
    AddLongText("Status bar visibility", "");
    AddButton("Visible", {"SetStatusBarVisibility", [] { StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply(); }});
    AddButton("Invisible",
              {"SetStatusBarVisibility", [] { StatusBarAndroid::Applier().SetStatusBarVisibility(false).Apply(); }});
    AddLongText("Status bar color", "");
    AddButton("Black",
              {"SetStatusBarTextColorBlack", [] { StatusBarAndroid::Applier().SetStatusBarTextColorBlack(true).Apply(); }});
    AddButton("White", {"SetStatusBarTextColorBlack",
                        [] { StatusBarAndroid::Applier().SetStatusBarTextColorBlack(false).Apply(); }});
    AddText("Last visibility set:", [] { return std::to_string(StatusBarAndroid::GetLastSetUiVisibilityValue()); });
    AddText("Last window Flags set:", [] { return std::to_string(StatusBarAndroid::GetLastWindowSetFlags()); });
}

} // namespace Plinth::Debugging::NativePages
