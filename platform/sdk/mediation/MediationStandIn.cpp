/*
 * Forwards the static controls to two places: settings, log and waiting go to MediationCore and
 * its current data folder, while questions and actions about a visible ad go to AdStage. Settings
 * are read and replaced under the folder's mutex. The stage calls accept a null stage and then
 * answer as if no ad were shown.
 */
#include "platform/sdk/mediation/MediationStandIn.h"

#include "platform/sdk/mediation/Internal/AdStage.h"
#include "platform/sdk/mediation/Internal/MediationCore.h"

namespace Mediation {

using Internal::AdStage;
using Internal::MediationCore;

MediationSettings MediationStandIn::GetSettings() {
    auto folder = MediationCore::Get().Folder();
    std::lock_guard lock(folder->Mutex);
    return folder->Settings;
}

void MediationStandIn::SetSettings(const MediationSettings& settings) {
    auto folder = MediationCore::Get().Folder();
    std::lock_guard lock(folder->Mutex);
    folder->Settings = settings;
    // Script position and random draws restart together with the new settings, so handing over the
    // same settings again starts the same sequence of answers.
    folder->ScriptPosition = 0;
    folder->Draws.seed(settings.Seed);
}

bool MediationStandIn::WaitIdle(std::chrono::milliseconds timeout) { return MediationCore::Get().WaitIdle(timeout); }

bool MediationStandIn::IsFullScreenAdShowing() {
    AdStage* stage = AdStage::Find();
    return stage != nullptr && stage->IsFullScreenShowing();
}

float MediationStandIn::GetFullScreenAdSeconds() {
    AdStage* stage = AdStage::Find();
    // 0 also stands for no stage; IsFullScreenAdShowing tells an ad that has just opened from
    // none.
    return stage != nullptr ? stage->GetFullScreenSeconds() : 0.0f;
}

bool MediationStandIn::IsCloseButtonShown() {
    AdStage* stage = AdStage::Find();
    return stage != nullptr && stage->IsCloseButtonShown();
}

bool MediationStandIn::PressClose() {
    AdStage* stage = AdStage::Find();
    return stage != nullptr && stage->PressClose();
}

bool MediationStandIn::TapAd(AdFormat format) {
    AdStage* stage = AdStage::Find();
    return stage != nullptr && stage->TapAd(static_cast<int>(format));
}

bool MediationStandIn::IsBannerShown(AdFormat format) {
    AdStage* stage = AdStage::Find();
    return stage != nullptr && stage->IsBannerShown(static_cast<int>(format));
}

std::filesystem::path MediationStandIn::GetLogFile() { return MediationCore::Get().Folder()->Log.GetFile(); }

std::vector<std::string> MediationStandIn::GetRecentLog() { return MediationCore::Get().Folder()->Log.GetRecent(); }

} // namespace Mediation
