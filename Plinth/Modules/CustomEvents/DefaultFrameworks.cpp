#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"

#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::CustomEvents {

DefaultFrameworks* DefaultFrameworks::CreateInstance() {
    if (DefaultFrameworks* existing = _instance.Get()) {
        return existing;
    }
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    if (object == nullptr) {
        return nullptr;
    }
    auto* created = object->AddComponent<DefaultFrameworks>();
    if (created == nullptr) {
        return nullptr;
    }
    _instance = Engine::Handle<DefaultFrameworks>(created);
    if (Engine::Application::IsPlaying()) {
        Engine::DontDestroyOnLoad(object);
    }
    return created;
}

void DefaultFrameworks::Initialize(Facebook::FacebookManager* facebook) {
    _facebook = Engine::Handle<Facebook::FacebookManager>(facebook);
    Firebase::Crashlytics::Log("Dtf init");
}

ModuleStatus DefaultFrameworks::GetStatus() const {
    const Facebook::FacebookManager* facebook = _facebook.Get();
    return facebook != nullptr ? facebook->GetStatus() : ModuleStatus::WaitingInitialization;
}

} // namespace Plinth::Modules::CustomEvents
