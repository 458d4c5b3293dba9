#include "platform/sdk/Internal/JsonLineLog.h"

#include "platform/engine/Log.h"

#include <chrono>
#include <fstream>
#include <utility>

namespace Sdk::Internal {

JsonLineLog::JsonLineLog(std::filesystem::path file, std::string logCategory, std::size_t capacity)
    : _file(std::move(file)), _logCategory(std::move(logCategory)), _capacity(capacity == 0 ? 1 : capacity) {}

void JsonLineLog::Append(nlohmann::json line) {
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // Texts from outside may hold bytes that are not UTF-8: they are replaced, never thrown on.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    bool failed = false;
    {
        std::lock_guard lock(_mutex);
        if (!_file.empty()) {
            std::ofstream out(_file, std::ios::app | std::ios::binary);
            out << text << '\n';
            failed = !out.good() && !_reportedFailure;
            _reportedFailure = _reportedFailure || failed;
        }
        _recent.push_back(std::move(text));
        while (_recent.size() > _capacity) {
            _recent.pop_front();
        }
    }
    // Logged outside the lock: a log sink may report back to a stand-in.
    if (failed) {
        Engine::WriteLog(Engine::LogType::Warning, "Cannot append to \"" + _file.string() + "\"", _logCategory);
    }
}

std::vector<std::string> JsonLineLog::GetRecent() const {
    std::lock_guard lock(_mutex);
    return {_recent.begin(), _recent.end()};
}

} // namespace Sdk::Internal
