#include "Plinth/Modules/Facebook/FacebookManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Plinth::Modules::Facebook {

FacebookManager* FacebookManager::CreateInstance() {
    if (FacebookManager* existing = _instance.Get()) {
        return existing;
    }
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    if (object == nullptr) {
        return nullptr;
    }
    auto* created = object->AddComponent<FacebookManager>();
    if (created == nullptr) {
        return nullptr;
    }
    _instance = Engine::Handle<FacebookManager>(created);
    if (Engine::Application::IsPlaying()) {
        Engine::DontDestroyOnLoad(object);
    }
    return created;
}

void FacebookManager::Initialize() {
    if (_status != ModuleStatus::WaitingInitialization) {
        return;
    }
    _status = ModuleStatus::Initializing;
    // No client to start: it counts as already initialized.
    _status = ModuleStatus::Ready;
}

} // namespace Plinth::Modules::Facebook
