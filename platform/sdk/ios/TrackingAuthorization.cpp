/*
 * Keeps one process-wide status in an atomic, readable without a lock, and a mutex-guarded table
 * of listeners by id. Setting the status stores it first and then runs a copy of the listeners, so
 * each of them can already read the new value.
 */
#include "platform/sdk/ios/TrackingAuthorization.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace Ios {
namespace {

std::atomic<TrackingAuthorizationStatus> g_status{TrackingAuthorizationStatus::NotDetermined};
std::mutex g_mutex;
std::map<int, std::function<void()>> g_listeners;
int g_nextId = 1;

} // namespace

TrackingAuthorizationStatus TrackingAuthorization::GetStatus() { return g_status.load(); }

// A listener removed while this runs may still be called from the copy.
void TrackingAuthorization::SetStatus(TrackingAuthorizationStatus status) {
    g_status.store(status);
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(g_mutex);
        for (const auto& [id, listener] : g_listeners) {
            listeners.push_back(listener);
        }
    }
    // Called outside the lock: a listener may add or remove listeners.
    for (const auto& listener : listeners) {
        listener();
    }
}

int TrackingAuthorization::AddListener(std::function<void()> listener) {
    std::lock_guard lock(g_mutex);
    // Ids count up from 1, so removing a listener does not free its id for the next one.
    const int id = g_nextId++;
    g_listeners[id] = std::move(listener);
    return id;
}

void TrackingAuthorization::RemoveListener(int id) {
    std::lock_guard lock(g_mutex);
    g_listeners.erase(id);
}

} // namespace Ios
