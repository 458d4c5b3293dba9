/*
 * Queues app events in memory and sends them from Update() through an IFacebookAPI. Initialize()
 * supplies that API and merges the stored events with those logged before it; until then events
 * are accepted but not sent. SendQueue() keeps refused events for another try, parks those that
 * reach the limit and stores what is left. The next start puts parked events back in the queue.
 * Separately, the targeted-ads consent is copied to the SDK's advertiser switches.
 */
#include "Plinth/Modules/Facebook/FacebookManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::Facebook {
namespace {

using Consent::ConsentManager;

// One shared instance serves both the manager and UpdateConsentStatus() when that runs without a
// manager.
std::shared_ptr<IFacebookAPI> DefaultApi() {
    static const auto api = std::make_shared<FacebookAPI>();
    return api;
}

} // namespace

// Returns the existing manager or makes one on a new game object, and null when the engine yields
// no object or component. The handle is set only after both exist, so a failed call leaves it as
// it was and a later call tries again.
FacebookManager* FacebookManager::CreateInstance() {
    if (FacebookManager* existing = _instance.Get()) {
        return existing;
    }
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    if (object == nullptr) {
        return nullptr;
    }
    auto* created = object->AddComponent<FacebookManager>();
    if (created == nullptr) {
        return nullptr;
    }
    _instance = Engine::Handle<FacebookManager>(created);
    if (Engine::Application::IsPlaying()) {
        Engine::DontDestroyOnLoad(object);
    }
    return created;
}

void FacebookManager::Initialize() { Initialize(DefaultApi()); }

void FacebookManager::Initialize(std::shared_ptr<IFacebookAPI> api) {
    // Only the first call with an API gets through. A null API is turned away without a status
    // change, so a later call with a real one still works.
    if (_status != ModuleStatus::WaitingInitialization || api == nullptr) {
        return;
    }
    _status = ModuleStatus::Initializing;
    _api = std::move(api);
    if (_api->IsInitialized()) {
        _api->ActivateApp();
        _status = ModuleStatus::Ready;
        Firebase::Crashlytics::Log("FB init SUCCESS");
    } else {
        _api->Init(Engine::CallWhileAlive(this, &FacebookManager::OnInitComplete));
    }

    std::optional<Data> stored;
    try {
        stored = LoadData();
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("[FacebookManager] Stored app events unreadable, starting with an empty queue: ") +
                          error.what());
        Firebase::Crashlytics::LogException(FacebookLoadDataFailureException());
    }
    // Stored events are older than anything queued since the start, and parked ones get a
    // new round of tries.
    Data merged = stored.value_or(Data{});
    // The order becomes stored queue, stored parked events, then events logged before this call. A
    // stored queue [A], stored parked [P] and new [B] give the queue [A, P, B].
    for (auto& event : merged.ParkedEvents) {
        merged.EventsQueue.push_back(std::move(event));
    }
    merged.ParkedEvents.clear();
    for (auto& event : _data.EventsQueue) {
        merged.EventsQueue.push_back(std::move(event));
    }
    for (auto& event : _data.ParkedEvents) {
        merged.ParkedEvents.push_back(std::move(event));
    }
    // Only memory changes here; the store is rewritten by the next SendQueue() that sends or parks
    // something.
    _data = std::move(merged);
}

// Success is read from IsInitialized(), as the callback brings no result. A failure leaves the
// status at Error, which Initialize() does not accept, so calling it again does nothing.
void FacebookManager::OnInitComplete() {
    if (!_api->IsInitialized()) {
        _status = ModuleStatus::Error;
        Firebase::Crashlytics::LogException(FacebookInitFailureException());
        return;
    }
    _api->ActivateApp();
    _status = ModuleStatus::Ready;
    Firebase::Crashlytics::Log("FB init SUCCESS");
    _api->SetAutoLogAppEventsEnabled(true);
    // Passes on the consent as it stands now; the two subscriptions below cover only later
    // changes.
    UpdateConsentStatus();
    Consent::IWithdrawableConsentProvider& targetedAds = ConsentManager::TargetedAds();
    _onConsentWithdrawn = targetedAds.OnConsentWithdrawn().Subscribe([] { UpdateConsentStatus(); });
    _onConsentGiven = targetedAds.OnConsentGiven().Subscribe([] { UpdateConsentStatus(); });
}

