#pragma once
// Stand-ins of the native functions linked into the iOS app that the native facade calls,
// answered by the desktop under --platform ios: the country from the system locale's
// region or the --country setting, iPhone or iPad from the Application's device class,
// the screen in points from the engine's Screen, links and mail through the engine's
// ExternalUrl (SDL_OpenURL, never a shell). Main thread.
#include <string>

namespace Ios {

/// Upper-case two-letter code; empty when neither the setting nor the locale names a region.
std::string natGetCountryISO2Code();
/// Opens a mail to `recipient` with `subject` and `body` as a mailto link. False when this
/// desktop cannot open it, as an iPhone without a mail account answers.
bool natOpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body);
/// Opens `url`; `title` (may be empty) is not used on a desktop. True when it opened.
bool natOpenUrl(const std::string& url, const std::string& title);
bool natIsiPhone();
bool natIsiPad();
/// A desktop window is never the old 3.5-inch iPhone.
bool natIsiPhone4();
/// The screen in points, rounded.
int natGetScreenWidth();
int natGetScreenHeight();

/// The mailto link natOpenEmailComposer opens: each part percent-encoded, spaces as "%20".
std::string BuildMailLink(const std::string& recipient, const std::string& subject, const std::string& body);

} // namespace Ios
