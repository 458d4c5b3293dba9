/*
 * Loads a JSON notch table once, at construction, and answers the four edge queries from the sizes
 * chosen there. Both constructors go through Read, which stores data only after the text has
 * parsed and the values have been checked. The getters then pick the stored side that fits the
 * current screen orientation.
 */
#include "Plinth/Utilities/SafeArea/RawDataProvider.h"

#include "Plinth/Debug.h"
#include "Plinth/Serialization/DataFormatException.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Empty text counts as blank too. The unsigned char parameter matters: isspace is undefined for
// negative char values, which UTF-8 bytes can give.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A notch cannot be negative; such a value is a typo in the table.
float NotNegative(float value, const char* side, const std::string& source) {
    // Written as >= so that a NaN also fails the test and becomes 0.
    if (value >= 0.0f) {
        return value;
    }
    Debug::LogWarningFormat("RawDataProvider: {0} gives {1} a notch of {2}; 0 is used instead", source, side, value);
    return 0.0f;
}

} // namespace

RawDataProvider::RawDataProvider() {
    const std::string dataFolder = Engine::Application::GetPersistentDataPath();
    if (!dataFolder.empty()) {
        const std::filesystem::path file = std::filesystem::path(dataFolder) / FileName;
        if (std::optional<std::string> text = ReadFile(file)) {
            Read(std::move(text), file.string());
            // Returns whatever Read made of the file: an empty or broken one in the data folder
            // does not fall back to the bundled table.
            return;
        }
    }
    // The bundled table; LoadText logs when it is missing too.
    Read(Engine::Resources::LoadText(FileName), std::string("the asset ") + std::string(FileName));
}

RawDataProvider::RawDataProvider(const std::filesystem::path& file) { Read(ReadFile(file), file.string()); }

void RawDataProvider::Read(std::optional<std::string> text, const std::string& source) {
    if (!text) {
        Debug::LogFormat("RawDataProvider: {0} not found; no notch data, every notch reads 0", source);
        return;
    }
    if (IsBlank(*text)) {
        Debug::LogFormat("RawDataProvider: {0} is empty; no notch data, every notch reads 0", source);
        return;
    }
    RawNotchTable table;
    try {
        table = Serialization::JsonUtility::FromJson<RawNotchTable>(*text);
    } catch (const Serialization::JsonException& exception) {
        Debug::LogWarningFormat("RawDataProvider: {0} is not a notch table ({1}); no notch data, every notch reads 0",
                                source, exception.what());
        return;
    }
    // Starts from the table's own sizes; a matching device entry then replaces all four, with no
    // merging side by side. The model must match exactly, and the first match wins.
    RawNotchData chosen = table;
    const std::string model = Engine::Application::GetDeviceModel();
    const auto entry = std::find_if(table.Devices.begin(), table.Devices.end(),
                                    [&model](const DeviceNotchData& device) { return device.Model == model; });
    if (entry != table.Devices.end()) {
        chosen = *entry;
    }
    chosen.Top = NotNegative(chosen.Top, "Top", source);
    chosen.Right = NotNegative(chosen.Right, "Right", source);
    chosen.Bottom = NotNegative(chosen.Bottom, "Bottom", source);
    chosen.Left = NotNegative(chosen.Left, "Left", source);
    // Set last, so each early return above leaves the provider without data.
    _data = chosen;
}

// Evaluated on every query, so the sizes follow a rotation without reading the file again.
bool RawDataProvider::IsPortrait() { return Engine::Screen::GetWidth() < Engine::Screen::GetHeight(); }

float RawDataProvider::GetTopNotchHeight() const {
    return _data ? (IsPortrait() ? _data->Top : _data->Left) : 0.0f;
}

float RawDataProvider::GetBottomNotchHeight() const {
    return _data ? (IsPortrait() ? _data->Bottom : _data->Right) : 0.0f;
}

float RawDataProvider::GetLeftNotchWidth() const {
    // With a stored Top of 90 and Bottom of 30, a 2340 x 1080 screen reports 30 on the left and 90
    // on the right; its top and bottom come from the stored Left and Right.
    return _data ? (IsPortrait() ? _data->Left : _data->Bottom) : 0.0f;
}

float RawDataProvider::GetRightNotchWidth() const {
    return _data ? (IsPortrait() ? _data->Right : _data->Top) : 0.0f;
}

} // namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders
