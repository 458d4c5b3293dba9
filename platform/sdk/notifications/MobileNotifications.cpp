/*
 * Keeps no schedule in memory: the calls that read or change it take one mutex, load the JSON
 * file, work on that copy and, where something changed, write the whole file back. Delivery goes
 * the same way but shows entries only after the mutex is released, from the caller's thread or
 * from a background thread that repeats it until halted. Two locks are in play, one for the file
 * and presenter and one for the background thread's state, and delivery runs with the second one
 * released.
 */
#include "platform/sdk/notifications/MobileNotifications.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/notifications/Internal/DesktopNotifier.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>

namespace Notifications {
namespace {

using Json = nlohmann::ordered_json;

// The file's whole content; the channels are kept so a new run can send before registering
// again, as a phone keeps an app's channels.
struct Schedule {
    // Saved with the entries, so cancelling an entry does not free its id for the next one.
    int NextId = 1;
    std::vector<NotificationChannelDef> Channels;
    std::vector<ScheduledNotification> Entries;
    std::optional<int> OpenedBy; ///< the tapped entry whose intent is not read yet
};

// Held over each whole load-change-save, so two threads cannot overwrite each other's change. It
// is not recursive: code that holds it must not call a public method that locks it again.
std::mutex g_mutex; // guards the file and the presenter
std::function<void(const ScheduledNotification&)> g_presenter;

void Log(Engine::LogType type, const std::string& message) { Engine::WriteLog(type, message, "notifications"); }

std::filesystem::path FilePath(const std::filesystem::path& folder) { return folder / MobileNotifications::FileName; }

std::filesystem::path CurrentFolder() { return Engine::Application::GetPersistentDataPath(); }

// Leaves `out` untouched on a missing key, a wrong type or a number out of range, so callers keep
// the struct's default and may ignore the result for optional fields.
template <class T>
bool ReadField(const Json& object, const char* name, T& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return false;
    }
    try {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // Whole numbers in range only: a fraction, NaN or a huge value is not an id or a time.
            if (!it->is_number_integer()) {
                return false;
            }
            // Read as 64 bits first so the range test sees the real number: 3000000000 for an int
            // exceeds 2147483647 and is refused instead of wrapping to a negative id.
            const auto value = it->get<std::int64_t>();
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
                return false;
            }
            out = static_cast<T>(value);
        } else {
            out = it->get<T>();
        }
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Only the id and the fire time are required, since without them an entry can be neither addressed
// nor delivered. The other fields fall back to their defaults.
std::optional<ScheduledNotification> ReadEntry(const Json& item) {
    ScheduledNotification entry;
    if (!item.is_object() || !ReadField(item, "Id", entry.Id) || !ReadField(item, "FireTime", entry.FireTimeMs)) {
        return std::nullopt;
    }
    ReadField(item, "Channel", entry.ChannelId);
    ReadField(item, "Title", entry.Title);
    ReadField(item, "Text", entry.Text);
    ReadField(item, "SmallIcon", entry.SmallIcon);
    ReadField(item, "LargeIcon", entry.LargeIcon);
    ReadField(item, "Delivered", entry.Delivered);
    return entry;
}

// Throws only when the root is not an object, which Load treats like a syntax error. Smaller
// damage costs just the field, channel or entry it sits in.
Schedule Parse(const Json& json) {
    Schedule schedule;
    if (!json.is_object()) {
        throw std::runtime_error("the file holds no JSON object");
    }
    ReadField(json, "NextId", schedule.NextId);
    if (const auto it = json.find("Channels"); it != json.end() && it->is_array()) {
        for (const Json& item : *it) {
            NotificationChannelDef channel;
            if (item.is_object() && ReadField(item, "Id", channel.Id)) {
                ReadField(item, "Name", channel.Name);
                ReadField(item, "Description", channel.Description);
                ReadField(item, "Importance", channel.Importance);
                schedule.Channels.push_back(std::move(channel));
            }
        }
    }
    if (const auto it = json.find("Notifications"); it != json.end() && it->is_array()) {
        for (const Json& item : *it) {
            if (auto entry = ReadEntry(item)) {
                // Keeps the counter ahead of every entry read, even if the stored one is missing
                // or too low: NextId 3 beside an entry with id 7 becomes 8.
                schedule.NextId = std::max(schedule.NextId, entry->Id + 1);
                schedule.Entries.push_back(std::move(*entry));
            } else {
                Log(Engine::LogType::Warning, "notifications.json: skipped an entry that cannot be read: " +
                                                  item.dump().substr(0, 200));
            }
        }
    }
    // Save writes null when no tap is waiting; null is not an integer, so ReadField returns false
    // and OpenedBy stays empty.
    int opened = 0;
    if (ReadField(json, "OpenedBy", opened)) {
        schedule.OpenedBy = opened;
    }
    // A stored 0 or negative counter is raised to 1, because SendNotification returns 0 to report
    // failure.
    schedule.NextId = std::max(schedule.NextId, 1);
    return schedule;
}

// The caller holds g_mutex. A file that cannot be opened, as on a first run, gives an empty
// schedule without a log line.
Schedule Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = FilePath(folder);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        // The last two arguments make the parser throw on bad syntax and accept comments in the
        // file.
        return Parse(Json::parse(text.str(), nullptr, true, true));
    } catch (const std::exception& error) {
        // Kept beside, not lost: the next write replaces the file.
        std::error_code ignored;
        std::filesystem::copy_file(path, path.string() + ".unreadable",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        Log(Engine::LogType::Error, std::string("notifications.json cannot be read (") + error.what() +
                                        "); kept as notifications.json.unreadable, starting an empty schedule");
        return {};
    }
}

