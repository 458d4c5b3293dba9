#pragma once
// The stand-in SDKs keep their device state per data folder, as a phone keeps it per
// installation: each folder gets its own state object, loaded from its file on first use,
// so every test (each with its own folder) starts from what its folder holds. Calls take
// the folder of the moment they are made and keep the state object they got, also when a
// job ends later on the worker thread. Thread-safe.
#include "platform/engine/Application.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Firebase::Internal {

template <class State>
class FolderStates {
public:
    /// `load` fills a new state from its folder's file (an empty path: no data folder).
    explicit FolderStates(std::function<void(State&, const std::filesystem::path& folder)> load)
        : _load(std::move(load)) {}

    std::shared_ptr<State> Current() {
        const std::filesystem::path folder = Engine::Application::GetPersistentDataPath();
        std::lock_guard lock(_mutex);
        auto& slot = _states[folder];
        if (!slot) {
            slot = std::make_shared<State>();
            _load(*slot, folder);
        }
        return slot;
    }

private:
    std::function<void(State&, const std::filesystem::path&)> _load;
    std::mutex _mutex;
    std::map<std::filesystem::path, std::shared_ptr<State>> _states;
};

/// The JSON object in `file`, or nullopt when it is missing or unreadable.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);
/// Writes `json` to `file` through a temporary file and a rename, so a crash leaves the
/// old or the new text, never half of one. False (logged) on failure.
bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json);

} // namespace Firebase::Internal
