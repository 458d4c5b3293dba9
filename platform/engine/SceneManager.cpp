/*
 * Keeps the scene list of the current engine context and records which scene to load next. A load
 * request only stores the position of the matching scene; nothing is built or destroyed here. Each
 * operation looks up the current context first, so the same call acts on another registry once the
 * context changes. Scenes have to be added before they can be requested.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Engine {

namespace {
// Borrowed from the current context, so callers use the pointer at once and do not keep it. The
// text in `what` names the refused call in the log.
SceneRegistry* Registry(const char* what) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        WriteLog(LogType::Error, std::string(what) + " refused: no engine context is current", "engine");
        return nullptr;
    }
    return &state->Scenes;
}
} // namespace

bool SceneManager::AddScene(std::string name, int buildIndex, std::function<void()> build) {
    SceneRegistry* registry = Registry("SceneManager::AddScene");
    if (registry == nullptr) {
        return false;
    }
    if (name.empty() || buildIndex < 0 || !build) {
        WriteLog(LogType::Error,
                 "SceneManager::AddScene(\"" + name + "\", " + std::to_string(buildIndex) +
                     ") refused: a scene needs a name, a build index of 0 or more and a build function",
                 "engine");
        return false;
    }
    // Both keys must be unique, so that either form of LoadScene can match one scene at most.
    // Adding "Menu" with index 0 and then "Game" with index 0 refuses the second.
    for (const SceneRecord& s : registry->Scenes) {
        if (s.Name == name || s.BuildIndex == buildIndex) {
            WriteLog(LogType::Error,
                     "SceneManager::AddScene(\"" + name + "\", " + std::to_string(buildIndex) +
                         ") refused: the name or build index is already used by \"" + s.Name + "\"",
                     "engine");
            return false;
        }
    }
    registry->Scenes.push_back({std::move(name), buildIndex, std::move(build)});
    return true;
}

bool SceneManager::LoadScene(const std::string& name) {
    SceneRegistry* registry = Registry("SceneManager::LoadScene");
    if (registry == nullptr) {
        return false;
    }
    auto it = std::find_if(registry->Scenes.begin(), registry->Scenes.end(),
                           [&](const SceneRecord& s) { return s.Name == name; });
    if (it == registry->Scenes.end()) {
        WriteLog(LogType::Error, "Scene \"" + name + "\" couldn't be loaded: it was not added with SceneManager::AddScene",
                 "engine");
        return false;
    }
    // An index stays right when AddScene appends and the vector reallocates, where an iterator or
    // pointer would dangle. A second request overwrites it, while a failed lookup returns earlier
    // and leaves the previous request standing.
    registry->Pending = static_cast<std::size_t>(it - registry->Scenes.begin());
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneRegistry* registry = Registry("SceneManager::LoadScene");
    if (registry == nullptr) {
        return false;
    }
    auto it = std::find_if(registry->Scenes.begin(), registry->Scenes.end(),
                           [&](const SceneRecord& s) { return s.BuildIndex == buildIndex; });
    if (it == registry->Scenes.end()) {
        WriteLog(LogType::Error,
                 "Scene with build index " + std::to_string(buildIndex) +
                     " couldn't be loaded: it was not added with SceneManager::AddScene",
                 "engine");
        return false;
    }
    // Shares the one pending slot with loading by name, so the last successful request wins
    // whichever form it used.
    registry->Pending = static_cast<std::size_t>(it - registry->Scenes.begin());
    return true;
}

Scene SceneManager::GetActiveScene() {
    const EngineState* state = CurrentState();
    // Returned by value, so the caller's copy does not change when another scene becomes active.
    return state != nullptr ? state->Scenes.Active : Scene{};
}

Event<const Scene&>& SceneManager::OnSceneLoaded() {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        // No context: subscriptions to this stand-in are never raised.
        static Event<const Scene&> detached;
        return detached;
    }
    // The event lives in the engine context, so the reference must not be kept beyond it.
    return state->Scenes.OnLoaded;
}

} // namespace Engine
