#pragma once
// A component that appends every lifecycle call it gets to a shared log, as "tag.Hook",
// so tests can check the order across objects.
#include "platform/engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace BpTest {

using CallLog = std::vector<std::string>;

class RecordingComponent : public Engine::Component {
public:
    RecordingComponent(CallLog& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    /// Runs inside the named hook, after it was logged.
    std::function<void()> OnAwakeDo, OnEnableDo, OnStartDo, OnUpdateDo, OnDisableDo, OnDestroyDo;

protected:
    void Awake() override { Record("Awake", OnAwakeDo); }
    void OnEnable() override { Record("OnEnable", OnEnableDo); }
    void Start() override { Record("Start", OnStartDo); }
    void Update() override { Record("Update", OnUpdateDo); }
    void LateUpdate() override { Record("LateUpdate", {}); }
    void OnDisable() override { Record("OnDisable", OnDisableDo); }
    void OnDestroy() override { Record("OnDestroy", OnDestroyDo); }
    void OnApplicationFocus(bool hasFocus) override { Record(hasFocus ? "Focus(true)" : "Focus(false)", {}); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)", {}); }
    void OnApplicationQuit() override { Record("Quit", {}); }

private:
    void Record(const char* hook, const std::function<void()>& then) {
        _log.push_back(_tag + "." + hook);
        if (then) {
            auto action = then; // copied: the action may clear its own slot
            action();
        }
    }

    CallLog& _log;
    std::string _tag;
};

} // namespace BpTest
