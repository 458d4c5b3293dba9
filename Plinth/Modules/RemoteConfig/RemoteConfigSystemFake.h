#pragma once
// A test double of remote configuration: a dictionary of key to value text. Initialize
// fills it and announces readiness at once on the calling thread. Its GetValue answers
// nullopt for a value that does not parse instead of throwing. Nothing in the system
// constructs it.
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"

#include <map>
#include <string>
#include <string_view>

namespace Plinth::Modules::RemoteConfig {

class RemoteConfigSystemFake : public IRemoteConfigSystem {
public:
    /// Each member of the JSON object stored as its compact JSON text (overwriting).
    /// Throws Serialization::JsonException for text that is not a JSON object.
    void Initialize(std::string_view json);
    /// Copies the pairs (overwriting).
    void Initialize(const std::map<std::string, std::string>& values);
    /// Sets InitialFetchDone and raises OnConfigReady.
    void NotifyInitializationFinish();
    /// The members of a JSON object as key to compact JSON text.
    static std::map<std::string, std::string> RetrieveDataDict(std::string_view json);

    ConfigReadyEvent& OnConfigReady() override { return _onConfigReady; }
    /// Never raised.
    Engine::Event<>& OnConfigUpdated() { return _onConfigUpdated; }
    bool IsInitializationFinished() const override { return _initializationFinished; }
    void SetInitializationFinished(bool finished) { _initializationFinished = finished; }
    bool IsInitialFetchDone() const override { return _initialFetchDone; }
    std::vector<std::string> GetKeys() const override;
    std::optional<std::string> GetValueString(const std::string& key) const override;

protected:
    bool ReportsBadValuesAsAbsent() const override { return true; }

private:
    std::map<std::string, std::string> _values;
    ConfigReadyEvent _onConfigReady;
    Engine::Event<> _onConfigUpdated;
    bool _initializationFinished = false;
    bool _initialFetchDone = false;
};

} // namespace Plinth::Modules::RemoteConfig
