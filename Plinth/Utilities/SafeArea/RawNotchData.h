#pragma once
// The notch table's records. "notches.json" is one RawNotchData object: the notch sizes
// (pixels) of the device held in portrait. The bundled table adds, beside those defaults,
// a list of known phone models with their own sizes:
//
//   { "Top": 0, "Right": 0, "Bottom": 0, "Left": 0,
//     "Devices": [ { "Model": "Google Pixel 7", "Top": 118, "Right": 0, "Bottom": 0, "Left": 0 } ] }
#include "Plinth/Serialization/JsonRecord.h"

#include <string>
#include <vector>

namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders {

struct RawNotchData {
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
    float Left = 0.0f;
    PLINTH_JSON_FIELDS(Top, Right, Bottom, Left)
};

/// One known phone: its model name as the platform reports it (Application::GetDeviceModel).
struct DeviceNotchData : RawNotchData {
    std::string Model;
    PLINTH_JSON_FIELDS_WITH_BASE(RawNotchData, Model)
};

/// The whole file: the defaults, then the known models.
struct RawNotchTable : RawNotchData {
    std::vector<DeviceNotchData> Devices;
    PLINTH_JSON_FIELDS_WITH_BASE(RawNotchData, Devices)
};

} // namespace Plinth::Utilities::DeviceNotchUtility::NotchProviders
