#pragma once
// Device state of a stand-in SDK per data folder, as a phone keeps it per installation:
// each folder gets its own state object, made on first use, so every test (each with its
// own folder) starts from what its folder holds. A call takes the folder of the moment it
// is made and keeps the state object it got, also when a job ends later on the SDK's
// thread. Thread-safe.
#include "platform/engine/Application.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Sdk::Internal {

template <class State>
class FolderStates {
public:
    /// `make` builds the state of a folder (an empty path: no data folder).
    explicit FolderStates(std::function<std::shared_ptr<State>(const std::filesystem::path& folder)> make)
        : _make(std::move(make)) {}

    std::shared_ptr<State> Current() {
        const std::filesystem::path folder = Engine::Application::GetPersistentDataPath();
        std::lock_guard lock(_mutex);
        auto& slot = _states[folder];
        if (!slot) {
            slot = _make(folder);
        }
        return slot;
    }

    /// Drops the current folder's state: the next call starts afresh from the folder's
    /// files, as a new run of the app would.
    void ForgetCurrent() {
        const std::filesystem::path folder = Engine::Application::GetPersistentDataPath();
        std::lock_guard lock(_mutex);
        _states.erase(folder);
    }

private:
    std::function<std::shared_ptr<State>(const std::filesystem::path&)> _make;
    std::mutex _mutex;
    std::map<std::filesystem::path, std::shared_ptr<State>> _states;
};

} // namespace Sdk::Internal
