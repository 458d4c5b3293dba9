/*
 * Keeps one process-wide source string behind a mutex: Set replaces it and Get returns a copy.
 * FromEnvironment only reads the variable and stores nothing, so its value takes effect only once
 * a caller passes it to Set.
 */
#include "platform/sdk/firebase/RemoteConfigSource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace Firebase {
namespace {

std::mutex g_mutex;
std::string g_source;

bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    // The length test comes first because std::equal would otherwise read past the end of a
    // shorter text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

void RemoteConfigSource::Set(std::string source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

std::string RemoteConfigSource::Get() {
    std::lock_guard lock(g_mutex);
    return g_source;
}

std::optional<std::string> RemoteConfigSource::FromEnvironment() {
    const char* value = std::getenv(EnvironmentVariable);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

bool RemoteConfigSource::IsUrl(const std::string& source) {
    return StartsWithIgnoringCase(source, "http://") || StartsWithIgnoringCase(source, "https://");
}

} // namespace Firebase
