/*
 * Keeps the open alerts as a stack of handles and sends each request to the last one. showAlert
 * appends what AlertWindow::Open returns, while closeAlert and PressButton act on the top. Neither
 * of them removes its entry: a closed alert's handle goes stale and OpenList drops it on a later
 * access. The list has no lock, so the functions that use it first check OnMainThread.
 */
#include "platform/sdk/android/NativeAlert.h"

#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/sdk/android/Internal/AlertWindow.h"
#include "platform/sdk/android/Internal/UiThread.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Android {
namespace {

using Internal::AlertWindow;

// Bottom first. Handles go stale when an alert closes or its context ends, so the list
// never reaches an alert of an earlier run.
std::vector<Engine::Handle<AlertWindow>>& OpenList() {
    static std::vector<Engine::Handle<AlertWindow>> list;
    // Pruning on each access lets callers use a handle at once without testing it. The order is
    // kept: if the middle of three alerts closes, the first and third stay, and the third is still
    // the top.
    std::erase_if(list, [](const Engine::Handle<AlertWindow>& handle) { return !handle.IsValid(); });
    return list;
}

bool OnMainThread() {
    // Without a current context this is false on every thread, so callers turn back before
    // touching engine objects.
    return Engine::EngineContext::GetCurrent() != nullptr &&
           Engine::EngineContext::GetMainThreadId() == std::this_thread::get_id();
}

AlertWindow* Top() {
    auto& list = OpenList();
    return list.empty() ? nullptr : list.back().Get();
}

} // namespace

void NativeAlert::showAlert(std::shared_ptr<IAlertResponseListener> listener, const std::optional<std::string>& title,
                            const std::optional<std::string>& message, const std::optional<std::string>& positive,
                            const std::optional<std::string>& negative, const std::optional<std::string>& neutral) {
    if (!OnMainThread()) {
        Engine::WriteLog(Engine::LogType::Error,
                         "NativeAlert.showAlert: refused off the main thread (or without an engine); show alerts from "
                         "the main thread",
                         "android");
        return;
    }
    // Open gives null when no view could be made; nothing joins the list then.
    if (AlertWindow* window = AlertWindow::Open(AlertContent{title, message, positive, negative, neutral},
                                                std::move(listener))) {
        OpenList().emplace_back(window);
    }
}

void NativeAlert::closeAlert() {
    if (!OnMainThread()) {
        return;
    }
    if (AlertWindow* top = Top()) {
        top->Dismiss();
    }
}

std::vector<AlertContent> NativeAlert::GetOpenAlerts() {
    std::vector<AlertContent> alerts;
    if (!OnMainThread()) {
        return alerts;
    }
    for (const auto& handle : OpenList()) {
        // Get needs no null check: OpenList has just removed stale handles and nothing in this
        // loop closes an alert.
        alerts.push_back(handle.Get()->GetContent());
    }
    return alerts;
}

bool NativeAlert::PressButton(AlertButton button) {
    if (!OnMainThread()) {
        return false;
    }
    AlertWindow* top = Top();
    return top != nullptr && top->Press(button);
}

bool NativeAlert::WaitForReports(std::chrono::milliseconds timeout) { return Internal::UiThread::WaitIdle(timeout); }

} // namespace Android
