#pragma once
// The file cache module: downloaded files kept for seven days in "PlinthCache" under the
// engine's temporary cache folder, with "index.json" recording each file's name and last
// write. Expired files are purged when the module starts and on request; reading never
// renews a file. The index is outside data: a name in it that is absolute or leaves the
// folder is dropped, never followed, and an index that cannot be read is moved aside to
// "index.json.unreadable" so the cache starts empty instead of failing every launch.
// Its status is set from outside: Initialize throws when there is no usable folder.
// Main thread; file operations are synchronous.
#include "Plinth/Module.h"
#include "Plinth/Modules/FileCache/IFileCache.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Time {
class ITimeProvider;
}

namespace Plinth::Modules::FileCache {

class FileCache : public Module<FileCache>, public IFileCache, public IFileCacheDebug {
public:
    using Item = FileCacheItem;

    struct IndexData {
        std::vector<Item> Items; ///< in the order of their first Put
        PLINTH_JSON_FIELDS(Items)
    };

    static constexpr const char* FolderName = "PlinthCache";
    static constexpr const char* IndexFileName = "index.json";
    static constexpr double ExpireInSeconds = 604800.0;
    /// An index larger than this is taken as unreadable.
    static constexpr std::uintmax_t MaxIndexBytes = 8u * 1024u * 1024u;

    /// Keeps `timeProvider`, loads the index, purges the expired entries and logs the
    /// folder. Only the first successful call acts. Throws std::runtime_error when the
    /// engine has no cache folder or the folder cannot be created.
    void Initialize(std::shared_ptr<Time::ITimeProvider> timeProvider);

    void Clear() override;
    void DeleteExpiredItems() override;
    bool Exist(const std::string& file) const override;
    void Delete(const std::string& file) override;
    bool IsExpired(const std::string& file) const override;
    bool Put(const std::string& file, std::string_view content) override;
    std::optional<std::string> Get(const std::string& file) const override;
    std::string GetFilePath(const std::string& file) const override;

    const std::vector<Item>& GetItems() const override { return _index.Items; }
    Time::TimeSpan GetExpiresIn(const Item& item) const override;

    /// Initialize has succeeded.
    bool IsInitialized() const { return _initialized; }
    /// The cache folder; empty before Initialize.
    const std::filesystem::path& GetFolder() const { return _folder; }
    Time::ITimeProvider* GetTimeProvider() const { return _timeProvider.get(); }

    /// True when `file` names a place inside the cache folder: not empty, relative, no ".."
    /// segment, no NUL.
    static bool IsSafeName(std::string_view file);

private:
    /// The file's full path; nullopt (logged) for a refused name or before Initialize.
    std::optional<std::filesystem::path> Resolve(const std::string& file) const;
    const Item* Find(const std::string& file) const;
    bool IsItemExpired(const Item& item) const;
    void LoadIndex();
    void MoveIndexAside(const std::string& reason);
    /// Writes the index through a temporary file, so a failed write keeps the old one.
    bool SaveIndex();

    std::shared_ptr<Time::ITimeProvider> _timeProvider;
    std::filesystem::path _folder;
    IndexData _index;
    bool _initialized = false;
};

} // namespace Plinth::Modules::FileCache
