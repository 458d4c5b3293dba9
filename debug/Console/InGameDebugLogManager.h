#pragma once
// The in-game console: takes every line of the engine's log, keeps the last MaxEntries of
// them with their level, and shows them in a log window over the game, with a filter by
// level and by a search text, a copy of one entry to the clipboard and a clear. The
// floating popup button (InGameDebugPopup) opens the window; the console hides the popup
// while the window is open and shows it again when the window closes.
//
// Lines may come from any thread: ReceivedLog only queues them, and the main thread takes
// the queue into the list on its next Update, so the list and the window are touched on
// the main thread alone. Lines the console's own code logs are not taken (ConsoleScope).
// The rows of the window are made the first time it opens, only as many as it can show,
// and reused as the list scrolls. Everything else: main thread.
#include "debug/Console/DebugLogEntry.h"
#include "platform/engine/Component.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UiEvents.h"
#include "platform/engine/ui/UiTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {
class Button;
class InputField;
class RectTransform;
class Text;
class Toggle;
} // namespace Engine::UI

namespace Plinth::Modules::InGameConsole {

class InGameDebugLogItem;
class InGameDebugPopup;

/// The parts of the console's tree the manager drives; the template fills them in before
/// the manager's object is activated. Any part may be missing (the window then lacks it).
struct InGameDebugLogManagerParts {
    Engine::Handle<Engine::GameObject> LogWindow;        ///< active exactly while the window is open
    Engine::Handle<Engine::UI::RectTransform> ListArea;  ///< the masked area the rows fill
    std::array<Engine::Handle<Engine::UI::Toggle>, 3> LevelToggles;  ///< by LogLevel
    std::array<Engine::Handle<Engine::UI::Text>, 3> LevelLabels;     ///< "Log 12" and the like
    Engine::Handle<Engine::UI::InputField> SearchField;
    Engine::Handle<Engine::UI::Button> ClearButton;
    Engine::Handle<Engine::UI::Button> CloseButton;
    Engine::Handle<InGameDebugPopup> Popup;
    Engine::UI::UiTemplate ItemTemplate; ///< one row, carrying an InGameDebugLogItem
    float RowHeight = 150.0f;            ///< canvas units
};

class InGameDebugLogManager : public Engine::Component, public Engine::UI::IUiDragHandler {
public:
    static constexpr std::size_t MaxEntries = 1000;
    /// Lines waiting for the main thread at most; older ones are dropped first.
    static constexpr std::size_t MaxPending = 1000;
    /// Bytes kept of one message or source line; the rest is cut at a character boundary.
    static constexpr std::size_t MaxTextLength = 4096;
    /// Bytes of text the list and the queue each keep at most: a flood of long lines drops
    /// the oldest entries before the entry count is reached.
    static constexpr std::size_t MaxTotalBytes = 2u * 1024u * 1024u;

    ~InGameDebugLogManager() override;

    /// The console of this run (the first one alive), or null. Main thread.
    static InGameDebugLogManager* Instance();

    /// Called by the template before the object is activated.
    void SetParts(InGameDebugLogManagerParts parts);

    /// The text form of the entry a line with these parts becomes (as GetText() of it,
    /// after the parts are cut to MaxTextLength). Any thread.
    static std::string EntryText(std::string_view logString, std::string_view stackTrace);

    /// Takes one log line. Any thread: the line is queued for the next Update.
    virtual void ReceivedLog(std::string_view logString, std::string_view stackTrace, Engine::LogType logType);
    /// Forgets every entry and every queued line, and resets the counts.
    virtual void ClearLogs();

    void ShowLogWindow();
    void HideLogWindow();
    bool IsLogWindowShown() const;

    /// The level filter: entries of a level that is not shown are left out of the window.
    bool IsLevelShown(LogLevel level) const { return _levelShown[static_cast<std::size_t>(level)]; }
    void SetLevelShown(LogLevel level, bool shown);
    /// The search filter: only entries whose message holds the text (ASCII letters in any
    /// case) are shown; empty shows all.
    const std::string& GetSearchTerm() const { return _searchTerm; }
    void SetSearchTerm(std::string term);
    /// Whether `entry` passes both filters.
    bool Matches(const DebugLogEntry& entry) const;

    /// The entries taken so far, oldest first (lines still queued are not among them).
    const std::deque<DebugLogEntry>& GetEntries() const { return _entries; }
    /// The entries the filters let through, oldest first.
    std::vector<const DebugLogEntry*> GetFilteredEntries() const;
    /// Entries of `level` among GetEntries().
    int GetCount(LogLevel level) const { return _counts[static_cast<std::size_t>(level)]; }
    /// Lines dropped because the main thread did not take them in time.
    std::uint64_t GetDroppedCount() const { return _dropped; }

    /// Puts `text` on the clipboard; a device without one answers NotAvailable (logged).
    Engine::ServiceStatus CopyToClipboard(const std::string& text);

    /// Scrolls the window by whole rows (positive: towards the newest). Reaching the end
    /// makes the window follow new entries again.
    void ScrollBy(int rows);
    /// Index in GetFilteredEntries() of the window's first row.
    std::size_t GetFirstVisibleIndex() const { return _firstVisible; }
    /// The rows made so far (active ones show an entry). Stale after the object goes.
    std::vector<InGameDebugLogItem*> GetItems() const;

    InGameDebugPopup* GetPopup() const;

    void OnBeginDrag(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    void OnEndDrag(const Engine::PointerEventData& data) override;

protected:
    /// Hooks the log, sets the popup up and asks it to show (the popup decides).
    void Awake() override;
    /// Takes the queued lines and refreshes the open window.
    void Update() override;
    void OnDestroy() override;

    /// Takes the queued lines into the list now (Update does it each frame).
    void TakePendingLogs();

private:
    void RemoveSink();
    void Refresh();
    void RefreshLabels();
    void PlaceWindowInSafeArea();
    std::size_t VisibleRowCount() const;

    InGameDebugLogManagerParts _parts;
    std::vector<Engine::Subscription> _subscriptions;
    int _sinkId = 0;

    // Filled on any thread, emptied on the main thread; nothing logs under the lock.
    std::mutex _pendingLock;
    std::deque<DebugLogEntry> _pending;
    std::size_t _pendingBytes = 0;
    std::uint64_t _pendingDropped = 0;

    std::deque<DebugLogEntry> _entries;
    std::size_t _entryBytes = 0;
    std::uint64_t _nextId = 1;
    std::uint64_t _dropped = 0;
    std::array<int, 3> _counts{};
    std::array<int, 3> _shownCounts{-1, -1, -1}; ///< what the labels and the popup show
    std::array<bool, 3> _levelShown{true, true, true};
    std::string _searchTerm;

    std::vector<Engine::Handle<InGameDebugLogItem>> _items;
    std::size_t _firstVisible = 0;
    bool _followNewest = true;
    bool _dirty = true;
    int _dragStartFirst = 0;
    float _dragStartY = 0.0f;
    int _placedForWidth = -1;
    int _placedForHeight = -1;
};

} // namespace Plinth::Modules::InGameConsole