// The caller holds g_mutex. Failures are logged here, so callers that ignore the result still
// leave a trace.
bool Save(const std::filesystem::path& folder, const Schedule& schedule) {
    Json json = Json::object();
    json["NextId"] = schedule.NextId;
    json["Channels"] = Json::array();
    for (const auto& channel : schedule.Channels) {
        json["Channels"].push_back({{"Id", channel.Id},
                                    {"Name", channel.Name},
                                    {"Description", channel.Description},
                                    {"Importance", channel.Importance}});
    }
    json["Notifications"] = Json::array();
    for (const auto& entry : schedule.Entries) {
        json["Notifications"].push_back({{"Id", entry.Id},
                                         {"Channel", entry.ChannelId},
                                         {"Title", entry.Title},
                                         {"Text", entry.Text},
                                         {"FireTime", entry.FireTimeMs},
                                         {"SmallIcon", entry.SmallIcon},
                                         {"LargeIcon", entry.LargeIcon},
                                         {"Delivered", entry.Delivered}});
    }
    // Both branches are wrapped in Json because the conditional operator needs one common type.
    json["OpenedBy"] = schedule.OpenedBy ? Json(*schedule.OpenedBy) : Json(nullptr);

    // Written beside and renamed over, so a crash mid-write leaves the last schedule whole.
    std::error_code error;
    // The error is not tested here: if the folder is missing, opening the temporary file below
    // fails and is reported there.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = FilePath(folder);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2);
        if (!out) {
            Log(Engine::LogType::Error, "notifications.json cannot be written in " + folder.string());
            return false;
        }
    }
    // The block above has closed the stream by now; Windows would refuse to rename a file that is
    // still open for writing.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log(Engine::LogType::Error, "notifications.json cannot be replaced: " + error.message());
        return false;
    }
    return true;
}

