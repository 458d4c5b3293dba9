#pragma once
// What the rest of the system asks of the file cache: files kept on the device by name for
// seven days after their last write. Names are relative to the cache folder and may hold
// sub-folders; a name that is absolute or climbs out of the folder is refused. Main thread.
#include "Plinth/Serialization/JsonRecord.h"
#include "Plinth/Time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Plinth::Modules::FileCache {

/// One index entry.
struct FileCacheItem {
    std::string File;                  ///< the file's name, relative to the cache folder
    std::int64_t LastModifiedDate = 0; ///< the last Put, in the time provider's 64-bit date form
    PLINTH_JSON_FIELDS(File, LastModifiedDate)
};

class IFileCache {
public:
    virtual ~IFileCache() = default;

    /// Deletes every indexed file, empties the index and writes it.
    virtual void Clear() = 0;
    /// Deletes the files of the expired entries and drops them; writes the index only when
    /// something was dropped.
    virtual void DeleteExpiredItems() = 0;
    /// An entry of exactly that name exists and its file is on disk.
    virtual bool Exist(const std::string& file) const = 0;
    /// Deletes the entry's file, drops the entry and writes the index; nothing without one.
    virtual void Delete(const std::string& file) = 0;
    /// True when Exist is false, else whether the entry's seven days are over.
    virtual bool IsExpired(const std::string& file) const = 0;
    /// Stores `content` under `file` and stamps its entry with now; false (logged) when the
    /// name is refused or the file or the index cannot be written.
    virtual bool Put(const std::string& file, std::string_view content) = 0;
    /// The file's bytes when Exist; expiry is not checked. Nullopt otherwise (a read error is logged).
    virtual std::optional<std::string> Get(const std::string& file) const = 0;
    /// The full path the file has or would have; empty for a refused name.
    virtual std::string GetFilePath(const std::string& file) const = 0;
};

/// For the debug menu: the entries and their remaining time.
class IFileCacheDebug {
public:
    virtual ~IFileCacheDebug() = default;
    virtual const std::vector<FileCacheItem>& GetItems() const = 0;
    /// Last write plus seven days, minus now; zero or less once expired.
    virtual Time::TimeSpan GetExpiresIn(const FileCacheItem& item) const = 0;
};

} // namespace Plinth::Modules::FileCache
