/*
 * Sends every line to Engine::WriteLog under one shared category. The coloured form first builds
 * its markup in RichText and then takes the plain message path, and handled exceptions use that
 * form before they go to Crashlytics. Initialize sets the engine-wide log switch that decides
 * whether log output is on.
 */
#include "Plinth/Debug.h"

#include <algorithm>
#include <cmath>

#include "Plinth/ColorHelper.h"
#include "Plinth/Exceptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth {

namespace {

constexpr std::string_view Category = "plinth";
constexpr Engine::Color RichDefaultColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color HandledExceptionColor{1.0f, 0.0f, 1.0f, 1.0f};

// NaN needs its own test because it compares false with both bounds, so std::clamp would return it
// unchanged. For example, 1.5 becomes 1, -0.2 becomes 0 and NaN becomes 0.
Engine::Color Clamped(Engine::Color c) {
    auto clamp = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    return {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

} // namespace

void Debug::Log(std::string_view message, const Engine::GameObject* context) {
    Engine::WriteLog(Engine::LogType::Log, message, Category, context);
}

void Debug::LogWarning(std::string_view message, const Engine::GameObject* context) {
    Engine::WriteLog(Engine::LogType::Warning, message, Category, context);
}

void Debug::LogError(std::string_view message, const Engine::GameObject* context) {
    Engine::WriteLog(Engine::LogType::Error, message, Category, context);
}

void Debug::LogException(const std::exception& exception, const Engine::GameObject* context) {
    Engine::WriteLog(Engine::LogType::Exception, ExceptionText(exception), Category, context);
}

std::string Debug::RichText(std::string_view message, std::optional<Engine::Color> color,
                            std::string_view context) {
    // Out-of-range channels are clamped so they cannot spill into their neighbours' digits.
    std::string digits = ColorHelper::Encode32(Clamped(color.value_or(RichDefaultColor)));
    std::string text;
    // The fixed markup takes 28 characters and the colour digits 8, so 40 extra covers the 36 and
    // the appends below need no reallocation.
    text.reserve(message.size() + context.size() + 40);
    text += "[<b>";
    text += context;
    text += "</b>]: <color=#";
    text += digits;
    text += ">";
    text += message;
    text += "</color>";
    return text;
}

void Debug::Log(std::string_view message, std::optional<Engine::Color> color,
                std::string_view context) {
    // With a single argument this picks the plain overload, since the rich one requires a colour;
    // that is why it does not call itself.
    Log(RichText(message, color, context));
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) {
        Engine::WriteLog(Engine::LogType::Assert, message, Category);
    }
}

// Constructing the exception has already written an error line, so the log gets a second one here
// at message level.
void Debug::LogHandledException(const HandledException& exception) {
    Log(std::string("Handled exception: ") + exception.what(), HandledExceptionColor);
    Firebase::Crashlytics::LogException(exception);
}

bool Debug::IsDebugBuild() { return Engine::Application::IsDebugBuild(); }

void Debug::Initialize(const std::function<bool()>& isLocalDebugDevice) {
    // Set before the callable runs, so lines it writes follow the build flag.
    Engine::SetLogEnabled(IsDebugBuild());
    if (!isLocalDebugDevice) {
        return;
    }
    bool enabled = false;
    try {
        enabled = isLocalDebugDevice();
    } catch (const std::exception& exception) {
        // The decision reports its own failures; one that escapes still must not stop the load.
        Firebase::Crashlytics::LogException(exception);
        enabled = false;
    }
    // The answer replaces the build flag and is not combined with it: a development build that
    // gets false ends with logging off, and a release build that gets true ends with it on.
    Engine::SetLogEnabled(enabled);
}

} // namespace Plinth
