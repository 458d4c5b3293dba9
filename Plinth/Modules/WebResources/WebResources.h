#pragma once
// The web resources module: downloads kept in the file cache. Requests are non-blocking
// GETs polled by the routine that waits on the returned loader (see WebResourceDownloader),
// bounded by the module's request limits. Its status is set from outside: Initialize
// throws without a file cache that has started. Main thread.
#include "Plinth/Module.h"
#include "Plinth/Modules/WebResources/IWebResources.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HttpRequest.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Plinth::Modules::FileCache {
class FileCache;
}

namespace Plinth::Modules::WebResources {

class WebResources : public Module<WebResources>, public IWebResources {
public:
    /// Uses `cache` as its file cache. Throws std::runtime_error when it is null or has not started.
    void Initialize(FileCache::FileCache* cache);

    /// The cache given to Initialize; null before, or once it was destroyed.
    FileCache::FileCache* GetCache() const;

    std::shared_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) override;
    std::shared_ptr<WebResourceLoader> LoadFromCache(const std::string& url) override;
    std::shared_ptr<WebResourceDownloader> Download(const std::string& url) override;
    std::shared_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) override;
    std::optional<std::string> GetFilePathInCache(const std::string& url) override;

    /// The cache holds the URL's name.
    bool HasInCache(const std::string& url) const;

    /// The time limits, body cap and redirect limit of the module's requests.
    const Engine::HttpRequestDef& GetRequestLimits() const { return _limits; }
    void SetRequestLimits(const Engine::HttpRequestDef& limits) { _limits = limits; }

    /// The cache name of `url`: the MD5 digest of the URL followed by its extension, the
    /// text from the last "." after the last "/" to the end (query included), none when
    /// there is no such "." or it is the last character.
    static std::string ConvertToFileName(std::string_view url);

private:
    Engine::Handle<FileCache::FileCache> _cache;
    Engine::HttpRequestDef _limits;
    /// One per DownloadAndCache until its request ends.
    std::vector<std::pair<std::weak_ptr<WebResourceDownloader>, Engine::Subscription>> _pendingPuts;
};

} // namespace Plinth::Modules::WebResources
