/*
 * Hands an event name to three services and reports success only once all of them have it.
 * SendEvent picks a sender for each service and passes it to TrySend, which records an acceptance
 * as a bit in the name's mask. The mask outlives a failed call, so repeating SendEvent with the
 * same name completes the missing deliveries. Readiness and status both come from the Facebook
 * manager given to Initialize.
 */
#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/Internal/FrameworkForwarders.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::CustomEvents {

DefaultFrameworks* DefaultFrameworks::CreateInstance() {
    // The handle reads null once the component is destroyed, so a later call builds a new one,
    // which needs Initialize again.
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

bool DefaultFrameworks::AreFrameworksReady() const {
    const Facebook::FacebookManager* facebook = _facebook.Get();
    return facebook != nullptr && facebook->GetStatus() == ModuleStatus::Ready;
}

bool DefaultFrameworks::SendEvent(const std::string& name) {
    const auto firebase = _services.Firebase
                              ? _services.Firebase
                              : std::function<bool(const std::string&)>(&Internal::ForwardToFirebase);
    // The manager is looked up when the event is sent, so one destroyed since Initialize arrives
    // as null and the name stays untaken for Facebook.
    const auto facebook = _services.Facebook ? _services.Facebook : [this](const std::string& event) {
        return Internal::ForwardToFacebook(_facebook.Get(), event);
    };
    const auto appsFlyer = _services.AppsFlyer
                               ? _services.AppsFlyer
                               : std::function<bool(const std::string&)>(&Internal::ForwardToAppsFlyer);
    // The results are ignored on purpose: stopping at the first false would keep the name from the
    // later services. The mask decides below. If only Facebook fails, it is 1 | 4 = 5, not 7; the
    // next call tries Facebook alone and reaches 7.
    TrySend(name, FirebaseBit, "[CEL] sf ", firebase);
    TrySend(name, FacebookBit, "[CEL] sfb ", facebook);
    TrySend(name, AppsFlyerBit, "[CEL] sa ", appsFlyer);
    if (_taken[name] != AllBits) {
        return false;
    }
    _taken.erase(name); // the library marks it triggered and never asks again
    return true;
}

bool DefaultFrameworks::TrySend(const std::string& name, ServiceBit bit, const char* logPrefix,
                                const std::function<bool(const std::string&)>& send) {
    // A name not seen before gets a mask of 0 here, so every service is still due.
    unsigned& taken = _taken[name];
    if ((taken & bit) != 0) {
        return true;
    }
    Debug::Log(logPrefix + name);
    // An exception counts as a refusal and ends here, so the next service still gets its turn.
    try {
        if (!send(name)) {
            return false;
        }
    } catch (const std::exception& error) {
        Debug::LogError("[CEL] F. e " + name);
        Debug::LogException(error);
        return false;
    }
    taken |= bit;
    return true;
}

} // namespace Plinth::Modules::CustomEvents
