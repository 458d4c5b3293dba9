/*
 * Splits the entries in one pass into apps absent from the device and apps present on it, then
 * joins the two lists, so games the player lacks are promoted first.
 */
#include "Plinth/Modules/CrossPromo/InstalledAppsSortingProvider.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/Application.h"

namespace Plinth::Modules::CrossPromo {

std::vector<GameEntry> InstalledAppsSortingProvider::Sort(std::vector<GameEntry> entries) const {
    const std::string runningApp = Engine::Application::GetIdentifier();
    std::vector<GameEntry> result;
    std::vector<GameEntry> installed;
    for (GameEntry& entry : entries) {
        // Tested first, so an empty id never reaches the device query below.
        if (entry.Id.empty()) {
            Debug::LogWarning("Null game entry id was found when sorting.");
            continue;
        }
        if (entry.Id == runningApp) {
            continue;
        }
        if (DeviceApps::DeviceApps::IsInstalled(entry.Id)) {
            installed.push_back(std::move(entry));
        } else {
            result.push_back(std::move(entry));
        }
    }
    // Appending in turn keeps each group's order: with only B installed, A, B, C becomes A, C, B.
    for (GameEntry& entry : installed) {
        result.push_back(std::move(entry));
    }
    return result;
}

} // namespace Plinth::Modules::CrossPromo
