#include "Plinth/Modules/OnlineTime/OnlineTimeService.h"

#include "platform/engine/OutsideWork.h"

#include <exception>
#include <utility>

namespace Plinth::Modules::OnlineTime {

OnlineTimeService::OnlineTimeService() {
    _limits.Timeout = std::chrono::seconds(10);
    _limits.ConnectTimeout = std::chrono::seconds(5);
    _limits.MaxBodyBytes = 64 * 1024; // a time answer is a few hundred bytes
    _limits.MaxRedirects = 3;
    _limits.UserAgent = "BlockPuzzle-OnlineTime/1";
}

OnlineTimeService::~OnlineTimeService() {
    // A transfer still running gives up at its next progress check.
    _abort->store(true);
    if (_worker.joinable()) {
        _worker.join();
    }
}

void OnlineTimeService::DownloadAsync() {
    if (_pending.valid()) {
        return;
    }
    _isAvailable = false;
    Engine::HttpGetDef def = _limits;
    def.ShouldAbort = [abort = _abort] { return abort->load(); };
    // Pending until the worker has the answer, so a frames run takes it on the same frame.
    auto token = std::make_shared<Engine::OutsideWork::Token>(Engine::OutsideWork::Begin());
    std::promise<Engine::HttpGetResult> answer;
    _pending = answer.get_future();
    // The answer is set before the token drops, so whoever waited for the outside world
    // finds it ready on the next frame.
    _worker = std::thread([url = Url(), def = std::move(def), token, answer = std::move(answer)]() mutable {
        Engine::OutsideWork::WaitForTurn();
        answer.set_value(Engine::HttpGet(url, def));
        token->Release();
    });
}

bool OnlineTimeService::PollDownload() {
    if (!_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    TakeAnswer(_pending.get());
    _worker.join();
    return true;
}

void OnlineTimeService::TakeAnswer(const Engine::HttpGetResult& answer) {
    if (!answer.Ok) {
        const bool answered = answer.StatusCode != 0 && (answer.StatusCode < 200 || answer.StatusCode >= 300);
        _retrievingError = answered ? StatusName(answer.StatusCode) : answer.Error;
        return;
    }
    _retrievingError.clear();
    try {
        ParseResponse(answer.Body);
        _isAvailable = true;
    } catch (const std::exception& error) {
        _retrievingError = error.what();
    }
}

std::string OnlineTimeService::StatusName(long status) {
    switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 408: return "RequestTimeout";
    case 410: return "Gone";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 501: return "NotImplemented";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    default: return std::to_string(status);
    }
}

} // namespace Plinth::Modules::OnlineTime
