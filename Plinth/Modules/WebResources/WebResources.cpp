/*
 * Maps URLs to file cache names and joins downloads to the cache. Every cache access goes through
 * ConvertToFileName, so lookups and stores agree on the name, and through a handle that yields
 * null once the cache is destroyed. Without a cache or a name, lookups miss and finished downloads
 * are simply not stored.
 */
#include "Plinth/Modules/WebResources/WebResources.h"

#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/Modules/WebResources/MD5.h"
#include "Plinth/Modules/WebResources/WebResourceDownloader.h"
#include "Plinth/Modules/WebResources/WebResourceLoader.h"

#include <algorithm>
#include <stdexcept>

namespace Plinth::Modules::WebResources {

// Both checks come before the assignment, so a failed call leaves the earlier _cache in place. The
// file cache must therefore be initialized first.
void WebResources::Initialize(FileCache::FileCache* cache) {
    if (cache == nullptr) {
        throw std::runtime_error("WebResources: there is no file cache to keep the downloads in");
    }
    if (!cache->IsInitialized()) {
        throw std::runtime_error("WebResources: the file cache has not started, so downloads could not be kept");
    }
    _cache = Engine::Handle<FileCache::FileCache>(cache);
}

FileCache::FileCache* WebResources::GetCache() const { return _cache.Get(); }

std::string WebResources::ConvertToFileName(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    const std::size_t dot = url.rfind('.');
    std::string_view extension;
    // For "a/b.png?v=1.2" the slash is at 1 and the last dot at 11 of 13 characters, so the
    // extension is ".2". For "a.b/c" the dot lies before the slash and there is none.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) && dot + 1 < url.size()) {
        extension = url.substr(dot);
    }
    const std::string digest = MD5::Hash(url);
    if (digest.empty()) {
        return {}; // no digest, no cache name: a name from the extension alone would collide
    }
    return digest + std::string(extension);
}

bool WebResources::HasInCache(const std::string& url) const {
    const FileCache::FileCache* cache = GetCache();
    const std::string name = ConvertToFileName(url);
    return cache != nullptr && !name.empty() && cache->Exist(name);
}

std::optional<std::string> WebResources::GetFilePathInCache(const std::string& url) {
    if (!HasInCache(url)) {
        return std::nullopt;
    }
    // HasInCache has just shown that the cache is alive and the name is not empty, so neither is
    // checked again.
    return GetCache()->GetFilePath(ConvertToFileName(url));
}

std::shared_ptr<WebResourceLoader> WebResources::LoadFromCache(const std::string& url) {
    const FileCache::FileCache* cache = GetCache();
    const std::string name = ConvertToFileName(url);
    return std::make_shared<WebResourceLoader>(cache != nullptr && !name.empty() ? cache->Get(name) : std::nullopt);
}

std::shared_ptr<WebResourceLoader> WebResources::LoadFromCacheOrDownload(const std::string& url) {
    auto cached = LoadFromCache(url);
    // Success needs at least one byte, so an empty cached file counts as a miss and is downloaded
    // again.
    if (cached->IsSuccess()) {
        return cached;
    }
    return DownloadAndCache(url);
}

std::shared_ptr<WebResourceDownloader> WebResources::Download(const std::string& url) {
    return std::make_shared<WebResourceDownloader>(url, _limits);
}

std::shared_ptr<WebResourceDownloader> WebResources::DownloadAndCache(const std::string& url) {
    auto downloader = Download(url);
    // Forget the subscriptions of downloads that ended or were dropped.
    std::erase_if(_pendingPuts, [](const auto& pending) { return pending.first.expired(); });
    // The callback belongs to the downloader's own event, so a shared pointer in it would keep the
    // downloader alive through itself. The module holds no strong reference either: if the caller
    // drops the loader, the download ends and nothing is cached.
    std::weak_ptr<WebResourceDownloader> weak = downloader;
    Engine::Handle<FileCache::FileCache> cacheHandle = _cache;
    const std::string name = ConvertToFileName(url);
    _pendingPuts.emplace_back(weak, downloader->OnFinish.Subscribe([weak, cacheHandle, name] {
        const auto finished = weak.lock();
        FileCache::FileCache* cache = cacheHandle.Get();
        // Runs inside KeepWaiting, after the content is set and before the waiting routine
        // resumes. IsSuccess means the content is there, which makes the dereference below valid.
        if (finished && finished->IsSuccess() && cache != nullptr && !name.empty()) {
            cache->Put(name, *finished->GetContent());
        }
    }));
    return downloader;
}

} // namespace Plinth::Modules::WebResources
