/*
 * Keeps one receiver object in the scene and turns the iOS side's replies into events that are
 * emptied after use. Initialize has to succeed before handlers can be subscribed, and they have to
 * be subscribed anew for the next alert.
 */
#include "Plinth/Modules/NativePlugins/iOS/NativeAlertCallbacks.h"

#include "Plinth/Debug.h"
#include "platform/engine/GameObject.h"

namespace Plinth::Modules::NativePlugins::iOS {

void NativeAlertCallbacks::Initialize(Engine::GameObject* parent) {
    // Once the receiver is destroyed the handle gives null, so a later call makes a new one.
    if (Instance() != nullptr) {
        return;
    }
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName, parent);
    if (object == nullptr) {
        Debug::LogError("NativeAlertCallbacks: the receiver could not be made; only one receiver may exist, remove "
                        "the others");
        // _instance stays unset here, so Initialize can be tried again.
        return;
    }
    Engine::DontDestroyOnLoad(object);
    _instance = Engine::Handle<NativeAlertCallbacks>(object->AddComponent<NativeAlertCallbacks>());
}

void NativeAlertCallbacks::onAlertPositiveButtonClicked() {
    // Cleared ahead of the raise, so the unheard handlers are already gone when a positive handler
    // runs.
    _onNegative.Clear();
    // Raised, then cleared: each handler hears this reply once; one subscribed during the
    // raise goes with the rest.
    _onPositive.Raise();
    _onPositive.Clear();
}

void NativeAlertCallbacks::onAlertNegativeButtonClicked() {
    _onPositive.Clear();
    _onNegative.Raise();
    _onNegative.Clear();
}

} // namespace Plinth::Modules::NativePlugins::iOS
