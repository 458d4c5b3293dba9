/*
 * Completes the two banner clients: picks the Android platform client when none is given and
 * forwards showing, hiding and positioning to it. Creation, event relaying and teardown happen in
 * the shared base, whose constructor creates the platform client and then connects its events.
 */
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobBannerClients.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/Android/AZelkAdmobBannerClient.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

ZelkAdmobFooter::ZelkAdmobFooter(std::string adUnitId)
    : ZelkAdmobFooter(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobFooterClient>()) {}

// The platform client must not be null: the base constructor calls Create on it unchecked.
ZelkAdmobFooter::ZelkAdmobFooter(std::string adUnitId,
                                 std::shared_ptr<Platforms::Common::IZelkFooterClient> platformClient)
    : ZelkAdmobBannerClient(std::move(adUnitId), std::move(platformClient)) {}

void ZelkAdmobFooter::Show() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER");
    _client->Show();
}

// Not part of IAdmobFooterClient, so it can be reached only through the concrete type.
void ZelkAdmobFooter::SetPosition(int x, int y) { _client->SetPosition(x, y); }

void ZelkAdmobFooter::Hide() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB HIDE FUNC FOR BANNER");
    _client->Hide();
}

ZelkAdmobMrec::ZelkAdmobMrec(std::string adUnitId)
    : ZelkAdmobMrec(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobMrecClient>()) {}

ZelkAdmobMrec::ZelkAdmobMrec(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkMrecClient> platformClient)
    : ZelkAdmobBannerClient(std::move(adUnitId), std::move(platformClient)) {}

void ZelkAdmobMrec::Show() { _client->Show(); }
// Coordinates pass through unconverted: (0, 0) puts the ad's top-left corner at the screen's
// top-left corner.
void ZelkAdmobMrec::Show(int x, int y) { _client->Show(x, y); }
void ZelkAdmobMrec::SetPosition(int x, int y) { _client->SetPosition(x, y); }
void ZelkAdmobMrec::Hide() { _client->Hide(); }

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
