#pragma once
// Programmer errors: one log line that says what was refused and what to do instead,
// then an assert in debug builds. The caller then returns a safe value.
#include <string_view>

namespace Engine {
class GameObject;
namespace Detail {
void ReportMisuse(std::string_view message, const GameObject* context = nullptr);
/// Logs an exception that left a callback, at LogType::Exception.
void LogCallbackException(std::string_view what, std::string_view where, const GameObject* context = nullptr);
/// True on the thread that created the current engine context (or when none is current).
bool IsMainThread();
} // namespace Detail
} // namespace Engine
