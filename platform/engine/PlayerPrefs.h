#pragma once
// Key-value preferences of the game, over the current preference store. Values are typed:
// reading a key with another type than it was written with gives the default, as does a
// missing key. Changes live in memory until Save(), which the quitting path also calls.
// Main thread by convention; the calls themselves are thread-safe.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class IPreferenceStore;

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    /// Every key of the current store, sorted.
    static std::vector<std::string> GetKeys();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the pending changes to persistent storage; false (logged) when that failed.
    static bool Save();

    /// Installs the store PlayerPrefs works on (the engine context does, one per context).
    /// Null leaves PlayerPrefs on a fresh in-memory store.
    static void SetStore(std::shared_ptr<IPreferenceStore> store);
    static std::shared_ptr<IPreferenceStore> GetStore();
};

} // namespace Engine