// Takes the folder as a parameter so the alarm thread can keep using the one it was started with.
std::vector<ScheduledNotification> DeliverDueIn(const std::filesystem::path& folder, std::int64_t nowMs) {
    std::vector<ScheduledNotification> delivered;
    std::function<void(const ScheduledNotification&)> presenter;
    {
        std::lock_guard lock(g_mutex);
        Schedule schedule = Load(folder);
        for (auto& entry : schedule.Entries) {
            // An entry is due from its exact millisecond on: fire time 1000 is delivered at 1000,
            // not at 999. Entries missed while the game was closed are picked up by the first call
            // after it.
            if (!entry.Delivered && entry.FireTimeMs <= nowMs) {
                entry.Delivered = true;
                delivered.push_back(entry);
            }
        }
        // Saved before anything is shown, so an entry is not shown twice. If the write fails,
        // nothing is shown and the entries stay undelivered in the file for the next call to try
        // again.
        if (delivered.empty() || !Save(folder, schedule)) {
            return {};
        }
        // Copied so it can run after the lock is gone; a presenter may then call back into this
        // class without deadlocking on g_mutex.
        presenter = g_presenter;
    }
    // A phone shows it in the tray whatever the app does; a desktop only interrupts a player
    // who is not looking at the game.
    if (Engine::Application::IsFocused()) {
        // These entries are already marked delivered, so they are not shown later when the game
        // loses focus.
        Log(Engine::LogType::Log, std::to_string(delivered.size()) + " notification(s) fell due while the game has focus");
        return delivered;
    }
    for (const auto& entry : delivered) {
        if (presenter) {
            presenter(entry);
        } else {
            Internal::ShowOnDesktop(entry.Title, entry.Text);
        }
    }
    return delivered;
}

// Counts from the Unix epoch, the same base as FireTimeMs, so the two compare directly.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The alarm thread: waits on the monotonic clock, compares fire times with the wall clock,
// as a phone's alarm service does.
struct Alarm {
    // Guards Stop and the start of the thread. The alarm thread holds it except while it waits or
    // delivers.
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Stop = false;
    std::thread Thread;

    // Destroying a std::thread that is still joinable ends the process, so the thread is joined
    // first.
    ~Alarm() { Halt(); }
    // Waits for a delivery in progress to finish. Must not run on the alarm thread itself, for
    // instance from a presenter, because a thread cannot join itself.
    void Halt() {
        {
            // Set under the mutex so the thread cannot miss it between testing Stop and going to
            // sleep. The lock is released before the join, since the thread needs it to wake up
            // and leave its loop.
            std::lock_guard lock(Mutex);
            Stop = true;
        }
        Wake.notify_all();
        if (Thread.joinable()) {
            Thread.join();
        }
    }
};

Alarm& GetAlarm() {
    static Alarm alarm;
    return alarm;
}

} // namespace

void MobileNotifications::RegisterChannel(const NotificationChannelDef& channel) {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    // Registering an id again replaces the old definition instead of adding a second one.
    std::erase_if(schedule.Channels, [&](const NotificationChannelDef& c) { return c.Id == channel.Id; });
    schedule.Channels.push_back(channel);
    Save(folder, schedule);
}

int MobileNotifications::SendNotification(const NotificationDef& def, const std::string& channelId) {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    const bool known = std::any_of(schedule.Channels.begin(), schedule.Channels.end(),
                                   [&](const NotificationChannelDef& c) { return c.Id == channelId; });
    if (!known) {
        Log(Engine::LogType::Error, "SendNotification: no channel '" + channelId + "' is registered; nothing scheduled");
        return 0;
    }
    ScheduledNotification entry;
    // The raised counter reaches the file only with the entry: with NextId 5 the entry gets 5 and
    // the file stores 6, while a failed write leaves 5 to be given out next time.
    entry.Id = schedule.NextId++;
    entry.ChannelId = channelId;
    entry.Title = def.Title;
    entry.Text = def.Text;
    entry.FireTimeMs = def.FireTimeMs;
    entry.SmallIcon = def.SmallIcon;
    entry.LargeIcon = def.LargeIcon;
    schedule.Entries.push_back(entry);
    return Save(folder, schedule) ? entry.Id : 0;
}

