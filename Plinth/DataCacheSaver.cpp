#include "Plinth/DataCacheSaver.h"

#include "Plinth/DataCache.h"
#include "Plinth/DataCacheStorage.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"

namespace Plinth {

Engine::Handle<DataCacheSaver> DataCacheSaver::instance;

void DataCacheSaver::CreateOrIgnore() {
    if (instance.IsValid() || Engine::EngineContext::GetCurrent() == nullptr) {
        return;
    }
    Engine::GameObject* object = Engine::GameObject::Create("DataCacheSaver");
    if (object == nullptr) {
        return; // logged by the engine
    }
    Engine::DontDestroyOnLoad(object);
    instance = Engine::MakeHandle(object->AddComponent<DataCacheSaver>());
}

DataCacheSaver* DataCacheSaver::GetInstance() {
    return instance.Get();
}

void DataCacheSaver::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        RequestFlush();
    }
}

void DataCacheSaver::OnApplicationQuit() {
    RequestFlush();
}

void DataCacheSaver::OnDestroy() {
    // The context is ending (or the object was destroyed) before the end of the frame:
    // every handler has run by now, so flush what is pending.
    if (_flushPending) {
        Flush();
    }
}

void DataCacheSaver::RequestFlush() {
    if (_flushPending) {
        return;
    }
    _flushPending = true;
    _flushRoutine = StartRoutine(FlushAtEndOfFrame());
    if (_flushRoutine.IsNull()) {
        Flush(); // no routine on an inactive object: flush now rather than never
    }
}

void DataCacheSaver::Flush() {
    _flushPending = false;
    DataCache::Storage().Save();
}

Engine::Routine DataCacheSaver::FlushAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    if (_flushPending) {
        Flush();
    }
}

} // namespace Plinth
