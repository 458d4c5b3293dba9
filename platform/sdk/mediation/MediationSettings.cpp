/*
 * Turns a JSON text into a checked set of mediation settings. Load finds the file in the data
 * folder and bounds its size; Parse bounds size and nesting, then reads the keys into a local copy
 * through small readers that check kind and range. The caller's settings are assigned in one step
 * at the end of Parse, so a refusal at any earlier key leaves them untouched. Error texts are
 * worded to follow the file name, which Load puts in front of them when it logs.
 */
#include "platform/sdk/mediation/MediationSettings.h"

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace Mediation {
namespace {

using nlohmann::json;

// Reads `key` when present; false (with `error`) when it is of the wrong kind or out of range.
bool ReadNumber(const json& object, const char* key, double low, double high, double& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        // An absent key leaves `out` as the caller filled it, so the present setting stays in
        // force.
        return true;
    }
    // Both bounds are included: for "fill_rate", 0 and 1 pass and 1.5 is refused. The kind is
    // tested first because get<double>() throws on a text or a list.
    if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        error = std::string("\"") + key + "\" must be a number from " + json(low).dump() + " to " + json(high).dump();
        return false;
    }
    out = it->get<double>();
    return true;
}

bool ReadText(const json& object, const char* key, std::size_t maxLength, std::string& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return true;
    }
    // The limit counts bytes, as std::string::size() does, so a letter that takes two bytes in
    // UTF-8 counts twice.
    if (!it->is_string() || it->get_ref<const std::string&>().size() > maxLength) {
        error = std::string("\"") + key + "\" must be a text of at most " + std::to_string(maxLength) + " characters";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

bool MediationSettingsFile::Parse(const std::string& text, MediationSettings& settings, std::string& error) {
    if (text.size() > MaxBytes) {
        error = "is larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    // Comes before json::parse, so a text nested deeper than MaxDepth is never built into a tree.
    if (const auto scan = Engine::ScanJsonDepth(text, MaxDepth); scan.TooDeep) {
        error = "is " + scan.Describe();
        return false;
    }
    // With exceptions off, a syntax error gives a discarded value, which the next test refuses
    // along with a bare number or a list.
    const json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "is not a JSON object";
        return false;
    }
    // Starts from the caller's values, so a file with a single key changes just that setting.
    MediationSettings read = settings;
    // One reader serves whole and fractional settings because they all pass through double, which
    // holds a 32-bit seed and 1e12 micros exactly.
    double fill = read.FillRate, seed = read.Seed, load = read.LoadLatencyMs, init = read.InitLatencyMs;
    double paid = static_cast<double>(read.PaidValueMicros), precision = read.Precision;
    double closeDelay = read.InterstitialCloseDelaySeconds, rewarded = read.RewardedDurationSeconds;
    // The && chain stops at the first bad key, so `error` names that one.
    const bool numbers = ReadNumber(object, "fill_rate", 0.0, 1.0, fill, error) &&
                         ReadNumber(object, "seed", 0.0, 4294967295.0, seed, error) &&
                         ReadNumber(object, "load_latency_ms", 0.0, 60000.0, load, error) &&
                         ReadNumber(object, "init_latency_ms", 0.0, 60000.0, init, error) &&
                         ReadNumber(object, "paid_value_micros", 0.0, 1e12, paid, error) &&
                         ReadNumber(object, "precision", 0.0, 3.0, precision, error) &&
                         ReadNumber(object, "interstitial_close_delay_s", 0.0, 300.0, closeDelay, error) &&
                         ReadNumber(object, "rewarded_duration_s", 0.0, 300.0, rewarded, error);
    if (!numbers || !ReadText(object, "no_fill_reason", 200, read.NoFillReason, error) ||
        !ReadText(object, "failure_reason", 200, read.FailureReason, error) ||
        !ReadText(object, "currency", 8, read.Currency, error)) {
        return false;
    }
    if (const auto it = object.find("report_close_twice"); it != object.end()) {
        if (!it->is_boolean()) {
            error = "\"report_close_twice\" must be true or false";
            return false;
        }
        read.ReportCloseTwice = it->get<bool>();
    }
    if (const auto it = object.find("load_script"); it != object.end()) {
        if (!it->is_array() || it->size() > MaxScriptLength) {
            error = "\"load_script\" must be a list of at most " + std::to_string(MaxScriptLength) + " answers";
            return false;
        }
        // A present list replaces the old script; an empty list leaves no scripted answers.
        read.LoadScript.clear();
        for (const auto& entry : *it) {
            // An entry that is not a text becomes an empty name, matches none of the answers and
            // is refused with its JSON in the message.
            const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
            if (name == "fill") {
                read.LoadScript.push_back(LoadOutcome::Fill);
            } else if (name == "no_fill") {
                read.LoadScript.push_back(LoadOutcome::NoFill);
            } else if (name == "error") {
                read.LoadScript.push_back(LoadOutcome::Error);
            } else {
                error = "\"load_script\" holds " + entry.dump() + "; the answers are \"fill\", \"no_fill\" and \"error\"";
                return false;
            }
        }
    }
    read.FillRate = fill;
    // The range checks above keep these casts within their types. Fractions are cut off: a latency
    // of 12.9 becomes 12 ms.
    read.Seed = static_cast<std::uint32_t>(seed);
    read.LoadLatencyMs = static_cast<int>(load);
    read.InitLatencyMs = static_cast<int>(init);
    read.PaidValueMicros = static_cast<std::int64_t>(paid);
    read.Precision = static_cast<int>(precision);
    read.InterstitialCloseDelaySeconds = static_cast<float>(closeDelay);
    read.RewardedDurationSeconds = static_cast<float>(rewarded);
    settings = std::move(read);
    return true;
}

bool MediationSettingsFile::Load(const std::filesystem::path& folder, MediationSettings& settings) {
    if (folder.empty()) {
        return true;
    }
    const std::filesystem::path file = folder / FileName;
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) {
        return true;
    }
    std::string error;
    // The size is asked before the file is opened, so an oversized one is not pulled into memory.
    const auto size = std::filesystem::file_size(file, code);
    if (code || size > MaxBytes) {
        error = "is larger than " + std::to_string(MaxBytes) + " bytes";
    } else {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (Parse(text.str(), settings, error)) {
            return true;
        }
    }
    Engine::WriteLog(Engine::LogType::Warning, std::string(FileName) + " " + error + "; the ad stand-in keeps its defaults", "mediation");
    return false;
}

} // namespace Mediation