void MobileNotifications::CancelAllScheduledNotifications() {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    // Channels, the id counter and an unread tap are left as they are.
    std::erase_if(schedule.Entries, [](const ScheduledNotification& e) { return !e.Delivered; });
    Save(folder, schedule);
}

void MobileNotifications::CancelAllDisplayedNotifications() {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    // Only the file changes; nothing is withdrawn from the desktop. An unread tap survives, which
    // is why GetLastNotificationIntent copes with an id that has no entry.
    std::erase_if(schedule.Entries, [](const ScheduledNotification& e) { return e.Delivered; });
    Save(folder, schedule);
}

std::vector<ScheduledNotification> MobileNotifications::GetAllEntries() {
    std::lock_guard lock(g_mutex);
    return Load(CurrentFolder()).Entries;
}

std::optional<ScheduledNotification> MobileNotifications::GetLastNotificationIntent() {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    if (!schedule.OpenedBy) {
        return std::nullopt;
    }
    const int id = *schedule.OpenedBy;
    schedule.OpenedBy.reset(); // one tap counts once
    Save(folder, schedule);
    for (const auto& entry : schedule.Entries) {
        if (entry.Id == id) {
            return entry;
        }
    }
    // Carries the id alone; the title, text and fire time are gone with the entry and stay at
    // their defaults.
    ScheduledNotification gone; // tapped, then cleared from the tray: the intent still opened the app
    gone.Id = id;
    return gone;
}

// Also returns false when the file cannot be written. A second tap before the first is read
// replaces it.
bool MobileNotifications::OpenFromNotification(int id) {
    std::lock_guard lock(g_mutex);
    const auto folder = CurrentFolder();
    Schedule schedule = Load(folder);
    const bool found = std::any_of(schedule.Entries.begin(), schedule.Entries.end(),
                                   [&](const ScheduledNotification& e) { return e.Id == id && e.Delivered; });
    if (!found) {
        return false;
    }
    schedule.OpenedBy = id;
    return Save(folder, schedule);
}

std::vector<ScheduledNotification> MobileNotifications::DeliverDue(std::int64_t nowMs) {
    return DeliverDueIn(CurrentFolder(), nowMs);
}

// A delivery that has already copied the old presenter finishes with it.
void MobileNotifications::SetPresenter(std::function<void(const ScheduledNotification&)> presenter) {
    std::lock_guard lock(g_mutex);
    g_presenter = std::move(presenter);
}

void MobileNotifications::StartAlarm(std::chrono::milliseconds period) {
    Alarm& alarm = GetAlarm();
    std::lock_guard lock(alarm.Mutex);
    // The thread is joinable from its start until Halt joins it, so a second start returns here
    // and its period is ignored.
    if (alarm.Thread.joinable()) {
        return;
    }
    // Halt leaves the flag set; without this reset a restarted thread would end at once.
    alarm.Stop = false;
    // The folder is read here, on the caller's thread. The reference to the alarm stays valid
    // because its destructor joins the thread.
    alarm.Thread = std::thread([&alarm, period, folder = CurrentFolder()] {
        std::unique_lock lock(alarm.Mutex);
        // Returns false when the period runs out and true once Stop is set, so the first delivery
        // comes one period after the start. Stop is tested before sleeping, so a halt during a
        // delivery ends the loop without another wait.
        while (!alarm.Wake.wait_for(lock, period, [&] { return alarm.Stop; })) {
            // Released during the delivery so that Halt can set Stop meanwhile.
            lock.unlock();
            try {
                DeliverDueIn(folder, NowMs());
            } catch (const std::exception& error) {
                // An exception leaving the thread function would terminate the process; logged
                // here, it costs one round and the next period tries again.
                Log(Engine::LogType::Error, std::string("notification alarm failed: ") + error.what());
            }
            lock.lock();
        }
    });
}

void MobileNotifications::StopAlarm() { GetAlarm().Halt(); }

} // namespace Notifications
