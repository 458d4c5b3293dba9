/*
 * Keeps text records as numbered revisions in one cache with two lists: the known cloud content
 * and the queue of unpushed saves. SaveString only appends to the queue, and reads consult both
 * lists, so a save can be read back before it is pushed. Sync does the exchange in a fixed order:
 * pull and merge, push, then drop what was handled. Initialize creates the provider and starts the
 * loops that call Sync and ClearDataQueue; a change of account can also run Sync or wipe the
 * cache.
 */
#include "Plinth/Modules/DataCloud/DataCloud.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/DataCacheLite.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/DataCloud/LocalCloud.h"
#include "Plinth/Modules/NativeLogger/NativeLogger.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Application.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>

namespace Plinth::Modules::DataCloud {

namespace {

void LogInfo(const std::string& message) { NativeLogger::NativeLogger::Info(message); }

// The exception is only built to be logged, not thrown, so callers must skip the record
// themselves.
void LogDifferentIds(const std::string& to, const std::string& from) {
    Debug::LogException(std::invalid_argument("You are trying to set values for different ids: to '" + to +
                                              "' from '" + from + "'"));
}

} // namespace

DataCloud::DataCloud() = default;
// Defined here because destroying the unique_ptr needs the complete ICloudProvider, which
// IDataCloud.h only forward-declares.
DataCloud::~DataCloud() = default;

bool DataCloud::NativeCloudEnabled() {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    switch (Engine::Application::GetPlatform()) {
    case Engine::RuntimePlatform::IPhonePlayer:
        return manager->IOS.iCloudEnabled;
    case Engine::RuntimePlatform::Android:
        return manager->Android.GoogleDriveEnabled;
    default:
        return false;
    }
}

void DataCloud::Initialize() {
    // The provider doubles as the mark that initialization has run.
    if (_cloud) {
        return;
    }
    try {
        _cache = DataCacheLite::LoadData<CachedData>(CacheSaveKey).value_or(CachedData{});
    } catch (const std::exception& error) {
        // Only what was saved and never pushed is lost: the provider still holds every
        // pushed record, and the first pull brings them back into the cache.
        Debug::LogErrorFormat("DataCloud: the stored cache \"{0}\" is unreadable ({1}); starting with an empty "
                              "cache, the provider's records come back at the next synchronization",
                              CacheSaveKey, error.what());
        _cache = CachedData{};
    }

    // The cache is loaded by now, since both handlers change it. They are subscribed before the
    // provider's Initialize, so events raised during that call already arrive.
    _cloud = std::make_unique<LocalCloud>();
    _cloudAccountChanged = _cloud->AccountChanged().Subscribe([this](AccountStatus status) { OnAccountChanged(status); });
    _cloudDataUpdated = _cloud->DataUpdated().Subscribe(
        [this](const std::vector<std::string>& ids) { UpdateCloudContent(ids, true); });
    _cloud->Initialize();

    StartRoutine(SyncLoop());
    StartRoutine(QueueLoop());
}

void DataCloud::TryToSignIn(bool availableUi) {
    if (_cloud) {
        _cloud->TryToSignIn(availableUi);
    }
}

bool DataCloud::IsCloudAvailable() const { return _cloud && _cloud->IsAvailable(); }

std::vector<std::string> DataCloud::GetAllIds() const { return _cloud ? _cloud->GetAllIds() : std::vector<std::string>{}; }

// Records ------------------------------------------------------------------------------------

std::optional<std::size_t> DataCloud::FindCloudEntry(const std::string& id) const {
    // Gives an index, not a pointer: appending to the list may move its entries but keeps their
    // positions. After a removal the index must be looked up again.
    for (std::size_t i = 0; i < _cache.CloudContent.size(); ++i) {
        if (_cache.CloudContent[i].Id == id) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<DataCloud::DataInfo> DataCloud::GetLatestData(const std::string& id) const {
    std::optional<DataInfo> taken;
    if (const auto index = FindCloudEntry(id)) {
        taken = _cache.CloudContent[*index];
    }
    // On equal revisions the earlier candidate stays: the cloud entry before any queued one.
    for (const DataInfo& entry : _cache.SendToCloudQueue) {
        // With the cloud at revision 3 and 4 and 5 queued, the queued 5 is taken.
        if (entry.Id == id && (!taken || entry.Revision > taken->Revision)) {
            taken = entry;
        }
    }
    return taken;
}

void DataCloud::SaveString(const std::string& id, const std::string& data) {
    const std::optional<DataInfo> latest = GetLatestData(id);
    // Compared with the latest revision only, queued ones included: saving A, B, A makes three
    // revisions, while A, A makes one.
    if (latest && latest->Data == data) {
        return;
    }
    std::int32_t revision = 0;
    if (latest) {
        if (latest->Revision == std::numeric_limits<std::int32_t>::max()) {
            // Only a stored record can get here; the revision cannot grow, so the save waits
            // in the queue and is never pushed over the equal cloud revision.
            Debug::LogErrorFormat("DataCloud: the revision of {0} cannot grow past {1}", id, latest->Revision);
            revision = latest->Revision;
        } else {
            // A first save has revision 0. With the cloud at 4 and 5 queued, the next save becomes
            // 6 and so outranks both.
            revision = latest->Revision + 1;
        }
    }
    _cache.SendToCloudQueue.push_back(DataInfo{id, data, revision});
    StoreCache();
}

std::optional<std::string> DataCloud::LoadString(const std::string& id) const {
    if (auto latest = GetLatestData(id)) {
        // Moves out of the local copy that GetLatestData returned; the cache keeps its text.
        return std::move(latest->Data);
    }
    return std::nullopt;
}

// Both lists must lose the id, or GetLatestData would still find it and a queued entry could be
// pushed again. With no entry left, a later save of the id starts at revision 0, unless a pull
// brings in a record first.
void DataCloud::DeleteData(const std::string& id) {
    std::erase_if(_cache.CloudContent, [&](const DataInfo& entry) { return entry.Id == id; });
    std::erase_if(_cache.SendToCloudQueue, [&](const DataInfo& entry) { return entry.Id == id; });
    StoreCache();
    if (_cloud) {
        _cloud->RemoveData(id);
    }
}

void DataCloud::StoreCache() { DataCacheLite::SaveData(CacheSaveKey, _cache); }

// The index is not checked: it must come from FindCloudEntry, with no removal in between.
void DataCloud::SetValuesInCache(std::size_t index, const DataInfo& from) {
    DataInfo& to = _cache.CloudContent[index];
    if (to.Id != from.Id) {
        LogDifferentIds(to.Id, from.Id);
        return;
    }
    to.Data = from.Data;
    to.Revision = from.Revision;
}

// Synchronization ------------------------------------------------------------------------------

void DataCloud::UpdateCloudContent(const std::vector<std::string>& requestedIds, bool saveCache) {
    if (!_cloud) {
        return;
    }
    // A copy: the caller's list may belong to the provider or to a handler's state.
    const std::vector<std::string> ids = requestedIds;
    std::vector<std::string> changed;
    // Each id is handled on its own: one that cannot be read, decoded or matched is logged and
    // skipped, and the rest are still merged.
    for (const std::string& id : ids) {
        std::optional<DataInfo> remote;
        try {
            const std::optional<std::string> encoded = _cloud->GetData(id);
            LogInfo("UpdateCloudContent " + id + " - " + (encoded ? *encoded : std::string("NULL")));
            remote = DataCacheLite::DecodeAndDeserialize<DataInfo>(encoded.value_or(std::string()));
        } catch (const std::exception& error) {
            Debug::LogError("Can't parse data of the id " + id + " - Error: " + error.what());
            continue;
        }
        if (!remote) {
            Debug::LogErrorFormat("REMOTE {0} is NULL", id);
            continue;
        }
        LogInfo(Format("Remote id {0}, revision {1}, data {2}", remote->Id, remote->Revision, remote->Data));
        if (remote->Id != id) {
            // Taking it in would file a record under another id than its own.
            LogDifferentIds(id, remote->Id);
            continue;
        }

        const std::optional<std::size_t> index = FindCloudEntry(id);
        if (!index) {
            _cache.CloudContent.push_back(*remote);
            changed.push_back(id);
            LogInfo("Set New Item");
        } else if (_cache.CloudContent[*index].Revision < remote->Revision) {
            SetValuesInCache(*index, *remote);
            changed.push_back(id);
            LogInfo("Update Current Item");
        } else {
            LogInfo(Format("Didn't Update Current Item: Revision is lower or the same on the remote: local - {0}, "
                           "remote - {1}",
                           _cache.CloudContent[*index].Revision, remote->Revision));
        }
    }
    // Handlers are called once, after the whole merge and after the optional store, so they see
    // every new record in the cache. Without a change there is neither a write nor an event.
    if (changed.empty()) {
        return;
    }
    if (saveCache) {
        StoreCache();
    }
    _dataUpdated.Raise(changed);
}

void DataCloud::Sync() {
    if (!IsCloudAvailable()) {
        return;
    }
    LogInfo("Sync");
    // Handlers of DataUpdated run here and may save and Sync again: that inner run ends
    // first, and the queue read below is what it left.
    UpdateCloudContent(_cloud->GetAllIds(), false);

    // Works on a copy, since SetData may lead to events whose handlers save and so append to the
    // queue.
    const std::vector<DataInfo> queue = _cache.SendToCloudQueue;
    std::vector<std::string> ids;
    for (const DataInfo& entry : queue) {
        if (std::find(ids.begin(), ids.end(), entry.Id) == ids.end()) {
            ids.push_back(entry.Id);
        }
    }

    for (const std::string& id : ids) {
        std::optional<DataInfo> candidate;
        if (const auto cloudIndex = FindCloudEntry(id)) {
            const std::int32_t cloudRevision = _cache.CloudContent[*cloudIndex].Revision;
            for (const DataInfo& entry : queue) {
                // SaveString numbers upwards, so the last entry above the cloud's revision is the
                // newest: with the cloud at 4 and 3, 5 and 6 queued, 6 is pushed.
                if (entry.Id == id && entry.Revision > cloudRevision) {
                    candidate = entry; // the last one queued
                }
            }
        } else {
            // The cloud list has no entry for this id, so any revision qualifies, even 0, and the
            // highest wins.
            for (const DataInfo& entry : queue) {
                if (entry.Id == id && (!candidate || entry.Revision > candidate->Revision)) {
                    candidate = entry;
                }
            }
        }
        if (!candidate) {
            continue; // a queued revision equal to or below the cloud's is never pushed
        }
        // If this throws, the run ends before the queue is trimmed, so the entry stays for the
        // next round. Ids pushed earlier in the run already have their new revision in
        // CloudContent and are not pushed twice.
        _cloud->SetData(id, DataCacheLite::SerializeAndEncode(*candidate));
        // Looked up again: a provider may report changes from inside SetData.
        if (const auto cloudIndex = FindCloudEntry(id)) {
            SetValuesInCache(*cloudIndex, *candidate);
        } else {
            _cache.CloudContent.push_back(*candidate);
        }
    }

    // Removes what this run handled; a save made meanwhile (from a provider's event) stays
    // queued for the next run instead of being lost.
    for (const DataInfo& handled : queue) {
        auto& pending = _cache.SendToCloudQueue;
        const auto found = std::find(pending.begin(), pending.end(), handled);
        if (found != pending.end()) {
            pending.erase(found);
        }
    }
    StoreCache();
}

// The first pass finds the highest queued revision of each id, the second drops the lower ones: 4,
// 5 and 6 of one id leave only 6. It needs no provider, so the queue is also pruned while the
// cloud is unavailable.
void DataCloud::ClearDataQueue() {
    std::map<std::string, std::int32_t> highest;
    for (const DataInfo& entry : _cache.SendToCloudQueue) {
        auto [position, inserted] = highest.try_emplace(entry.Id, entry.Revision);
        if (!inserted) {
            position->second = std::max(position->second, entry.Revision);
        }
    }
    const std::size_t removed = std::erase_if(
        _cache.SendToCloudQueue, [&](const DataInfo& entry) { return entry.Revision < highest[entry.Id]; });
    if (removed > 0) {
        StoreCache();
    }
}

void DataCloud::OnAccountChanged(AccountStatus status) {
    switch (status) {
    case AccountStatus::LoggedIn:
        Sync();
        break;
    case AccountStatus::LoggedOut:
    // Signing out discards queued saves that were never pushed along with the known cloud content.
    case AccountStatus::LoggedOutFromCurrentAccount:
        _cache = CachedData{};
        StoreCache();
        break;
    case AccountStatus::LoggedInAnotherAccount:
        // The wipe must come before Sync, or queued records of the previous account would be
        // pushed to the new one.
        _cache = CachedData{};
        StoreCache();
        Sync();
        break;
    case AccountStatus::Unknown:
        break;
    }
    // Raised last, so listeners find the cache already wiped or synchronized; Unknown leaves the
    // cache alone but is still passed on.
    _accountStatusChanged.Raise(status);
}

// Loops ---------------------------------------------------------------------------------------

Engine::Routine DataCloud::SyncLoop() {
    while (true) {
        // The first Sync comes as soon as the provider is available. Availability is checked again
        // after every pause, so a lost connection holds the loop here.
        co_await Engine::WaitUntil([this] { return _cloud && _cloud->IsAvailable(); });
        try {
            Sync();
        } catch (const std::exception& error) {
            // A failing handler must not end the loop: the next round tries again.
            Debug::LogException(error);
        }
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(SyncWithCloudFrequencyInSeconds));
    }
}

Engine::Routine DataCloud::QueueLoop() {
    while (true) {
        // Waits first, so the first pruning comes 120 seconds after the start, and then at the
        // same interval.
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(SyncWithCloudFrequencyInSeconds));
        try {
            ClearDataQueue();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

} // namespace Plinth::Modules::DataCloud
