#pragma once
// Notch sizes from "notches.json", read once when the provider is made. The sizes are
// stored for the device held in portrait and turned with the screen: on a landscape screen
// (width not below height) the stored left notch is the top one, and so on round.
//
// The file in the data folder wins; without one the table bundled with the assets is read.
// Of the table, the entry of the running device's model is used, else its defaults. A
// missing, empty or broken file is logged and leaves the provider without data: every side
// then reports 0 and IsInitialized() is false. Main thread only.
#include "Plinth/Utilities/SafeArea/INotchProvider.h"
#include "Plinth/Utilities/SafeArea/RawNotchData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders {

class RawDataProvider final : public INotchProvider {
public:
    static constexpr std::string_view FileName = "notches.json";

    /// Reads the data folder's "notches.json", else the bundled asset of that name.
    RawDataProvider();
    /// Reads only `file`.
    explicit RawDataProvider(const std::filesystem::path& file);

    /// The file was read and held data.
    bool IsInitialized() const { return _data.has_value(); }
    /// The portrait sizes in use; none without data.
    const std::optional<RawNotchData>& GetData() const { return _data; }

    float GetTopNotchHeight() const override;
    float GetBottomNotchHeight() const override;
    float GetLeftNotchWidth() const override;
    float GetRightNotchWidth() const override;

private:
    void Read(std::optional<std::string> text, const std::string& source);
    /// Screen width below its height.
    static bool IsPortrait();

    std::optional<RawNotchData> _data;
};

} // namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders
