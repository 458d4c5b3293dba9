#pragma once
// Remote configuration as the rest of the system reads it: values by key, as text or as a
// JSON record, and the readiness protocol. OnConfigReady is raised on the main thread each
// time a fetch has finished, whatever its outcome, and is not replayed: a reader tests
// IsInitialFetchDone() first and reads at once when it is true, else subscribes and reads
// in the handler. Main thread.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/RemoteConfig/ConfigReadyEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {

class IRemoteConfigSystem {
public:
    virtual ~IRemoteConfigSystem() = default;

    /// Raised on the main thread when a fetch has finished; subscribe and unsubscribe at
    /// any time (the token unsubscribes when dropped).
    virtual ConfigReadyEvent& OnConfigReady() = 0;
    /// The module has left the waiting and initializing states.
    virtual bool IsInitializationFinished() const = 0;
    /// The first fetch has finished (success or not).
    virtual bool IsInitialFetchDone() const = 0;
    /// Every key known to remote configuration.
    virtual std::vector<std::string> GetKeys() const = 0;
    /// The key's value as text; nullopt for an empty or unknown key or an empty value.
    virtual std::optional<std::string> GetValueString(const std::string& key) const = 0;

    /// The key's value parsed from JSON into T by DataCache's reader; nullopt when the text
    /// is absent, empty or JSON null. A text that does not parse into T throws
    /// Serialization::JsonException (a std::exception) to the reader, who decides what to
    /// keep (the test double answers nullopt instead). Parsed afresh on every call.
    template <class T>
    std::optional<T> GetValue(const std::string& key) const {
        const auto text = GetValueString(key);
        if (!text || text->empty()) {
            return std::nullopt;
        }
        if (ReportsBadValuesAsAbsent()) {
            try {
                return DataCache::Deserialize<std::optional<T>>(*text);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        return DataCache::Deserialize<std::optional<T>>(*text);
    }

protected:
    /// True only in the test double, whose GetValue never throws.
    virtual bool ReportsBadValuesAsAbsent() const { return false; }
};

} // namespace Plinth::Modules::RemoteConfig
