#pragma once
// Makes a remote configuration defaults asset of chosen pairs the instance for one scope
// (the game configuration's last resort reads it), and drops it again at the end. Without
// pairs there are no usable defaults, so a first load keeps a broken "game_config" as it is.
#include "Plinth/Modules/RemoteConfig/RemoteConfigDefaults.h"

#include <map>
#include <memory>
#include <string>

namespace BlockPuzzle::Testing {

class ScopedRemoteDefaults {
public:
    explicit ScopedRemoteDefaults(std::map<std::string, std::string> pairs = {}) {
        using Plinth::Modules::RemoteConfig::RemoteConfigDefaults;
        RemoteConfigDefaults::UnloadAsset(); // first, so this asset becomes the instance
        _asset = std::make_unique<RemoteConfigDefaults>();
        _asset->Defaults = std::move(pairs);
    }
    ~ScopedRemoteDefaults() = default;
    ScopedRemoteDefaults(const ScopedRemoteDefaults&) = delete;
    ScopedRemoteDefaults& operator=(const ScopedRemoteDefaults&) = delete;

    bool IsInstance() const {
        return Plinth::Modules::RemoteConfig::RemoteConfigDefaults::Instance() == _asset.get();
    }

private:
    std::unique_ptr<Plinth::Modules::RemoteConfig::RemoteConfigDefaults> _asset;
};

} // namespace BlockPuzzle::Testing
