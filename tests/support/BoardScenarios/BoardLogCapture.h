/*
 * Adds a log sink on construction and removes it on destruction, storing the message text of every
 * entry in between, whatever its category or type. Writer and readers share one mutex, and
 * Messages returns a copy.
 */
#pragma once
// Captures the engine log lines written while it lives, for tests that expect a line.
#include "platform/engine/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace BlockPuzzle::Testing {

class BoardLogCapture {
public:
    BoardLogCapture()
        : _sinkId(Engine::AddLogSink([this](const Engine::LogEntry& entry) {
              std::lock_guard lock(_mutex);
              _messages.push_back(entry.Message);
          })) {}
    ~BoardLogCapture() { Engine::RemoveLogSink(_sinkId); }
    // The sink holds `this` and the destructor removes it by id, so a copy would remove the
    // original's sink.
    BoardLogCapture(const BoardLogCapture&) = delete;
    BoardLogCapture& operator=(const BoardLogCapture&) = delete;

    std::vector<std::string> Messages() const {
        std::lock_guard lock(_mutex);
        return _messages;
    }
    /// Lines that contain `text`.
    int Count(std::string_view text) const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::count_if(_messages.begin(), _messages.end(), [&](const std::string& m) {
            return m.find(text) != std::string::npos;
        }));
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _messages;
    // Declared last, so the mutex and the list exist before the sink is added.
    int _sinkId;
};

} // namespace BlockPuzzle::Testing
