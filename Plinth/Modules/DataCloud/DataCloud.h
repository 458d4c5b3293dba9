#pragma once
// The cloud data store module. A module saves a text record by id; the store gives it the
// next revision and queues it; a synchronization pulls the provider's records, keeps the
// newer revision of each id, pushes the newest queued revision of each id and empties the
// queue. Records a pull changed are announced with DataUpdated. The provider is always the
// LocalCloud, so in practice this is a revisioned store on the device.
//
// Stored through the lite save store: the cache under "data-cloud-cache" (CachedData), the
// provider's id list under "local-cloud", and each pushed record under its id as the
// Base64 JSON of its DataInfo (so Base64 twice in the preferences).
//
// Two routines run while the component lives, on the monotonic real clock: the sync loop
// (wait until the provider is available, Sync, wait 120 s, repeat) and the queue loop
// (wait 120 s, prune the queue, repeat).
//
// Re-entrancy: DataUpdated handlers run inside Sync and may save and Sync again; the inner
// run completes first and the outer one continues with the queue it left. Every walk over
// the cache goes by index or over a copy for that reason.
//
// Diagnostic lines go to the native logger's Info, errors to Debug. Status set from outside
// (by the start-up). Main thread only.
#include "Plinth/Module.h"
#include "Plinth/Modules/DataCloud/IDataCloud.h"
#include "Plinth/Serialization/JsonRecord.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::DataCloud {

class DataCloud : public Module<DataCloud>, public IDataCloud {
public:
    static constexpr const char* CacheSaveKey = "data-cloud-cache";
    static constexpr int SyncWithCloudFrequencyInSeconds = 120;

    /// One revision of one record.
    struct DataInfo {
        std::string Id;
        std::string Data;
        std::int32_t Revision = 0;
        bool operator==(const DataInfo&) const = default;
        PLINTH_JSON_FIELDS(Id, Data, Revision)
    };

    /// The local cache: what is known to be in the cloud (one entry per id), and what was
    /// saved and not yet pushed, in the order of saving.
    struct CachedData {
        std::vector<DataInfo> CloudContent;
        std::vector<DataInfo> SendToCloudQueue;
        PLINTH_JSON_FIELDS(CloudContent, SendToCloudQueue)
    };

    DataCloud();
    ~DataCloud() override;

    /// Once: loads the cache (an unreadable one is logged and replaced by an empty cache;
    /// the provider's records come back at the first pull), creates and initializes the
    /// LocalCloud, and starts the two loops. Later calls do nothing.
    void Initialize();

    /// Passes the request to the provider.
    void TryToSignIn(bool availableUi = true);

    /// On iOS the iOS configuration's iCloudEnabled, on Android the Android configuration's
    /// GoogleDriveEnabled; false on other platforms and without an app configuration.
    static bool NativeCloudEnabled();

    ICloudProvider* GetCloud() const override { return _cloud.get(); }
    bool IsCloudAvailable() const override;
    IdsEvent& DataUpdated() override { return _dataUpdated; }
    AccountEvent& AccountStatusChanged() override { return _accountStatusChanged; }
    /// Queues the next revision unless the latest one holds exactly `data`; stores the
    /// cache. Does not synchronize.
    void SaveString(const std::string& id, const std::string& data) override;
    std::optional<std::string> LoadString(const std::string& id) const override;
    /// Removes every entry of the id locally, stores the cache, then removes it at the
    /// provider.
    void DeleteData(const std::string& id) override;
    /// Nothing without an available provider; see the header comment.
    void Sync() override;
    std::vector<std::string> GetAllIds() const override;

    /// Pulls `ids` from the provider, keeping the higher revision of each; raises
    /// DataUpdated with the ids that changed. Stores the cache when `saveCache`.
    void UpdateCloudContent(const std::vector<std::string>& ids, bool saveCache = true);
    /// Drops queued revisions lower than the highest queued one of their id.
    void ClearDataQueue();

    /// The latest revision of `id`: the cloud entry, or a queued one with a higher revision.
    std::optional<DataInfo> GetLatestData(const std::string& id) const;
    /// The cache as it is now (for tests and developer tools).
    const CachedData& GetCache() const { return _cache; }

private:
    Engine::Routine SyncLoop();
    Engine::Routine QueueLoop();
    void OnAccountChanged(AccountStatus status);
    void StoreCache();
    /// Index of the first cloud entry of `id`, or nothing.
    std::optional<std::size_t> FindCloudEntry(const std::string& id) const;
    /// Copies Data and Revision of `from` into the cloud entry at `index`; refused (logged)
    /// when the ids differ.
    void SetValuesInCache(std::size_t index, const DataInfo& from);

    CachedData _cache;
    std::unique_ptr<ICloudProvider> _cloud;
    IdsEvent _dataUpdated;
    AccountEvent _accountStatusChanged;
    Engine::Subscription _cloudAccountChanged;
    Engine::Subscription _cloudDataUpdated;
};

} // namespace Plinth::Modules::DataCloud
