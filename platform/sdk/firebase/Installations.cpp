#include "platform/sdk/firebase/Installations.h"

#include "platform/sdk/firebase/Internal/FolderState.h"
#include "platform/sdk/firebase/Internal/Worker.h"

#include <mutex>
#include <random>

namespace Firebase::Installations {
namespace {

constexpr const char* StateFileName = "firebase_installation.json";

struct State {
    std::mutex Mutex;
    std::filesystem::path File;
    std::string Id;
    std::string Token;
};

std::string RandomText(std::size_t length, std::string_view alphabet) {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        text += alphabet[pick(device)];
    }
    return text;
}

void Load(State& state, const std::filesystem::path& folder) {
    if (!folder.empty()) {
        state.File = folder / StateFileName;
    }
    if (const auto json = Internal::ReadJsonFile(state.File)) {
        if (const auto it = json->find("Id"); it != json->end() && it->is_string()) {
            state.Id = it->get<std::string>();
        }
        if (const auto it = json->find("Token"); it != json->end() && it->is_string()) {
            state.Token = it->get<std::string>();
        }
    }
}

// Made once per folder and stored, so the installation keeps its identity across runs.
void EnsureIdentity(State& state) {
    if (!state.Id.empty() && !state.Token.empty()) {
        return;
    }
    if (state.Id.empty()) {
        state.Id = RandomText(22, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
    }
    if (state.Token.empty()) {
        state.Token = RandomText(64, "0123456789abcdef");
    }
    Internal::WriteJsonFile(state.File, nlohmann::json{{"Id", state.Id}, {"Token", state.Token}});
}

Internal::FolderStates<State>& States() {
    static auto* states = new Internal::FolderStates<State>(&Load); // kept for jobs still running at exit
    return *states;
}

Task<std::string> Read(bool token) {
    auto state = States().Current();
    TaskCompletionSource<std::string> source;
    Internal::Worker::Post([state, source, token]() mutable {
        try {
            std::lock_guard lock(state->Mutex);
            EnsureIdentity(*state);
            source.SetResult(token ? state->Token : state->Id);
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace

FirebaseInstallations& FirebaseInstallations::DefaultInstance() {
    static FirebaseInstallations instance;
    return instance;
}

Task<std::string> FirebaseInstallations::GetIdAsync() { return Read(false); }

Task<std::string> FirebaseInstallations::GetTokenAsync(bool /*forceRefresh*/) { return Read(true); }

} // namespace Firebase::Installations
