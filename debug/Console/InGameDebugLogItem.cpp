/*
 * Paints one reusable row from a log entry and lets its button copy that entry. SetContent stores
 * the entry and sets the parts that exist, while the click handler, subscribed once in Awake,
 * reads the stored entry at the moment of the press and so follows the row through every reuse.
 */
#include "debug/Console/InGameDebugLogItem.h"

#include "debug/Console/InGameDebugLogManager.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Modules::InGameConsole {
namespace {

Engine::Color LevelColor(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return {0.85f, 0.87f, 0.90f, 1.0f};
    case LogLevel::Warning: return {1.0f, 0.84f, 0.31f, 1.0f};
    case LogLevel::Error: return {1.0f, 0.42f, 0.38f, 1.0f};
    }
    return Engine::Color::White();
}

} // namespace

void InGameDebugLogItem::Awake() {
    if (auto* copy = _parts.CopyButton.Get()) {
        _copyClick = copy->OnClick.Subscribe([this] {
            Internal::ConsoleScope scope;
            if (auto* manager = InGameDebugLogManager::Instance(); manager != nullptr && _entry) {
                manager->CopyToClipboard(GetCopyContent());
            }
        });
    }
}

void InGameDebugLogItem::SetContent(const DebugLogEntry& logEntry, std::string_view logEntryTimestamp, int entryIndex,
                                    bool /*isExpanded*/) {
    Internal::ConsoleScope scope;
    // Kept as a copy because the manager may drop the original from its list while the row still
    // shows it.
    _entry = logEntry;
    const LogLevel level = LevelOf(logEntry.Type);
    if (auto* background = _parts.Background.Get()) {
        // The shade follows the place in the filtered list, not the row object, so the stripes
        // move with the entries when the list scrolls.
        const float shade = entryIndex % 2 == 0 ? 0.15f : 0.12f;
        background->SetColor({shade, shade + 0.01f, shade + 0.03f, 1.0f});
    }
    if (auto* mark = _parts.LevelMark.Get()) {
        mark->SetColor(LevelColor(level));
    }
    if (auto* message = _parts.Message.Get()) {
        message->SetText(logEntry.LogString);
        message->SetColor(LevelColor(level));
    }
    if (auto* source = _parts.Source.Get()) {
        source->SetText(std::string(logEntryTimestamp) + "  " + logEntry.StackTrace);
    }
}

// The time is not part of this text, so two receipts of the same line give equal text.
std::string InGameDebugLogItem::GetCopyContent() const { return _entry ? _entry->GetText() : std::string(); }

} // namespace Plinth::Modules::InGameConsole
