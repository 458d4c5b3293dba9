/*
 * Keeps a log of messages, exceptions, keys and user ids, both in a bounded queue and as
 * timestamped lines in a text file. The four reporting functions each build an Entry and pass it
 * to Record, which formats it and then, under g_mutex, queues it and appends the line. Holding one
 * lock over both steps gives queue and file the same order. The collection flag is a separate
 * atomic that Record does not consult.
 */
#include "platform/sdk/firebase/Crashlytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <cxxabi.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace Firebase {
namespace {

constexpr std::size_t RecentCapacity = 500;

std::mutex g_mutex;
std::deque<Crashlytics::Entry> g_recent;
std::atomic<bool> g_collectionEnabled{true};

// typeid on a reference to a polymorphic class gives the dynamic type, so a std::runtime_error
// passed as std::exception is still named "std::runtime_error". If demangling fails, the raw name
// is returned.
std::string TypeNameOf(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free and not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// One entry per line in the file: line breaks inside a text are written as "\n".
std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

// A key "level" with the value "3" becomes "custom key: level = 3". The switch has no default; a
// value outside the enum falls through to the empty string.
std::string FileLine(const Crashlytics::Entry& entry) {
    switch (entry.Kind) {
    case Crashlytics::EntryKind::Log: return "log: " + OneLine(entry.Text);
    case Crashlytics::EntryKind::Exception:
        return "non-fatal exception: " + OneLine(entry.ExceptionType) + ": " + OneLine(entry.Text);
    case Crashlytics::EntryKind::CustomKey: return "custom key: " + OneLine(entry.Key) + " = " + OneLine(entry.Text);
    case Crashlytics::EntryKind::UserId: return "user id: " + OneLine(entry.Text);
    }
    return {};
}

void Record(Crashlytics::Entry entry) {
    const std::string dataPath = Engine::Application::GetPersistentDataPath();
    // Formatted before entry is moved into the queue, and outside the lock to keep the locked part
    // short.
    const std::string line = FileLine(entry);
    const auto path = std::filesystem::path(dataPath) / "crashlytics.txt";
    bool written = true;
    {
        std::lock_guard lock(g_mutex);
        g_recent.push_back(std::move(entry));
        // Each call adds one entry, so removing one is enough to stay at RecentCapacity.
        if (g_recent.size() > RecentCapacity) {
            g_recent.pop_front();
        }
        // Having no data folder is a normal case: the entry stays in memory and no warning is
        // logged.
        if (dataPath.empty()) {
            return;
        }
        // Opened per entry: few entries are written, and each reaches the disk at once.
        if (std::FILE* file = std::fopen(path.c_str(), "a")) {
            const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
            // The text is an argument and not the format, so percent signs in a message are
            // printed as they are.
            std::fprintf(file, "%lld %s\n", static_cast<long long>(millis), line.c_str());
            std::fclose(file);
        } else {
            written = false;
        }
    }
    // Logged outside the lock: a log sink may itself report to this service.
    if (!written) {
        Engine::WriteLog(Engine::LogType::Warning, "Cannot append to \"" + path.string() + "\"", "crashlytics");
    }
}

} // namespace

void Crashlytics::Log(std::string_view message) {
    Record({EntryKind::Log, std::string(message), {}, {}});
}

void Crashlytics::LogException(const std::exception& exception) {
    // The message and type name are copied here, so the entry does not depend on the exception's
    // lifetime.
    Record({EntryKind::Exception, exception.what(), TypeNameOf(exception), {}});
}

void Crashlytics::SetCustomKey(std::string_view key, std::string_view value) {
    // Entry's fields are filled in order: the value goes into Text, ExceptionType stays empty and
    // the key comes last.
    Record({EntryKind::CustomKey, std::string(value), {}, std::string(key)});
}

void Crashlytics::SetUserId(std::string_view userId) {
    Record({EntryKind::UserId, std::string(userId), {}, {}});
}

std::vector<Crashlytics::Entry> Crashlytics::GetRecentEntries() {
    std::lock_guard lock(g_mutex);
    return {g_recent.begin(), g_recent.end()};
}

void Crashlytics::Clear() {
    std::lock_guard lock(g_mutex);
    g_recent.clear();
}

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) { g_collectionEnabled.store(enabled); }

bool Crashlytics::IsCrashlyticsCollectionEnabled() { return g_collectionEnabled.load(); }

} // namespace Firebase
