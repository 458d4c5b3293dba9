#pragma once
// What an analytics stand-in reports, for a person and for the debug menu: each entry is
// one JSON line appended to a file of its own in the data folder, with the time in
// milliseconds since 1970 under "time", and the last entries are kept in memory. Without a
// data folder only the memory keeps them. Thread-safe.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Sdk::Internal {

class JsonLineLog {
public:
    static constexpr std::size_t DefaultCapacity = 200;

    /// `file` may be empty (memory only); `logCategory` words the line of a failed write.
    JsonLineLog(std::filesystem::path file, std::string logCategory, std::size_t capacity = DefaultCapacity);

    /// Adds "time" and writes the line. A failed write is logged once per log.
    void Append(nlohmann::json line);
    /// The kept lines as JSON texts, oldest first.
    std::vector<std::string> GetRecent() const;
    const std::filesystem::path& GetFile() const { return _file; }

private:
    const std::filesystem::path _file;
    const std::string _logCategory;
    const std::size_t _capacity;
    mutable std::mutex _mutex;
    std::deque<std::string> _recent;
    bool _reportedFailure = false;
};

} // namespace Sdk::Internal
