#pragma once
// The readers of the user defaults an earlier, native iOS edition of the app left behind:
// the native one over the iOS functions, chosen on iOS only, and a mock over sample data
// for tests and tools (never chosen by the factory). Numbers the native side answers that
// no store can hold (NaN, infinite) read as absent, logged. Main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace iOSNativeMigration {

class IiOSNativeSystemPreferences {
public:
    virtual ~IiOSNativeSystemPreferences() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    virtual std::optional<double> GetPreferenceDouble(const std::string& key) = 0;
    virtual std::optional<int> GetPreferenceInt(const std::string& key) = 0;
    virtual std::optional<bool> GetPreferenceBool(const std::string& key) = 0;
    /// Nothing when absent.
    virtual std::optional<std::string> GetPreferenceString(const std::string& key) = 0;
    virtual std::vector<std::string> GetDispatchedCustomEvents() = 0;
};

class NativeiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    bool HasKey(const std::string& key) override;
    void RemoveKey(const std::string& key) override;
    /// Always present, as iOS answers 0 for a missing key.
    std::optional<double> GetPreferenceDouble(const std::string& key) override;
    std::optional<int> GetPreferenceInt(const std::string& key) override;
    std::optional<bool> GetPreferenceBool(const std::string& key) override;
    std::optional<std::string> GetPreferenceString(const std::string& key) override;
    std::vector<std::string> GetDispatchedCustomEvents() override;
};

class MockiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    struct Data {
        static constexpr const char* CustomEventsKey = "BraskCEsDE";
        std::vector<std::string> CustomEventsValues;
        std::map<std::string, int> Integers;
        std::map<std::string, std::string> Strings;
        std::map<std::string, bool> Booleans;
        std::map<std::string, double> Doubles;
    };

    /// Loads the sample data.
    MockiOSPrefsSystem();
    void InjectData(Data data) { _data = std::move(data); }

    bool HasKey(const std::string& key) override;
    void RemoveKey(const std::string& key) override;
    std::optional<double> GetPreferenceDouble(const std::string& key) override;
    std::optional<int> GetPreferenceInt(const std::string& key) override;
    std::optional<bool> GetPreferenceBool(const std::string& key) override;
    std::optional<std::string> GetPreferenceString(const std::string& key) override;
    std::vector<std::string> GetDispatchedCustomEvents() override { return _data.CustomEventsValues; }

private:
    Data _data;
};

class FactoryPrefsIosSystem {
public:
    /// The native reader on iOS; null elsewhere.
    static std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform();
};

class NativeIosBridge {
public:
    /// The parts between ";", in order, empty ones kept; nothing for empty text.
    static std::vector<std::string> UnpackStringArray(std::string_view array);
};

} // namespace iOSNativeMigration
