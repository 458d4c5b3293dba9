/*
 * Turns a device name, or none, into a started device by walking one constant table from the top.
 * A named request tries that row alone, with no fallback; an empty name takes the first row that
 * starts. A device that cannot start may leave its reason in a shared string, and CreateDevice
 * then skips its own general error. The engine context empties that string before the call, since
 * nothing here does, and takes it afterwards for its exception.
 */
#include "platform/engine/DeviceTable.h"

#include "platform/engine/Log.h"
#include "platform/engine/NullDevice.h"
#include "platform/engine/sdl/SdlDevice.h"

#include <array>
#include <string>
#include <utility>

namespace Engine {

namespace {
std::unique_ptr<IDevice> CreateNullDevice(const DeviceDef& def) { return std::make_unique<NullDevice>(def); }

// One slot: a later failure replaces an earlier one that was not taken.
std::string g_startFailure;

// In order of preference. Devices with a window come first; "null" is last and is never
// picked without being named.
constexpr std::array<DeviceRecord, 2> Table{{
    {"sdl", "SDL2 window (offscreen surface for screenshots), SDL_mixer sound, SDL_ttf texts", &CreateSdlDevice},
    {"null", "no window, no audio, stepped clock, scripted input (tests)", &CreateNullDevice},
}};
} // namespace

std::span<const DeviceRecord> GetDeviceTable() { return Table; }

const DeviceRecord* FindDeviceRecord(std::string_view name) {
    for (const DeviceRecord& record : Table) {
        if (record.Name == name) {
            // Points into the constant table, so the caller may keep it for the whole run.
            return &record;
        }
    }
    return nullptr;
}

std::unique_ptr<IDevice> CreateDevice(std::string_view name, const DeviceDef& def) {
    if (!name.empty()) {
        const DeviceRecord* record = FindDeviceRecord(name);
        if (record == nullptr) {
            std::string known;
            for (const DeviceRecord& r : Table) {
                // The separator goes before every name but the first, which gives "sdl, null".
                known += known.empty() ? "" : ", ";
                known += r.Name;
            }
            WriteLog(LogType::Error, "Unknown device \"" + std::string(name) + "\"; known devices: " + known, "device");
            return nullptr;
        }
        auto device = record->Create(def);
        if (device == nullptr && !g_startFailure.empty()) {
            return nullptr; // the context's error carries the device's reason
        }
        if (device == nullptr) {
            WriteLog(LogType::Error, "Device \"" + std::string(name) + "\" could not start", "device");
            return nullptr;
        }
        WriteLog(LogType::Log, "Device: " + std::string(record->Name), "device");
        return device;
    }
    for (const DeviceRecord& record : Table) {
        // Without this skip a failed "sdl" start would fall through to the device without a
        // window.
        if (record.Name == "null") {
            continue;
        }
        if (auto device = record.Create(def)) {
            WriteLog(LogType::Log, "Device: " + std::string(record.Name), "device");
            return device;
        }
    }
    if (g_startFailure.empty()) {
        WriteLog(LogType::Error, "No device could start; name one explicitly (\"null\" runs without a window)",
                 "device");
    }
    return nullptr;
}

void SetDeviceStartFailure(std::string why) { g_startFailure = std::move(why); }

std::string TakeDeviceStartFailure() { return std::exchange(g_startFailure, {}); }

} // namespace Engine
