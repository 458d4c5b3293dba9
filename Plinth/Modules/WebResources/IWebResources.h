#pragma once
// Files fetched by URL over HTTP and kept in the file cache under the MD5 digest of the
// URL, so a resource is downloaded once and then read from the device until the cache
// expires it. Main thread.
#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::WebResources {

class WebResourceLoader;
class WebResourceDownloader;

class IWebResources {
public:
    virtual ~IWebResources() = default;

    /// The cached bytes when the cache holds some under the URL's name; else DownloadAndCache.
    virtual std::shared_ptr<WebResourceLoader> LoadFromCacheOrDownload(const std::string& url) = 0;
    /// A finished loader with the cached bytes, or without content.
    virtual std::shared_ptr<WebResourceLoader> LoadFromCache(const std::string& url) = 0;
    /// Starts a GET of the URL; nothing is cached.
    virtual std::shared_ptr<WebResourceDownloader> Download(const std::string& url) = 0;
    /// Starts a GET; a successful answer is put into the cache under the URL's name.
    virtual std::shared_ptr<WebResourceDownloader> DownloadAndCache(const std::string& url) = 0;
    /// The cached file's full path when the cache holds the URL; nullopt otherwise.
    virtual std::optional<std::string> GetFilePathInCache(const std::string& url) = 0;
};

} // namespace Plinth::Modules::WebResources
