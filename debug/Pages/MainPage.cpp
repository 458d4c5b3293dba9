#include "debug/Pages/MainPage.h"

#include "Plinth/AppDeclinations/Version.h"

namespace Plinth::Debugging {

void MainPage::BuildPage() { AddText("Zelk Version:", AppDeclinations::Version::Get()); }

} // namespace Plinth::Debugging
