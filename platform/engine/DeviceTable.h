#pragma once
// The one ordered table of devices. The app picks a row by name from a flag; with no name
// the first row that starts is used, except "null", which is used only when asked for.
#include "platform/engine/Device.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct DeviceRecord {
    std::string_view Name;
    std::string_view Description;
    /// Creates and starts the device; null (logged by the device) when it cannot start.
    std::unique_ptr<IDevice> (*Create)(const DeviceDef& def);
};

/// Every device, in order of preference.
std::span<const DeviceRecord> GetDeviceTable();
/// The row named `name`, or null.
const DeviceRecord* FindDeviceRecord(std::string_view name);
/// Creates the device `name` ("" for the first row that starts, never "null"). Logs the
/// choice once; null (logged) when the name is unknown or no device could start.
std::unique_ptr<IDevice> CreateDevice(std::string_view name, const DeviceDef& def);

/// A device that cannot start says why in words for the user ("no display: ..."); the
/// context's start-up error carries it. Main thread only.
void SetDeviceStartFailure(std::string why);
/// The reason set since the last call, then cleared; empty when none was set.
std::string TakeDeviceStartFailure();

} // namespace Engine
