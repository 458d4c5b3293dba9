#include "debug/Pages/CustomEvents/CustomEventLibDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/ICustomEventLibFrameworks.h"
#include "Plinth/Modules/CustomEvents/Legacy/CustomEventsIosMigrator.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Debugging::Pages {

using Modules::CustomEvents::CustomEventLib;
using Modules::CustomEvents::CustomEventTrigger;

namespace {

constexpr const char* TestEventName = "test_event";
constexpr int SecondsPlayedStep = 600;

std::string TriggerName(CustomEventTrigger trigger) {
    const auto name = Serialization::JsonEnumName(trigger);
    return name ? std::string(*name) : std::to_string(static_cast<int>(trigger));
}

// The record exists once the library has started and loaded it.
CustomEventLib* StartedLibrary() {
    CustomEventLib* lib = CustomEventLib::Instance();
    return lib != nullptr && lib->IsInited() ? lib : nullptr;
}

std::string DateText(const Time::DateTime& date) { return UiUtility::DateText(date.ToBinary()); }

} // namespace

std::string CustomEventLibDebugMenu::StatusText() {
    CustomEventLib* lib = CustomEventLib::Instance();
    if (lib == nullptr) {
        return DebugColorHelper::Yellow("Instance is NULL");
    }
    if (!lib->IsInited()) {
        return DebugColorHelper::Yellow("Data is NULL");
    }
    const auto& data = lib->GetData();
    return DebugColorHelper::Gray(Format("Events {0}\nTriggered {1}\nPending {2}",
                                         DebugColorHelper::White(std::to_string(lib->GetConfig().Conditions.size())),
                                         DebugColorHelper::White(std::to_string(data.TriggeredConditions.size())),
                                         DebugColorHelper::White(std::to_string(data.WaitingToBeSentEvents.size()))));
}

std::string CustomEventLibDebugMenu::FrameworksText() {
    CustomEventLib* lib = CustomEventLib::Instance();
    if (lib == nullptr) {
        return "";
    }
    const auto* frameworks = lib->GetFrameworks();
    return frameworks != nullptr && frameworks->AreFrameworksReady() ? DebugColorHelper::Green("Ready")
                                                                      : DebugColorHelper::Yellow("Not Ready");
}

std::string CustomEventLibDebugMenu::DataText() {
    CustomEventLib* lib = StartedLibrary();
    if (lib == nullptr) {
        return "";
    }
    const auto& data = lib->GetData();
    std::string& text = StringBuilder;
    text.clear();
    for (const auto& [trigger, count] : data.Events) {
        text += DebugColorHelper::Gray(TriggerName(trigger)) + " " + UiUtility::Bold(std::to_string(count)) + "\n";
    }
    UiUtility::AppendValue(text, "Interstitial Ratio", lib->InterstitialRatio());
    UiUtility::AppendValue(text, "All Ads Ratio", lib->AllAdsRatio());
    text += DebugColorHelper::Gray("Installation Date") + " " + UiUtility::Bold(DateText(data.InstalationDate)) + "\n";
    text += DebugColorHelper::Gray("Daily Session Time Stamp") + " " + UiUtility::Bold(DateText(data.DailySessionTimeStamp));
    return text;
}

std::string CustomEventLibDebugMenu::EventsText() {
    CustomEventLib* lib = StartedLibrary();
    if (lib == nullptr) {
        return "";
    }
    const auto& data = lib->GetData();
    std::string& text = StringBuilder;
    text.clear();
    const std::string pending = DebugColorHelper::Yellow("Pending");
    const std::string triggered = DebugColorHelper::Green("Triggered");
    for (const std::string& name : data.WaitingToBeSentEvents) {
        text += UiUtility::Bold(name) + " " + pending + "\n";
    }
    for (const std::string& name : data.TriggeredConditions) {
        text += UiUtility::Bold(name) + " " + triggered + "\n";
    }
    for (const auto& rule : lib->GetConfig().Conditions) {
        std::string state = DebugColorHelper::Gray("Not Triggered");
        if (Modules::CustomEvents::ContainsRuleName(data.WaitingToBeSentEvents, rule.Name)) {
            state = pending;
        } else if (Modules::CustomEvents::ContainsRuleName(data.TriggeredConditions, rule.Name)) {
            state = triggered;
        }
        text += UiUtility::Bold(rule.Name) + " " + state + "\n";
    }
    return text;
}

std::string CustomEventLibDebugMenu::GetMigration() {
    const auto* migrator = ::CustomEventsIosMigrator::Instance();
    return migrator != nullptr ? migrator->GetStateString() : std::string("CustomEventsiOSConversion not available");
}

void CustomEventLibDebugMenu::BuildPage() {
    AddText("Status", [] { return StatusText(); });
    AddText("Frameworks", [] { return FrameworksText(); });
    AddButton("Clear Data", DebugAction("ClearData", [] {
                  if (CustomEventLib* lib = StartedLibrary()) {
                      lib->SetData(Modules::CustomEvents::Data());
                      lib->Save();
                  }
              }));
    AddButton("Send Test Event", DebugAction("SendTestEvent", [] {
                  CustomEventLib* lib = CustomEventLib::Instance();
                  auto* frameworks = lib != nullptr ? lib->GetFrameworks() : nullptr;
                  if (frameworks == nullptr) {
                      Debug::LogWarning("Custom events: no senders to send the test event with");
                      return;
                  }
                  frameworks->SendEvent(TestEventName);
              }));
    for (const auto& [trigger, name] : PlinthJsonEnumNames(static_cast<const CustomEventTrigger*>(nullptr))) {
        const bool seconds = trigger == CustomEventTrigger::SecondsPlayed;
        const int amount = seconds ? SecondsPlayedStep : 1;
        const std::string label = seconds ? Format("Add 600 {0}", std::string(name)) : Format("Add {0}", std::string(name));
        AddButton(label, DebugAction("IncreaseEventDebug", [trigger = trigger, amount] {
                      if (CustomEventLib* lib = StartedLibrary()) {
                          lib->IncreaseEventDebug(trigger, amount, true);
                      }
                  }));
    }
    AddButton("Force Check Triggers", DebugAction("CheckTriggers", [] {
                  if (CustomEventLib* lib = StartedLibrary()) {
                      lib->CheckTriggers();
                  }
              }));
    AddLongText("Data", [] { return DataText(); });
    AddLongText("Events", [] { return EventsText(); });
}

} // namespace Plinth::Debugging::Pages
