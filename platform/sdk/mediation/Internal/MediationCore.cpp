/*
 * Delivers ad events to each ad's callback object on one worker thread and logs them. The report
 * methods copy the settings they need under the folder's lock, log on the calling thread and then
 * queue the calls through CallBack, which drops them if the ad has been destroyed by then.
 * PostAfter lets AdStage do the waiting and then returns to the worker.
 */
#include "platform/sdk/mediation/Internal/MediationCore.h"

#include "platform/engine/EngineContext.h"
#include "platform/sdk/mediation/Internal/AdStage.h"

#include <thread>
#include <utility>

namespace Mediation::Internal {

FolderState::FolderState(const std::filesystem::path& folder)
    : Log(folder.empty() ? std::filesystem::path() : folder / "ads_mediation.jsonl", "mediation") {
    MediationSettingsFile::Load(folder, Settings);
    // Seeded after the load, so that the seed from the settings counts; the same seed repeats the
    // same draws.
    Draws.seed(Settings.Seed);
}

MediationCore& MediationCore::Get() {
    static MediationCore core;
    return core;
}

MediationCore::MediationCore()
    : _states([](const std::filesystem::path& folder) { return std::make_shared<FolderState>(folder); }),
      _thread("Ad mediation", "mediation") {}

void MediationCore::PostAfter(int delayMs, std::function<void()> job) {
    const bool onMain = Engine::EngineContext::GetMainThreadId() == std::this_thread::get_id();
    // The stage belongs to the main thread, so other threads, like a delay of 0, go straight to
    // the worker.
    AdStage* stage = onMain && delayMs > 0 ? AdStage::Get() : nullptr;
    if (stage == nullptr) {
        Post(std::move(job));
        return;
    }
    stage->Later(delayMs, [job = std::move(job)]() mutable { MediationCore::Get().Post(std::move(job)); });
}

void MediationCore::CallBack(const std::shared_ptr<AdObject>& ad, std::function<void(IZelkAdCallback&)> call) {
    Post([ad, call = std::move(call)] {
        // Declared before the lock: should this hold the last reference, the callback object
        // goes after the lock is released, and its own Destroy may take it.
        std::shared_ptr<IZelkAdCallback> callback;
        // Taken before the ad's Mutex; code that needs both must keep this order to avoid a
        // deadlock.
        std::lock_guard callbackLock(ad->CallbackMutex);
        {
            std::lock_guard lock(ad->Mutex);
            if (ad->Destroyed) {
                return;
            }
            callback = ad->Callback;
        }
        if (callback) {
            // Mutex is free again here, so the callback may use code that takes it, while
            // CallbackMutex stays held until the call returns.
            call(*callback);
        }
    });
}

LoadOutcome MediationCore::NextOutcome(FolderState& folder) {
    std::lock_guard lock(folder.Mutex);
    // A script of two entries answers the first two loads; from the third on, the fill rate
    // decides.
    if (folder.ScriptPosition < folder.Settings.LoadScript.size()) {
        return folder.Settings.LoadScript[folder.ScriptPosition++];
    }
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // The draw is at least 0 and below 1, so a rate of 0 never fills and 0.7 fills about seven
    // loads in ten.
    return draw(folder.Draws) < folder.Settings.FillRate ? LoadOutcome::Fill : LoadOutcome::NoFill;
}

void MediationCore::ReportImpression(const std::shared_ptr<AdObject>& ad, bool fullScreen) {
    MediationSettings settings;
    {
        std::lock_guard lock(ad->Folder->Mutex);
        // Copied because the callback runs later on the worker, without the folder's lock.
        settings = ad->Folder->Settings;
    }
    Log(ad, "show");
    Log(ad, "paid", {{"value_micros", settings.PaidValueMicros}, {"currency", settings.Currency},
                     {"precision", settings.Precision}});
    CallBack(ad, [fullScreen, settings](IZelkAdCallback& callback) {
        if (fullScreen) {
            callback.onAdOpened();
        }
        callback.onAdImpressionRecorded();
        callback.onPaidEvent(settings.Precision, settings.PaidValueMicros, settings.Currency);
    });
}

void MediationCore::ReportClose(const std::shared_ptr<AdObject>& ad, bool rewardEarned) {
    bool twice = false;
    {
        std::lock_guard lock(ad->Folder->Mutex);
        twice = ad->Folder->Settings.ReportCloseTwice;
    }
    nlohmann::json extra = nlohmann::json::object();
    if (ad->Format == AdFormat::Rewarded) {
        extra["reward_earned"] = rewardEarned;
    }
    Log(ad, "close", std::move(extra));
    CallBack(ad, [rewardEarned, twice](IZelkAdCallback& callback) {
        if (rewardEarned) {
            // The ad stores its callback by the base type; one without the reward interface just
            // gets the close.
            if (auto* rewarded = dynamic_cast<IZelkRewardAdCallback*>(&callback)) {
                rewarded->onUserEarnedReward();
            }
        }
        // Comes after the reward, so a listener knows the outcome by the time it hears of the
        // close.
        callback.onAdClosed();
        if (twice) {
            callback.onAdClosed();
        }
    });
}

void MediationCore::ReportClick(const std::shared_ptr<AdObject>& ad) {
    Log(ad, "click");
    CallBack(ad, [](IZelkAdCallback& callback) { callback.onAdClicked(); });
}

void Log(const std::shared_ptr<AdObject>& ad, const std::string& event, nlohmann::json extra) {
    nlohmann::json line = {{"event", event}, {"format", ToString(ad->Format)}, {"ad_unit_id", ad->AdUnitId}};
    for (auto& [key, value] : extra.items()) {
        // An extra field with the name of a standard one replaces it.
        line[key] = value;
    }
    ad->Folder->Log.Append(std::move(line));
}

} // namespace Mediation::Internal
