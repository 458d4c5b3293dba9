#pragma once
// Captures the log lines written while it lives (logging switched on, the console muted),
// for session tests that expect a line. Restores the log switch when it goes.
#include "platform/engine/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace BlockPuzzle::Testing {

class SessionLogCapture {
public:
    SessionLogCapture() : _wasEnabled(Engine::IsLogEnabled()) {
        Engine::SetLogEnabled(true);
        _sinkId = Engine::AddLogSink([this](const Engine::LogEntry& entry) {
            std::lock_guard lock(_mutex);
            _messages.push_back(entry.Message);
        });
    }
    ~SessionLogCapture() {
        Engine::RemoveLogSink(_sinkId);
        Engine::SetLogEnabled(_wasEnabled);
    }
    SessionLogCapture(const SessionLogCapture&) = delete;
    SessionLogCapture& operator=(const SessionLogCapture&) = delete;

    /// Lines that contain `text`.
    int Count(std::string_view text) const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(std::count_if(_messages.begin(), _messages.end(), [&](const std::string& message) {
            return message.find(text) != std::string::npos;
        }));
    }
    std::vector<std::string> Messages() const {
        std::lock_guard lock(_mutex);
        return _messages;
    }

private:
    bool _wasEnabled;
    Engine::ScopedLogMute _mute;
    mutable std::mutex _mutex;
    std::vector<std::string> _messages;
    int _sinkId = 0;
};

} // namespace BlockPuzzle::Testing
