#include "platform/sdk/firebase/Internal/FolderState.h"

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <sstream>

namespace Firebase::Internal {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    // The file may have been edited by hand; nothing walks a value nested too deep.
    if (const auto scan = Engine::ScanJsonDepth(content); scan.TooDeep) {
        Engine::WriteLog(Engine::LogType::Warning,
                         "Firebase stand-in: " + file.filename().string() + " is " + scan.Describe() +
                             "; starting afresh",
                         "firebase");
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(content, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::WriteLog(Engine::LogType::Warning,
                         "Firebase stand-in: " + file.filename().string() + " is not readable; starting afresh",
                         "firebase");
        return std::nullopt;
    }
    return json;
}

bool WriteJsonFile(const std::filesystem::path& file, const nlohmann::json& json) {
    if (file.empty()) {
        return true;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) {
            Engine::WriteLog(Engine::LogType::Warning, "Firebase stand-in: cannot write " + temporary.string(),
                             "firebase");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Engine::WriteLog(Engine::LogType::Warning,
                         "Firebase stand-in: cannot replace " + file.string() + ": " + error.message(), "firebase");
        return false;
    }
    return true;
}

} // namespace Firebase::Internal
