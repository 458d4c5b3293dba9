#pragma once
// How the desktop's ad-mediation stand-in behaves: its fill rate, how long a load and the
// SDK's start take, what a failed load says, what an impression pays, and how long the
// full-screen ads keep the player. A tester sets them in "ads_mediation.json" in the data
// folder (every key optional, unknown keys ignored); the app may also hand a whole set to
// MediationStandIn::SetSettings. A file that is too large, nested too deep, not an object
// or with a value out of range is refused as a whole: one log line, the defaults kept.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Mediation {

/// One scripted answer to a load, used in order before the fill rate is asked.
enum class LoadOutcome : std::uint8_t {
    Fill,   ///< "fill": an ad arrives
    NoFill, ///< "no_fill": no ad for this request
    Error,  ///< "error": the request failed (FailureReason as the message)
};

struct MediationSettings {
    double FillRate = 1.0;                ///< share of loads that fill, 0..1
    std::uint32_t Seed = 1;               ///< of the fill draws, so a run repeats
    std::vector<LoadOutcome> LoadScript;  ///< answers of the first loads, in order
    int LoadLatencyMs = 800;              ///< real time from a load to its answer
    int InitLatencyMs = 300;              ///< real time from Initialize to its answer
    std::string NoFillReason = "No fill.";
    std::string FailureReason = "Network error.";
    std::int64_t PaidValueMicros = 1500;  ///< paid per impression, in micros
    std::string Currency = "USD";
    int Precision = 3;                    ///< the paid event's precision type
    float InterstitialCloseDelaySeconds = 3.0f; ///< until the close button shows
    float RewardedDurationSeconds = 15.0f;      ///< watched this long, the reward is earned
    bool ReportCloseTwice = false;        ///< a full-screen close is reported twice, as some adapters do
};

class MediationSettingsFile {
public:
    static constexpr const char* FileName = "ads_mediation.json";
    static constexpr std::size_t MaxBytes = 16 * 1024;
    static constexpr int MaxDepth = 4;
    static constexpr std::size_t MaxScriptLength = 1000;

    /// Reads <folder>/ads_mediation.json over `settings`. No file: true, nothing changes.
    /// A bad file: false, one line under "mediation" naming the fault, nothing changes.
    static bool Load(const std::filesystem::path& folder, MediationSettings& settings);
    /// The same for a text (tests, an option the app passes).
    static bool Parse(const std::string& text, MediationSettings& settings, std::string& error);
};

} // namespace Mediation
