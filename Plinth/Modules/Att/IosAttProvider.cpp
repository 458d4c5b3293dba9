/*
 * Asks the tracking question in a native popup and carries the answer across two threads before
 * announcing it. The popup's callback calls Answer, which posts to the system's thread; that
 * thread sets the tracking status and queues Finish on the main thread. Finish stores the record
 * and raises the event. The callbacks hold weak pointers, so a pending answer does not keep the
 * provider alive.
 */
#include "Plinth/Modules/Att/IosAttProvider.h"

#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/ThreadManager.h"
#include "platform/sdk/Internal/StandInThread.h"
#include "platform/sdk/ios/TrackingAuthorization.h"

#include <exception>
#include <string>

namespace Plinth::Modules::Att {

using NativePopups::NativePopups;

IosAttProvider::IosAttProvider()
    : _systemThread(std::make_unique<Sdk::Internal::StandInThread>("ATT prompt", "Att")) {}

// Defaulted here because unique_ptr needs the full StandInThread type, which the header only
// forward-declares.
IosAttProvider::~IosAttProvider() = default;

void IosAttProvider::Initialize(bool, bool) {
    try {
        _data = DataCacheLite::LoadData<Data>(DataKey).value_or(Data{});
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[Att] Stored prompt record unreadable, read as new: ") + error.what());
        _data = Data{};
    }
}

void IosAttProvider::ShowAttPopup() {
    if (_asking) {
        return;
    }
    _asking = true;
    if (NativePopups::Instance() == nullptr) {
        Debug::LogWarning("[Att] No native popups to ask with: tracking counts as declined");
        // Takes the same route as a player's answer, so _asking stays set until Finish and
        // listeners hear the result from there.
        Answer(false);
        return;
    }
    std::weak_ptr<IosAttProvider> weak = weak_from_this();
    NativePopups::Question(
        AlertTitle, AlertMessage, AllowButton,
        [weak] {
            if (auto self = weak.lock()) {
                self->Answer(true);
            }
        },
        DenyButton,
        [weak] {
            if (auto self = weak.lock()) {
                self->Answer(false);
            }
        });
}

bool IosAttProvider::WaitForSystemThread(std::chrono::milliseconds timeout) { return _systemThread->WaitIdle(timeout); }

void IosAttProvider::Answer(bool accepted) {
    std::weak_ptr<IosAttProvider> weak = weak_from_this();
    _systemThread->Post([weak, accepted] {
        // The system's status, which SDKs waiting for the answer read.
        Ios::TrackingAuthorization::SetStatus(accepted ? Ios::TrackingAuthorizationStatus::Authorized
                                                       : Ios::TrackingAuthorizationStatus::Denied);
        ThreadManager::RunOnMainThread([weak, accepted] {
            if (auto self = weak.lock()) {
                self->Finish(accepted);
            }
        });
    });
}

void IosAttProvider::Finish(bool accepted) {
    _asking = false;
    // Set for a denial too: with `accepted` false the event carries false, yet IsAttAccepted
    // returns true from here on. Saving comes before the raise, so handlers run with the record
    // already updated.
    _data.WasAttShown = true;
    DataCacheLite::SaveData(DataKey, _data);
    _onAttPopupClosed.Raise(accepted);
}

} // namespace Plinth::Modules::Att