void FacebookManager::LogAppEvent(const std::string& eventName) { Queue(Event{eventName, std::nullopt, std::nullopt}); }

void FacebookManager::LogAppEvent(const std::string& eventName, const AppEventParameters& parameters) {
    Queue(Event{eventName, std::nullopt, parameters});
}

void FacebookManager::Queue(Event event) { _data.EventsQueue.push_back(std::move(event)); }

// Uses the default API when there is no manager or it has none yet. Both switches follow the one
// consent value, so a withdrawal turns both off.
void FacebookManager::UpdateConsentStatus() {
    FacebookManager* manager = Instance();
    const std::shared_ptr<IFacebookAPI> api = manager != nullptr && manager->_api ? manager->_api : DefaultApi();
    const bool consent = ConsentManager::TargetedAds().IsConsentGiven();
    api->SetAdvertiserTrackingEnabled(consent);
    api->SetAdvertiserIDCollectionEnabled(consent);
}

void FacebookManager::SaveData(const Data& data) {
    Engine::PlayerPrefs::SetInt(VersionPrefs, CurrentVersion);
    DataCache::SaveData(DataId, data, true);
}

std::optional<FacebookManager::Data> FacebookManager::LoadData() { return DataCache::LoadData<Data>(DataId); }

void FacebookManager::Update() {
    if (_api != nullptr && !_data.EventsQueue.empty()) {
        SendQueue();
    }
}

// Refused events come out ahead of those logged during the walk. With the queue [A, B, C], B
// refused but still under the limit, and D logged by a callback, the queue ends as [B, D] and is
// saved because A and C left it.
void FacebookManager::SendQueue() {
    // Walks a copy: a client that calls back into LogAppEvent must not disturb the walk.
    std::vector<Event> sending;
    sending.swap(_data.EventsQueue);
    std::vector<Event> kept;
    // Set when an event leaves the queue, sent or parked. A round that only keeps refused events
    // writes nothing, which spares a store write on each frame while the client goes on refusing.
    bool changed = false;
    for (auto& event : sending) {
        try {
            _api->LogAppEvent(event.Name, event.ValueToSum, event.Parameters);
            changed = true;
        } catch (const std::exception& error) {
            // The count is raised before the comparison, so the refusal that reaches MaxSendTries
            // is the one that parks the event.
            if (++event.FailedTries >= MaxSendTries) {
                Park(std::move(event), error.what());
                changed = true;
            } else {
                kept.push_back(std::move(event));
            }
        }
    }
    // The swap emptied this queue, so it now holds only events logged while sending.
    for (auto& event : _data.EventsQueue) {
        kept.push_back(std::move(event));
    }
    _data.EventsQueue = std::move(kept);
    if (changed) {
        Save();
    }
}

void FacebookManager::Park(Event event, const std::string& reason) {
    Debug::LogWarning("[FacebookManager] App event \"" + event.Name + "\" refused " + std::to_string(event.FailedTries) +
                      " times, parked until the next start: " + reason);
    // Cleared only after the warning has used the count, so that the event starts from zero when
    // the next start queues it again.
    event.FailedTries = 0;
    _data.ParkedEvents.push_back(std::move(event));
    // New events go in at the back, so the front one is the oldest and is dropped first. One event
    // over the limit means one pass.
    while (_data.ParkedEvents.size() > MaxParkedEvents) {
        Debug::LogWarning("[FacebookManager] Too many parked app events: \"" + _data.ParkedEvents.front().Name +
                          "\" dropped");
        _data.ParkedEvents.erase(_data.ParkedEvents.begin());
    }
}

// A failed write is logged and goes no further, so Update() carries on with the queue intact in
// memory. The next round that sends or parks something writes again.
void FacebookManager::Save() {
    try {
        SaveData(_data);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[FacebookManager] Cannot store the app event queue: ") + error.what());
    }
}

} // namespace Plinth::Modules::Facebook
