#pragma once
// The Facebook module: one component on the object "Plinth - FacebookManager", kept across
// scene loads, with a status of its own (the start-up reads it, never sets it). It starts
// the Facebook client, keeps the advertiser-tracking switches in line with the targeted-ads
// consent, and sends the system's app events: senders queue them here, and the queue goes
// to the client once per frame.
//
// The queue is stored under "facebook_manager_data", so events not yet sent survive a
// restart. Each event leaves the queue once the client took it; an event the client keeps
// refusing is parked after MaxSendTries frames, so it neither blocks the events behind it
// nor has the ones before it sent again. Parked events are kept in the record and get a new
// round of tries at the next start. Events queued before the stored queue is read stay
// behind the stored ones. Main thread.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/Facebook/IFacebookAPI.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::Facebook {

class FacebookManager final : public Engine::Component, public IModuleStatus {
public:
    static constexpr const char* ObjectName = "Plinth - FacebookManager";
    static constexpr int CurrentVersion = 1;
    static constexpr const char* VersionPrefs = "facebook_manager_data_version";
    static constexpr const char* DataId = "facebook_manager_data";
    /// Frames in a row an event may be refused before it is parked.
    static constexpr int MaxSendTries = 3;
    /// Parked events kept at most; beyond it the oldest is dropped (logged).
    static constexpr std::size_t MaxParkedEvents = 100;

    struct Event {
        std::string Name;
        std::optional<float> ValueToSum;                ///< never set by the system
        std::optional<AppEventParameters> Parameters;   ///< none for an event without parameters
        int FailedTries = 0;                            ///< this run only, not stored
        PLINTH_JSON_FIELDS(Name, ValueToSum, Parameters)
    };
    struct Data {
        std::vector<Event> EventsQueue;
        std::vector<Event> ParkedEvents;
        PLINTH_JSON_FIELDS(EventsQueue, ParkedEvents)
    };

    /// Reported to the crash-report service when the client's initialization failed.
    class FacebookInitFailureException : public std::exception {
    public:
        const char* what() const noexcept override { return ""; }
    };
    /// Reported when the stored queue could not be read.
    class FacebookLoadDataFailureException : public std::exception {
    public:
        const char* what() const noexcept override { return ""; }
    };

    /// The first call creates the object and the component; every call returns that
    /// instance (null without an engine context).
    static FacebookManager* CreateInstance();
    /// The instance, or null before CreateInstance and once destroyed.
    static FacebookManager* Instance() { return _instance.Get(); }

    /// Starts the client (FacebookAPI) and reads the stored queue. Acts only while
    /// WaitingInitialization.
    void Initialize();
    /// The same with a given client.
    void Initialize(std::shared_ptr<IFacebookAPI> api);

    /// Queues an event without parameters for the next frame's send.
    void LogAppEvent(const std::string& eventName);
    /// Queues an event with these parameters (an empty map is sent as an empty map).
    void LogAppEvent(const std::string& eventName, const AppEventParameters& parameters);

    /// Sets both advertiser switches of the client to the targeted-ads consent.
    static void UpdateConsentStatus();
    /// Writes CurrentVersion under VersionPrefs, then the record (registered in the key list).
    static void SaveData(const Data& data);
    /// The stored record, nothing when none is stored. Throws when it cannot be read.
    static std::optional<Data> LoadData();

    ModuleStatus GetStatus() const override { return _status; }
    /// The queue and the parked events, for the debug menu and tests.
    const Data& GetData() const { return _data; }

protected:
    /// Sends the queue.
    void Update() override;

private:
    void OnInitComplete();
    void Queue(Event event);
    void SendQueue();
    void Park(Event event, const std::string& reason);
    void Save();

    static inline Engine::Handle<FacebookManager> _instance;
    /// Read by the analytics manager's waiting threads while the client starts.
    std::atomic<ModuleStatus> _status{ModuleStatus::WaitingInitialization};
    std::shared_ptr<IFacebookAPI> _api; ///< set by Initialize; nothing is sent before
    Data _data;
    Engine::Subscription _onConsentGiven;
    Engine::Subscription _onConsentWithdrawn;
};

} // namespace Plinth::Modules::Facebook
