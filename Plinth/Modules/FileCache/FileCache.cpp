#include "Plinth/Modules/FileCache/FileCache.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "Plinth/Time/ITimeProvider.h"
#include "platform/engine/Application.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace Plinth::Modules::FileCache {
namespace {

constexpr Time::TimeSpan ExpireIn{static_cast<std::int64_t>(FileCache::ExpireInSeconds) *
                                  Time::DateTime::TicksPerSecond};

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Deletes a regular file only: a name that happens to be a folder is left alone.
void DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    if (IsRegularFile(path) && !std::filesystem::remove(path, error) && error) {
        Debug::LogError("FileCache: cannot delete \"" + path.string() + "\": " + error.message());
    }
}

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string& error) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        error = "cannot open it";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (stream.bad()) {
        error = "cannot read it";
        return std::nullopt;
    }
    return std::move(bytes).str();
}

bool WriteAll(const std::filesystem::path& path, std::string_view content, std::string& error) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    if (!stream) {
        error = "cannot open it for writing";
        return false;
    }
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    stream.close();
    if (!stream) {
        error = "cannot write it";
        return false;
    }
    return true;
}

} // namespace

bool FileCache::IsSafeName(std::string_view file) {
    if (file.empty() || file.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path{std::string(file)};
    if (path.is_absolute() || path.has_root_path()) {
        return false;
    }
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

void FileCache::Initialize(std::shared_ptr<Time::ITimeProvider> timeProvider) {
    if (_initialized) {
        return;
    }
    const std::string root = Engine::Application::GetTemporaryCachePath();
    if (root.empty()) {
        throw std::runtime_error("FileCache: the engine has no temporary cache folder");
    }
    const std::filesystem::path folder = std::filesystem::path(root) / FolderName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error("FileCache: cannot create the cache folder \"" + folder.string() +
                                 "\": " + (error ? error.message() : std::string("it is not a folder")));
    }
    _timeProvider = std::move(timeProvider);
    _folder = folder;
    LoadIndex();
    _initialized = true;
    DeleteExpiredItems();
    Debug::Log("File Cache Path: " + _folder.string());
}

std::optional<std::filesystem::path> FileCache::Resolve(const std::string& file) const {
    if (!IsSafeName(file)) {
        Debug::LogError("FileCache: refused the name \"" + file +
                        "\": a cache name is relative and stays inside the cache folder");
        return std::nullopt;
    }
    if (_folder.empty()) {
        Debug::LogError("FileCache: isn't initialized!");
        return std::nullopt;
    }
    return _folder / file;
}

const FileCache::Item* FileCache::Find(const std::string& file) const {
    const auto found = std::find_if(_index.Items.begin(), _index.Items.end(),
                                    [&](const Item& item) { return item.File == file; });
    return found != _index.Items.end() ? &*found : nullptr;
}

Time::TimeSpan FileCache::GetExpiresIn(const Item& item) const {
    if (!_timeProvider) {
        return Time::TimeSpan::zero();
    }
    try {
        return (_timeProvider->FromLong(item.LastModifiedDate) + ExpireIn) - _timeProvider->NowLocal();
    } catch (const std::exception&) {
        // A date the index should never hold: the entry counts as expired.
        return Time::TimeSpan::zero();
    }
}

bool FileCache::IsItemExpired(const Item& item) const { return GetExpiresIn(item) <= Time::TimeSpan::zero(); }

bool FileCache::Exist(const std::string& file) const {
    if (file.empty() || Find(file) == nullptr) {
        return false;
    }
    const auto path = Resolve(file);
    return path && IsRegularFile(*path);
}

bool FileCache::IsExpired(const std::string& file) const {
    if (!Exist(file)) {
        return true;
    }
    return IsItemExpired(*Find(file));
}

bool FileCache::Put(const std::string& file, std::string_view content) {
    const auto path = Resolve(file);
    if (!path || !_timeProvider) {
        return false;
    }
    auto found = std::find_if(_index.Items.begin(), _index.Items.end(),
                              [&](const Item& item) { return item.File == file; });
    if (found == _index.Items.end()) {
        _index.Items.push_back(Item{file, 0});
        found = std::prev(_index.Items.end());
    }
    found->LastModifiedDate = _timeProvider->ToLong(_timeProvider->NowLocal());

    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (error) {
        Debug::LogError("FileCache: cannot create the folder of \"" + file + "\": " + error.message());
        return false;
    }
    std::string failure;
    if (!WriteAll(*path, content, failure)) {
        Debug::LogError("FileCache: cannot store \"" + file + "\": " + failure);
        return false;
    }
    return SaveIndex();
}

std::optional<std::string> FileCache::Get(const std::string& file) const {
    if (!Exist(file)) {
        return std::nullopt;
    }
    std::string failure;
    auto bytes = ReadAll(_folder / file, failure);
    if (!bytes) {
        Debug::LogError("FileCache: cannot read \"" + file + "\": " + failure);
    }
    return bytes;
}

std::string FileCache::GetFilePath(const std::string& file) const {
    const auto path = Resolve(file);
    return path ? path->string() : std::string();
}

void FileCache::Delete(const std::string& file) {
    const auto found = std::find_if(_index.Items.begin(), _index.Items.end(),
                                    [&](const Item& item) { return item.File == file; });
    if (found == _index.Items.end()) {
        return;
    }
    if (const auto path = Resolve(file)) {
        DeleteFile(*path);
    }
    _index.Items.erase(found);
    SaveIndex();
}

void FileCache::DeleteExpiredItems() {
    if (!_initialized) {
        return;
    }
    std::vector<Item> kept;
    bool dropped = false;
    for (const Item& item : _index.Items) {
        if (!IsItemExpired(item)) {
            kept.push_back(item);
            continue;
        }
        dropped = true;
        if (!item.File.empty()) {
            if (const auto path = Resolve(item.File)) {
                DeleteFile(*path);
            }
        }
    }
    if (dropped) {
        _index.Items = std::move(kept);
        SaveIndex();
    }
}

void FileCache::Clear() {
    if (!_initialized) {
        return;
    }
    for (const Item& item : _index.Items) {
        if (!item.File.empty()) {
            if (const auto path = Resolve(item.File)) {
                DeleteFile(*path);
            }
        }
    }
    _index.Items.clear();
    SaveIndex();
}

void FileCache::LoadIndex() {
    _index = IndexData{};
    const std::filesystem::path path = _folder / IndexFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    if (!IsRegularFile(path)) {
        MoveIndexAside("it is not a file");
        return;
    }
    if (const auto size = std::filesystem::file_size(path, error); error || size > MaxIndexBytes) {
        MoveIndexAside(error ? error.message() : "it is larger than " + std::to_string(MaxIndexBytes) + " bytes");
        return;
    }
    std::string failure;
    const auto text = ReadAll(path, failure);
    if (!text) {
        MoveIndexAside(failure);
        return;
    }
    IndexData loaded;
    try {
        loaded = Serialization::JsonUtility::FromJson<IndexData>(*text);
    } catch (const std::exception& parseError) {
        MoveIndexAside(parseError.what());
        return;
    }
    // The index is read back from disk: a name that would leave the folder is dropped here,
    // so no later purge, delete or read ever follows it.
    for (Item& item : loaded.Items) {
        if (!item.File.empty() && !IsSafeName(item.File)) {
            Debug::LogError("FileCache: the index names \"" + item.File +
                            "\", which is outside the cache folder; the entry is dropped");
            continue;
        }
        _index.Items.push_back(std::move(item));
    }
}

void FileCache::MoveIndexAside(const std::string& reason) {
    const std::filesystem::path path = _folder / IndexFileName;
    const std::filesystem::path aside = _folder / (std::string(IndexFileName) + ".unreadable");
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
    if (error) {
        // Left in place, the next SaveIndex replaces it (or fails and says so).
        Debug::LogError("FileCache: the index \"" + path.string() + "\" cannot be read (" + reason +
                        ") nor moved aside (" + error.message() + "); the cache starts empty");
        return;
    }
    Debug::LogError("FileCache: the index \"" + path.string() + "\" cannot be read (" + reason +
                    "); it was moved to \"" + aside.string() + "\" and the cache starts empty");
}

bool FileCache::SaveIndex() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        Debug::LogError("FileCache: cannot create the cache folder \"" + _folder.string() + "\": " + error.message());
        return false;
    }
    const std::filesystem::path path = _folder / IndexFileName;
    const std::filesystem::path temporary = _folder / (std::string(IndexFileName) + ".tmp");
    std::string failure;
    if (!WriteAll(temporary, Serialization::JsonUtility::ToJson(_index), failure)) {
        Debug::LogError("FileCache: cannot write the index \"" + temporary.string() + "\": " + failure);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Debug::LogError("FileCache: cannot write the index \"" + path.string() + "\": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace Plinth::Modules::FileCache
