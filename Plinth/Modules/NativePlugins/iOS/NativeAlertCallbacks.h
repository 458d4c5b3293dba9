#pragma once
// The scene receiver of the iOS side's alert replies, sent to it by method name. Each
// handler hears one reply at most: a reply runs its button's handlers once and removes
// them, and removes the other button's handlers unheard. Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace Engine {
class GameObject;
}

namespace Plinth::Modules::NativePlugins::iOS {

class NativeAlertCallbacks final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "NativeCallbacks";

    /// The receiver, or null before Initialize (or once it is destroyed).
    static NativeAlertCallbacks* Instance() { return _instance.Get(); }
    /// Makes the receiver on an object "NativeCallbacks" under `parent`, kept across scene
    /// loads, unless one exists already.
    static void Initialize(Engine::GameObject* parent);

    Engine::Event<>& OnAlertPositiveButtonClicked() { return _onPositive; }
    Engine::Event<>& OnAlertNegativeButtonClicked() { return _onNegative; }

    /// Called by the iOS side by name.
    void onAlertPositiveButtonClicked();
    void onAlertNegativeButtonClicked();

private:
    static inline Engine::Handle<NativeAlertCallbacks> _instance;
    Engine::Event<> _onPositive;
    Engine::Event<> _onNegative;
};

} // namespace Plinth::Modules::NativePlugins::iOS
