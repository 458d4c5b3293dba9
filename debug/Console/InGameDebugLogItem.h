#pragma once
// One row of the console's log window: the entry's message in the colour of its level, its
// source and time below it, and a copy button. The manager reuses a handful of rows as the
// list scrolls, so a row keeps a copy of the entry it shows now. Main thread only.
#include "debug/Console/DebugLogEntry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Plinth::Modules::InGameConsole {

struct InGameDebugLogItemParts {
    Engine::Handle<Engine::UI::Image> Background;
    Engine::Handle<Engine::UI::Image> LevelMark; ///< the stripe in the level's colour
    Engine::Handle<Engine::UI::Text> Message;
    Engine::Handle<Engine::UI::Text> Source;     ///< time and stack trace
    Engine::Handle<Engine::UI::Button> CopyButton;
};

class InGameDebugLogItem : public Engine::Component {
public:
    /// Called by the row's template before the row is activated.
    void SetParts(InGameDebugLogItemParts parts) { _parts = std::move(parts); }

    /// Shows `logEntry`, received at `logEntryTimestamp`, as row `entryIndex` of the filtered
    /// list. Expanded rows are not drawn differently by this console.
    virtual void SetContent(const DebugLogEntry& logEntry, std::string_view logEntryTimestamp, int entryIndex,
                            bool isExpanded);

    /// The text a copy of this row's entry gives (its text form), or empty before any content.
    std::string GetCopyContent() const;
    /// The entry shown now, or null.
    const DebugLogEntry* GetEntry() const { return _entry ? &*_entry : nullptr; }
    const InGameDebugLogItemParts& GetParts() const { return _parts; }

protected:
    void Awake() override;

private:
    InGameDebugLogItemParts _parts;
    std::optional<DebugLogEntry> _entry;
    Engine::Subscription _copyClick;
};

} // namespace Plinth::Modules::InGameConsole
