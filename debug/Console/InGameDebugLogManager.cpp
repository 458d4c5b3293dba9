/*
 * Collects engine log lines into a bounded list and shows the filtered part of it through a few
 * reused rows. The log sink puts each line into a locked pending queue, and TakePendingLogs later
 * moves the queue into the main list, where entries are numbered and counted. Changes to entries,
 * filters, scroll position or placement set _dirty, and Update then calls Refresh to fill the
 * rows; clearing the list and opening the window redraw at once. Lines that reach the sink while a
 * ConsoleScope is open are not recorded.
 */
#include "debug/Console/InGameDebugLogManager.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"
#include "debug/Console/InGameDebugLogItem.h"
#include "debug/Console/InGameDebugPopup.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace Plinth::Modules::InGameConsole {
namespace {

using Internal::ConsoleScope;

// The first manager to wake holds this. A later one leaves it alone, and OnDestroy clears it only
// for the holder.
Engine::Handle<InGameDebugLogManager> s_instance;

// Indexed by the value of LogLevel, as are the counts, the shown flags, the toggles and the
// labels, so the order here must match the enum.
constexpr std::array<const char*, 3> LevelNames{"Log", "Warning", "Error"};

// The limit counts bytes and the dots come on top of it. With a limit of 4, "abcé" has 5 bytes and
// the cut would split the é, so it moves back to 3 and gives "abc...".
std::string Clipped(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t cut = limit;
    // Back to the first byte of a UTF-8 sequence, so the kept part stays valid text.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "...";
}

std::string NowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's own struct instead of a shared static one, so calls on different threads
    // cannot overwrite each other's time.
    localtime_r(&now, &local);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%H:%M:%S", &local);
    return text.data();
}

// The measure behind both byte budgets. Adding and removing an entry must use the same measure, or
// the running totals drift.
std::size_t SizeOf(const DebugLogEntry& entry) { return entry.LogString.size() + entry.StackTrace.size(); }

bool ContainsIgnoringCase(std::string_view text, std::string_view term) {
    // The cast matters because tolower is undefined for negative char values, which the bytes of
    // non-ASCII text can be.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), term.begin(), term.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

} // namespace

// The sink's callback holds this object's address, so it has to be gone before the members are,
// even if OnDestroy did not run.
InGameDebugLogManager::~InGameDebugLogManager() { RemoveSink(); }

InGameDebugLogManager* InGameDebugLogManager::Instance() { return s_instance.Get(); }

void InGameDebugLogManager::SetParts(InGameDebugLogManagerParts parts) { _parts = std::move(parts); }

void InGameDebugLogManager::Awake() {
    ConsoleScope scope;
    if (s_instance.Get() == nullptr) {
        s_instance = Engine::Handle<InGameDebugLogManager>(this);
    }
    if (auto* window = _parts.LogWindow.Get()) {
        window->SetActive(false);
    }
    for (std::size_t i = 0; i < _parts.LevelToggles.size(); ++i) {
        if (auto* toggle = _parts.LevelToggles[i].Get()) {
            toggle->SetIsOnWithoutNotify(_levelShown[i]);
            _subscriptions.push_back(toggle->OnValueChanged.Subscribe(
                [this, i](bool on) { SetLevelShown(static_cast<LogLevel>(i), on); }));
        }
    }
    if (auto* field = _parts.SearchField.Get()) {
        _subscriptions.push_back(field->OnValueChanged.Subscribe([this](const std::string& text) { SetSearchTerm(text); }));
    }
    if (auto* clear = _parts.ClearButton.Get()) {
        _subscriptions.push_back(clear->OnClick.Subscribe([this] { ClearLogs(); }));
    }
    if (auto* close = _parts.CloseButton.Get()) {
        _subscriptions.push_back(close->OnClick.Subscribe([this] { HideLogWindow(); }));
    }
    // The popup is asked before the log is hooked: a line that arrives from here on may
    // show it, and must not be hidden again by the console's own first request.
    if (auto* popup = GetPopup()) {
        popup->Setup(this);
        popup->Show();
    }
    // The callback touches no labels or rows; it only queues the line, which becomes visible once
    // TakePendingLogs has run.
    _sinkId = Engine::AddLogSink([this](const Engine::LogEntry& entry) {
        // Skips lines caused by the console's own work, which could otherwise feed the console
        // with its own output.
        if (ConsoleScope::IsOpen()) {
            return;
        }
        ReceivedLog(entry.Message, StackTraceOf(entry), entry.Type);
    });
}

