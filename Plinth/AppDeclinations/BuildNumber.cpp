/*
 * Reads the build number on the first request and keeps the outcome, with failures logged and
 * turned into 0.
 */
#include "Plinth/AppDeclinations/BuildNumber.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/IntegerText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <stdexcept>
#include <string>

namespace Plinth::AppDeclinations {

namespace {

std::int32_t ReadBuildNumber() {
    // The editor returns before the resource is touched, so a missing file logs nothing there.
    if (Engine::Application::IsEditor()) {
        return 0;
    }
    const auto text = Engine::Resources::LoadText(BuildNumber::fileName);
    if (!text) {
        Debug::LogException(std::runtime_error("Can't read the build number: the resource \"build_number\" is missing"));
        return 0;
    }
    // "42" gives 42; "2147483648" is one past the 32-bit maximum, so it is logged and gives 0.
    const auto number = Serialization::TryParseInt32(*text);
    if (!number) {
        Debug::LogException(std::runtime_error("Can't read the build number: \"" + *text +
                                               "\" is not a 32-bit integer"));
        return 0;
    }
    return *number;
}

} // namespace

std::int32_t BuildNumber::GetBuildNumber() {
    // The optional tells "not read yet" from a stored 0, so a failure is logged once.
    if (!cachedBuildNumber) {
        cachedBuildNumber = ReadBuildNumber();
    }
    return *cachedBuildNumber;
}

} // namespace Plinth::AppDeclinations
