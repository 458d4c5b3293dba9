#pragma once
// The JSON time service: GET <host>/api/timezone/Etc/UTC answers an object whose string
// member "datetime" is an ISO 8601 date and time with an offset. The host is a setting
// (SetHost, or the environment variable BP_TIME_SERVICE), an http:// or https:// base
// such as "https://time.example.org"; without one no service is asked and the game keeps
// the device clock. Main thread.
#include "Plinth/Modules/OnlineTime/OnlineTimeService.h"

#include <optional>
#include <string>
#include <string_view>

namespace Plinth::Modules::OnlineTime {

class WorldTimeApiService final : public OnlineTimeService {
public:
    static constexpr const char* Path = "/api/timezone/Etc/UTC";
    static constexpr const char* EnvironmentVariable = "BP_TIME_SERVICE";

    explicit WorldTimeApiService(std::string host) : _host(std::move(host)) {}

    std::string Url() const override;
    /// Throws std::runtime_error naming what is wrong with the body.
    void ParseResponse(const std::string& response) override;

    /// The host services are made for; empty: none. A trailing "/" is dropped; a value that
    /// is not an http(s) URL is refused with a log line and leaves none.
    static void SetHost(const std::string& host);
    static const std::string& GetHost();
    /// The environment variable's value, or nullopt when it is unset or empty.
    static std::optional<std::string> HostFromEnvironment();

    /// "2026-03-01T12:00:00.123456+01:00" (or with "Z") as UTC; nullopt when it is not one.
    static std::optional<Time::DateTime> ParseIsoDateTime(std::string_view text);

private:
    std::string _host;
};

} // namespace Plinth::Modules::OnlineTime