void InGameDebugLogManager::OnDestroy() {
    RemoveSink();
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void InGameDebugLogManager::RemoveSink() {
    // Sinks run under the log's lock, so once this returns no call into this object is
    // running or can start.
    if (_sinkId != 0) {
        // The id is zeroed as it is handed over, so the destructor's call after OnDestroy does
        // nothing.
        Engine::RemoveLogSink(std::exchange(_sinkId, 0));
    }
}

// Clips as ReceivedLog does and joins as DebugLogEntry::GetText does, so the text made from a raw
// line equals that of its stored entry. Change all three together.
std::string InGameDebugLogManager::EntryText(std::string_view logString, std::string_view stackTrace) {
    return Clipped(logString, MaxTextLength) + "\n" + Clipped(stackTrace, MaxTextLength);
}

void InGameDebugLogManager::ReceivedLog(std::string_view logString, std::string_view stackTrace,
                                        Engine::LogType logType) {
    DebugLogEntry entry;
    entry.Type = logType;
    entry.LogString = Clipped(logString, MaxTextLength);
    entry.StackTrace = Clipped(stackTrace, MaxTextLength);
    entry.Timestamp = NowText();
    // The clipping and the time text are done before this point, so other logging threads wait
    // only for the queue work.
    std::lock_guard lock(_pendingLock);
    _pendingBytes += SizeOf(entry);
    _pending.push_back(std::move(entry));
    // The oldest lines go first. The size check keeps the newest line even when it alone is over
    // the byte budget, so the queue is not emptied by one large line.
    while (_pending.size() > MaxPending || (_pendingBytes > MaxTotalBytes && _pending.size() > 1)) {
        _pendingBytes -= SizeOf(_pending.front());
        _pending.pop_front();
        ++_pendingDropped;
    }
}

void InGameDebugLogManager::TakePendingLogs() {
    std::deque<DebugLogEntry> taken;
    std::uint64_t dropped = 0;
    {
        std::lock_guard lock(_pendingLock);
        // The swap empties the queue in one short step; the slower work on the entries then runs
        // without the lock.
        taken.swap(_pending);
        _pendingBytes = 0;
        dropped = std::exchange(_pendingDropped, 0);
    }
    _dropped += dropped;
    if (taken.empty()) {
        return;
    }
    for (DebugLogEntry& entry : taken) {
        // Numbered here and not on receipt, so lines dropped from the queue use up no id.
        // ClearLogs does not restart the numbering, so ids stay unique within this manager.
        entry.Id = _nextId++;
        ++_counts[static_cast<std::size_t>(LevelOf(entry.Type))];
        _entryBytes += SizeOf(entry);
        _entries.push_back(std::move(entry));
        // The same trimming as in the queue, but each removal also lowers its level's count. The
        // counts therefore describe the entries still held, not everything received.
        while (_entries.size() > MaxEntries || (_entryBytes > MaxTotalBytes && _entries.size() > 1)) {
            --_counts[static_cast<std::size_t>(LevelOf(_entries.front().Type))];
            _entryBytes -= SizeOf(_entries.front());
            _entries.pop_front();
            ++_dropped;
        }
    }
    _dirty = true;
}

void InGameDebugLogManager::ClearLogs() {
    ConsoleScope scope;
    {
        std::lock_guard lock(_pendingLock);
        // Without emptying the queue as well, lines received before the clear would turn up in the
        // list on the next Update.
        _pending.clear();
        _pendingBytes = 0;
        _pendingDropped = 0;
    }
    _entries.clear();
    _entryBytes = 0;
    _counts = {};
    _firstVisible = 0;
    _followNewest = true;
    _dirty = true;
    RefreshLabels();
    Refresh();
}

void InGameDebugLogManager::Update() {
    ConsoleScope scope;
    // Runs first so that the labels and rows below already include the lines waiting in the queue.
    TakePendingLogs();
    // Not tied to the window being open, because the popup shows the counts too.
    RefreshLabels();
    // Catches a change of screen size, such as a rotation. It comes before the _dirty check
    // because the new placement sets that flag, and the number of rows may change with it.
    if (IsLogWindowShown() && (Engine::Screen::GetWidth() != _placedForWidth ||
                               Engine::Screen::GetHeight() != _placedForHeight)) {
        PlaceWindowInSafeArea();
    }
    if (_dirty) {
        Refresh();
    }
}

void InGameDebugLogManager::ShowLogWindow() {
    ConsoleScope scope;
    auto* window = _parts.LogWindow.Get();
    if (window == nullptr) {
        return;
    }
    TakePendingLogs();
    // The order counts: Refresh returns early while the window is inactive, and it takes the
    // number of rows from the list area's height, which the placement below can change.
    window->SetActive(true);
    PlaceWindowInSafeArea();
    _followNewest = true;
    _dirty = true;
    RefreshLabels();
    Refresh();
    if (auto* popup = GetPopup()) {
        popup->Hide();
    }
}

void InGameDebugLogManager::HideLogWindow() {
    ConsoleScope scope;
    if (auto* window = _parts.LogWindow.Get()) {
        window->SetActive(false);
    }
    if (auto* field = _parts.SearchField.Get()) {
        field->DeactivateInputField();
    }
    if (auto* popup = GetPopup()) {
        popup->Show();
    }
}

bool InGameDebugLogManager::IsLogWindowShown() const {
    const auto* window = _parts.LogWindow.Get();
    return window != nullptr && window->IsActiveSelf();
}

void InGameDebugLogManager::SetLevelShown(LogLevel level, bool shown) {
    const auto index = static_cast<std::size_t>(level);
    // The toggle's handler comes through here as well; a value that is already set ends the call
    // without a redraw.
    if (_levelShown[index] == shown) {
        return;
    }
    _levelShown[index] = shown;
    // Brings the toggle in line when the change came from code. The silent setter keeps it from
    // calling back into this method.
    if (auto* toggle = _parts.LevelToggles[index].Get(); toggle != nullptr && toggle->IsOn() != shown) {
        toggle->SetIsOnWithoutNotify(shown);
    }
    _dirty = true;
}

void InGameDebugLogManager::SetSearchTerm(std::string term) {
    if (term == _searchTerm) {
        return;
    }
    _searchTerm = std::move(term);
    // While the user types, the field already holds this text and is left alone; only a term set
    // from code is written into it.
    if (auto* field = _parts.SearchField.Get(); field != nullptr && field->GetText() != _searchTerm) {
        field->SetTextWithoutNotify(_searchTerm);
    }
    _dirty = true;
}

bool InGameDebugLogManager::Matches(const DebugLogEntry& entry) const {
    // Only the message is searched, not the source line. An empty term matches everything, an
    // empty message included, which the search itself would not find.
    return IsLevelShown(LevelOf(entry.Type)) &&
           (_searchTerm.empty() || ContainsIgnoringCase(entry.LogString, _searchTerm));
}

// Oldest first. The pointers lead into _entries, so use them before TakePendingLogs or ClearLogs
// can remove what they point to.
std::vector<const DebugLogEntry*> InGameDebugLogManager::GetFilteredEntries() const {
    std::vector<const DebugLogEntry*> filtered;
    for (const DebugLogEntry& entry : _entries) {
        if (Matches(entry)) {
            filtered.push_back(&entry);
        }
    }
    return filtered;
}

Engine::ServiceStatus InGameDebugLogManager::CopyToClipboard(const std::string& text) {
    ConsoleScope scope;
    const Engine::ServiceStatus status = Engine::Clipboard::SetText(text);
    if (status != Engine::ServiceStatus::Ok) {
        Debug::LogWarning("In-game console: the entry was not copied, this device has no clipboard to write to");
    }
    return status;
}

void InGameDebugLogManager::ScrollBy(int rows) {
    const std::size_t total = GetFilteredEntries().size();
    const std::size_t visible = VisibleRowCount();
    const std::size_t last = total > visible ? total - visible : 0;
    // Signed, so that moving up from the first row gives a negative number for the clamp and does
    // not wrap round. With 50 matches and 8 visible rows the last start is 42: from 40, a step of
    // 5 stops at 42.
    const long long target = static_cast<long long>(_firstVisible) + rows;
    _firstVisible = static_cast<std::size_t>(std::clamp<long long>(target, 0, static_cast<long long>(last)));
    // Reaching the end turns following on, so new lines keep the list at its end; scrolling up
    // from there turns it off and the position holds.
    _followNewest = _firstVisible >= last;
    _dirty = true;
}

std::vector<InGameDebugLogItem*> InGameDebugLogManager::GetItems() const {
    std::vector<InGameDebugLogItem*> items;
    for (const auto& handle : _items) {
        if (auto* item = handle.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

InGameDebugPopup* InGameDebugLogManager::GetPopup() const { return _parts.Popup.Get(); }

void InGameDebugLogManager::OnBeginDrag(const Engine::PointerEventData& data) {
    _dragStartFirst = static_cast<int>(_firstVisible);
    _dragStartY = data.PressPosition.y; // the drag begins only after the finger moved a little
}

void InGameDebugLogManager::OnDrag(const Engine::PointerEventData& data) {
    auto* area = _parts.ListArea.Get();
    if (area == nullptr || _parts.RowHeight <= 0.0f) {
        return;
    }
    // Dragging up brings the later entries in, as a list that is pushed up does.
    const float rows = (data.Position.y - _dragStartY) / (area->GetScaleFactor() * _parts.RowHeight);
    // Counted from the row where the drag began, so rounding does not add up over many events.
    // With rows of 150 units at scale 2, a drag of 450 pixels is 1.5 rows, rounded to 2: a start
    // at row 10 leads to row 12.
    const int target = _dragStartFirst + static_cast<int>(std::lround(rows));
    // ScrollBy takes a step, so the target is turned into the distance from the current row.
    ScrollBy(target - static_cast<int>(_firstVisible));
}

void InGameDebugLogManager::OnEndDrag(const Engine::PointerEventData& /*data*/) {}

std::size_t InGameDebugLogManager::VisibleRowCount() const {
    const auto* area = _parts.ListArea.Get();
    if (area == nullptr || _parts.RowHeight <= 0.0f) {
        return 0;
    }
    const float rows = area->GetRect().height / _parts.RowHeight;
    // Rounded up so that a partly visible row is filled too: a height of 1000 with rows of 150
    // gives 7.
    return rows > 0.0f ? static_cast<std::size_t>(std::ceil(rows)) : 0;
}

void InGameDebugLogManager::PlaceWindowInSafeArea() {
    auto* window = _parts.LogWindow.Get();
    auto* rect = window != nullptr ? Engine::UI::GetRectTransform(window) : nullptr;
    if (rect == nullptr) {
        return;
    }
    _placedForWidth = Engine::Screen::GetWidth();
    _placedForHeight = Engine::Screen::GetHeight();
    Engine::Rect safe = Engine::Screen::GetSafeArea();
    // Without a usable safe area the window takes the whole screen.
    if (safe.width <= 0.0f || safe.height <= 0.0f) {
        safe = {0.0f, 0.0f, static_cast<float>(_placedForWidth), static_cast<float>(_placedForHeight)};
    }
    // The safe area is in pixels and the offsets are in canvas units. On a 2400 pixel high screen
    // with a safe area from 60 to 2280 and scale 2, the bottom offset is 30 and the top offset
    // -60.
    const float scale = rect->GetScaleFactor();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({safe.x / scale, safe.y / scale});
    rect->SetOffsetMax({-(static_cast<float>(_placedForWidth) - safe.x - safe.width) / scale,
                        -(static_cast<float>(_placedForHeight) - safe.y - safe.height) / scale});
    _dirty = true;
}

void InGameDebugLogManager::RefreshLabels() {
    // Spares the labels and the popup new text on frames where no count has changed.
    if (_counts == _shownCounts) {
        return;
    }
    _shownCounts = _counts;
    for (std::size_t i = 0; i < _parts.LevelLabels.size(); ++i) {
        if (auto* label = _parts.LevelLabels[i].Get()) {
            label->SetText(Format("{0} {1}", LevelNames[i], _counts[i]));
        }
    }
    if (auto* popup = GetPopup()) {
        popup->SetCounts(_counts[0], _counts[1], _counts[2]);
    }
}

void InGameDebugLogManager::Refresh() {
    // Cleared even when the window is hidden and nothing is drawn; ShowLogWindow sets the flag
    // again before its own redraw.
    _dirty = false;
    if (!IsLogWindowShown()) {
        return;
    }
    auto* area = _parts.ListArea.Get();
    if (area == nullptr) {
        return;
    }
    const std::vector<const DebugLogEntry*> filtered = GetFilteredEntries();
    const std::size_t visible = VisibleRowCount();
    // Rows are added but not destroyed here: after the list area shrinks, the surplus ones are
    // only switched off below.
    while (_items.size() < visible && _parts.ItemTemplate) {
        Engine::GameObject* row = Engine::UI::Instantiate(_parts.ItemTemplate, area->GetGameObject());
        auto* item = row != nullptr ? row->GetComponent<InGameDebugLogItem>() : nullptr;
        if (item == nullptr) {
            // Leaves the loop, which would not end otherwise, as the row count cannot grow without
            // a usable row.
            break;
        }
        _items.emplace_back(item);
    }
    const std::size_t last = filtered.size() > visible ? filtered.size() - visible : 0;
    // A stricter filter can leave the old position past the end: with 20 matches and 8 visible
    // rows, a start at 40 falls back to 12.
    _firstVisible = _followNewest ? last : std::min(_firstVisible, last);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* item = _items[i].Get();
        if (item == nullptr) {
            continue;
        }
        const std::size_t index = _firstVisible + i;
        const bool used = i < visible && index < filtered.size();
        // Activated before it gets content, because a row picks up the manager for its suppress
        // label when it wakes.
        item->GetGameObject()->SetActive(used);
        if (!used) {
            continue;
        }
        auto* rect = Engine::UI::GetRectTransform(item->GetGameObject());
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, _parts.RowHeight});
        // Placed by slot, not by entry: slot 2 with rows of 150 sits at -300 whatever it shows.
        // Scrolling changes the contents while the rows stay put.
        rect->SetAnchoredPosition({0.0f, -static_cast<float>(i) * _parts.RowHeight});
        const DebugLogEntry& entry = *filtered[index];
        item->SetContent(entry, entry.Timestamp, static_cast<int>(index), false);
    }
}

} // namespace Plinth::Modules::InGameConsole
