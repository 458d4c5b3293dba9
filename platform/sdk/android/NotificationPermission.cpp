/*
 * Models Android's notification permission as a state kept in a JSON file. The API level picks the
 * source: below RuntimePermissionApiLevel the on/off switch answers and the file is not read, from
 * that level on the saved state decides. RequestPermission answers at once when the state is
 * settled; otherwise it shows an alert whose Question listener saves the new state and then calls
 * back. Nothing is cached, so an answer or a Reset counts from the next query on.
 */
#include "platform/sdk/android/NotificationPermission.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/android/NativeAlert.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace Android {
namespace {

// WriteState uses the value as an index into Names, so the two orders must match: DeniedForGood is
// 2 and picks "denied_for_good".
enum class State { NotAsked, Denied, DeniedForGood, Granted };

std::atomic<int> g_apiLevel{NotificationPermission::DefaultApiLevel};
std::atomic<bool> g_switchOn{true};
// Not recursive: ReadState, WriteState and Reset each take it, so none of them may call another
// while holding it.
std::mutex g_mutex; // guards the answers file

constexpr const char* FileName = "android_permissions.json";
constexpr const char* Key = "POST_NOTIFICATIONS";

std::filesystem::path FilePath() {
    return std::filesystem::path(Engine::Application::GetPersistentDataPath()) / FileName;
}

State ReadState() {
    std::lock_guard lock(g_mutex);
    std::ifstream in(FilePath(), std::ios::binary);
    // A missing file is the normal state before the first answer, so it is not logged.
    if (!in) {
        return State::NotAsked;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off parse exceptions: broken text gives a discarded value, which is not an
    // object. It then reaches the warning below just as a valid array such as [1] does.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    const auto it = json.is_object() ? json.find(Key) : json.end();
    if (it == json.end() || !it->is_string()) {
        Engine::WriteLog(Engine::LogType::Warning, std::string(FileName) + " holds no readable answer; not asked yet",
                         "android");
        return State::NotAsked;
    }
    const std::string value = it->get<std::string>();
    if (value == "granted") {
        return State::Granted;
    }
    if (value == "denied") {
        return State::Denied;
    }
    if (value == "denied_for_good") {
        return State::DeniedForGood;
    }
    // Reached by "not_asked" and by any unknown word, without a warning.
    return State::NotAsked;
}

void WriteState(State state) {
    static constexpr const char* Names[] = {"not_asked", "denied", "denied_for_good", "granted"};
    std::lock_guard lock(g_mutex);
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{Key, Names[static_cast<int>(state)]}}.dump(2);
    // A failed open leaves the stream in a failed state, so this check covers it too. The failure
    // is only logged, and Question still reports its answer.
    if (!out) {
        Engine::WriteLog(Engine::LogType::Error, std::string(FileName) + " cannot be written", "android");
    }
}

bool HasRuntimePermission() { return g_apiLevel.load() >= NotificationPermission::RuntimePermissionApiLevel; }

class Question final : public IAlertResponseListener {
public:
    explicit Question(std::function<void(NotificationPermission::Answer)> onAnswer) : _onAnswer(std::move(onAnswer)) {}

    void onPositiveResponse() override {
        // Saved before the callback, so an onAnswer that calls IsGranted can already read the new
        // state.
        WriteState(State::Granted);
        Answer(NotificationPermission::Answer::Granted);
    }
    void onNegativeResponse() override {
        // Android lets an app ask again after one refusal; the second is for good.
        const bool again = ReadState() == State::Denied;
        // From NotAsked the first refusal saves Denied. The next dialog finds Denied and saves
        // DeniedForGood, after which RequestPermission no longer shows one.
        WriteState(again ? State::DeniedForGood : State::Denied);
        Answer(again ? NotificationPermission::Answer::DeniedForGood : NotificationPermission::Answer::Denied);
    }
    // The dialog is opened without a neutral text, so it has no such button; the interface still
    // requires the method.
    void onNeutralResponse() override { onNegativeResponse(); }

private:
    void Answer(NotificationPermission::Answer answer) {
        if (_onAnswer) {
            _onAnswer(answer);
        }
    }
    std::function<void(NotificationPermission::Answer)> _onAnswer;
};

} // namespace

void NotificationPermission::SetApiLevel(int apiLevel) { g_apiLevel.store(apiLevel); }

int NotificationPermission::GetApiLevel() { return g_apiLevel.load(); }

void NotificationPermission::SetNotificationsSwitch(bool on) { g_switchOn.store(on); }

// Once the runtime permission applies the switch has no say, and NotAsked counts as not enabled.
bool NotificationPermission::AreNotificationsEnabled() { return HasRuntimePermission() ? IsGranted() : g_switchOn.load(); }

bool NotificationPermission::IsGranted() { return HasRuntimePermission() ? ReadState() == State::Granted : g_switchOn.load(); }

bool NotificationPermission::ShouldShowRequestPermissionRationale() {
    // True only between the first refusal and the next answer.
    return HasRuntimePermission() && ReadState() == State::Denied;
}

void NotificationPermission::RequestPermission(std::function<void(Answer)> onAnswer) {
    if (!HasRuntimePermission()) {
        // No dialog could change the switch, so off is reported as DeniedForGood. This answer and
        // the two below run on the calling thread before the function returns; a dialog's answer
        // comes later on the UI thread.
        onAnswer(g_switchOn.load() ? Answer::Granted : Answer::DeniedForGood);
        return;
    }
    const State state = ReadState();
    if (state == State::Granted) {
        onAnswer(Answer::Granted);
        return;
    }
    if (state == State::DeniedForGood) {
        onAnswer(Answer::DeniedForGood);
        return;
    }
    const std::string product = Engine::Application::GetProductName();
    // NotAsked and Denied get here. The back key takes the negative button and so counts as a
    // refusal, while an alert closed without a press runs no callback and leaves the file as it
    // was.
    NativeAlert::showAlert(std::make_shared<Question>(std::move(onAnswer)),
                           "Allow " + (product.empty() ? std::string("this app") : product) +
                               " to send you notifications?",
                           std::nullopt, std::string("Allow"), std::string("Don't allow"), std::nullopt);
}

void NotificationPermission::Reset() {
    std::lock_guard lock(g_mutex);
    std::error_code ignored;
    // The error_code form does not throw on a file system error, and a missing file is no error.
    // The API level and the switch keep their values.
    std::filesystem::remove(FilePath(), ignored);
}

} // namespace Android
