#pragma once
// A web resource loader that waits for an HTTP GET of its URL, sent when it is built. The
// request moves on only while something asks KeepWaiting (a routine waiting on it polls it
// once per frame): when it ends, the content is set, a failure is logged with at most the
// first few hundred bytes of the answer's text, and OnFinish is raised. Dispose() cancels
// a running request: the loader then ends without content and raises nothing. Main thread.
#include "Plinth/Modules/WebResources/WebResourceLoader.h"
#include "platform/engine/Event.h"
#include "platform/engine/HttpRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Plinth::Modules::WebResources {

class WebResourceDownloader : public WebResourceLoader {
public:
    /// Of an error answer's text, the log line shows at most this many bytes.
    static constexpr std::size_t MaxLoggedTextBytes = 300;

    explicit WebResourceDownloader(std::string url, const Engine::HttpRequestDef& def = {});
    ~WebResourceDownloader() override;

    /// Raised once, on the main thread, when the request has ended (not after Dispose).
    Engine::Event<> OnFinish;

    const std::string& GetUrl() const { return _url; }
    /// Polls the request; false once finished.
    bool KeepWaiting() override;
    /// Drops the content and cancels the request.
    void Dispose() override;

    /// The error line's text part: `text` cut to MaxLoggedTextBytes (on a character boundary)
    /// with a note of how long it was.
    static std::string ShortenText(const std::string& text);

private:
    std::string _url;
    std::unique_ptr<Engine::HttpRequest> _request; ///< null once released
};

} // namespace Plinth::Modules::WebResources
