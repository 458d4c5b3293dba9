#pragma once
// Stand-ins of the iOS native functions that read the user defaults an earlier, native
// edition of the app left behind, answered by the desktop under --platform ios. No native
// edition ever ran on a desktop, so the defaults start empty; SetUserDefault* fill them for
// a test or a tool. As on iOS, a number read for a missing key answers 0 (false), a text
// answers nothing. Any thread.
#include <optional>
#include <string>
#include <vector>

namespace Ios {

bool natPreferenceHasSavedDataForKey(const std::string& key);
void natRemovePreferenceData(const std::string& key);
double natPreferenceGetDouble(const std::string& key);
int natPreferenceGetInt(const std::string& key);
bool natPreferenceGetBool(const std::string& key);
std::optional<std::string> natPreferenceGetString(const std::string& key);
/// The dispatched custom events' names joined by ";".
std::string natGetDispatchedCustomEvents();

void SetUserDefaultDouble(const std::string& key, double value);
void SetUserDefaultInt(const std::string& key, int value);
void SetUserDefaultBool(const std::string& key, bool value);
void SetUserDefaultString(const std::string& key, const std::string& value);
void SetDispatchedCustomEvents(const std::vector<std::string>& names);
/// Forgets every default.
void ClearUserDefaults();

} // namespace Ios
