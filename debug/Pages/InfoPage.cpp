#include "debug/Pages/InfoPage.h"

#include "Plinth/AppDeclinations/Version.h"

namespace Plinth::Debugging {

void InfoPage::BuildPage() { AddLongText("Zelk Version:", AppDeclinations::Version::Get()); }

} // namespace Plinth::Debugging
