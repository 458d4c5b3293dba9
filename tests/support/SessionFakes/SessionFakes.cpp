/*
 * Test doubles for the views, canvas, ads and settings services around a game session. They record
 * what they are asked to do and keep the callbacks they are given, and the test plays the user by
 * calling methods such as Select, DragOver and Release. The pool view owns the block views in its
 * anchor slots and hands out raw pointers. Placement landing and the freeing of removed views go
 * through Engine::CallLater, so they happen only when the scheduler runs its delayed calls. Each
 * such call checks a shared alive flag first, because its owner may be gone by then.
 */
#include "tests/support/SessionFakes/SessionFakes.h"

#include "game/rules/Block.h"
#include "platform/engine/Scheduler.h"

#include <algorithm>

namespace BlockPuzzle::Testing {

// --- FakeBlockView ---------------------------------------------------------------------

FakeBlockView::FakeBlockView(Shape shape, Engine::Sprite sprite, SquaresGrid scheme, SquaresGrid shrunkScheme,
                             int anchor)
    : _shape(shape),
      _sprite(std::move(sprite)),
      _scheme(std::move(scheme)),
      _shrunkScheme(std::move(shrunkScheme)),
      _anchor(anchor) {}

// A delayed call may still be queued with a raw `this`; the cleared flag makes it do nothing
// instead of touching a destroyed view.
FakeBlockView::~FakeBlockView() { *_alive = false; }

// Counts the true cells of the shrunk scheme: rows {true, true} and {true, false} give 3. Release
// compares the number of target cells with this.
int FakeBlockView::CountSquares() const {
    int count = 0;
    for (const auto& row : _shrunkScheme) {
        count += static_cast<int>(std::count(row.begin(), row.end(), true));
    }
    return count;
}

// _placing stays true from here until FinishBlockPlacement, which runs after PlacementTime.
void FakeBlockView::OnPlacedOnBoard(const CellViews& targetCells) {
    _placedCells = targetCells;
    _placing = true;
    // The squares' flight; the landing report comes from a delayed call, as in the game.
    std::weak_ptr<bool> alive = _alive;
    Engine::CallLater(PlacementTime, [this, alive] {
        if (const auto flag = alive.lock(); flag && *flag) {
            FinishBlockPlacement();
        }
    });
}

void FakeBlockView::UpdateBlockState() {
    const std::shared_ptr<Block> model = GetBlockModel();
    // A view without a model is never greyed.
    _greyed = model && !model->CanBePlacedOnBoard();
}

void FakeBlockView::Select() {
    // Iterates over a copy, so a handler that changes the subscriptions does not invalidate the
    // loop.
    const auto handlers = _onSelected;
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}

// Hovering over the same cells again reports nothing. Otherwise the old cells are reported first,
// with false, while _targetCells still holds them, and only then are the new ones stored and
// announced together with the sprite.
void FakeBlockView::DragOver(const CellViews& cells) {
    if (cells == _targetCells) {
        return;
    }
    if (_onPositionChanged) {
        _onPositionChanged(_targetCells, false);
    }
    _targetCells = cells;
    if (_onTargetCellsUpdated) {
        _onTargetCellsUpdated(_targetCells, _sprite);
    }
}

// Without a current target there is nothing to take back, so repeated calls report only once.
void FakeBlockView::DragAway() {
    if (_targetCells.empty()) {
        return;
    }
    if (_onPositionChanged) {
        _onPositionChanged(_targetCells, false);
    }
    _targetCells.clear();
}

// Returns true when the block is dropped on a full target, with one cell for each of its squares.
// A block of 3 squares over 2 cells goes back to the pool: the cells are reported with false, the
// return handlers run, and the result is false.
bool FakeBlockView::Release() {
    if (!_targetCells.empty() && static_cast<int>(_targetCells.size()) == CountSquares()) {
        // A copy, so both callbacks get the same cells even if the first one changes _targetCells.
        const CellViews target = _targetCells;
        if (_onPositionChanged) {
            _onPositionChanged(target, true);
        }
        if (_onPlacementStarted) {
            _onPlacementStarted(target);
        }
        return true;
    }
    if (_onPositionChanged) {
        _onPositionChanged(_targetCells, false);
    }
    const auto handlers = _onReturned;
    for (const auto& handler : handlers) {
        if (handler) {
            handler();
        }
    }
    return false;
}

void FakeBlockView::FinishBlockPlacement() {
    // Cleared before the report, so the handler already sees a view that is no longer placing.
    _placing = false;
    if (_onPlacementFinished) {
        // The handler may destroy this view; the pool view keeps it alive until later.
        const PlacementFinishedAction action = _onPlacementFinished;
        action(this);
    }
}

// --- FakeBlockPoolView -----------------------------------------------------------------

FakeBlockPoolView::~FakeBlockPoolView() { *_alive = false; }

IBlockView* FakeBlockPoolView::CreateBlockView(Shape shape, const Engine::Sprite& sprite,
                                               const SquaresGrid& squaresScheme,
                                               const SquaresGrid& shrunkSquaresScheme) {
    // Slots fill from the middle outwards. With all three taken the result is null; otherwise the
    // pool keeps ownership and the pointer is only borrowed.
    for (int anchor : {Middle, Left, Right}) {
        auto& slot = _anchors[static_cast<std::size_t>(anchor)];
        if (!slot) {
            slot = std::make_unique<FakeBlockView>(shape, sprite, squaresScheme, shrunkSquaresScheme, anchor);
            return slot.get();
        }
    }
    return nullptr;
}

// The caller's slot is null as soon as the view is moved in here, so it can be filled again at
// once although the old view still exists. Empty slots arrive as null and are not counted in
// DestroyedViews.
void FakeBlockPoolView::Bury(std::unique_ptr<FakeBlockView> view) {
    if (!view) {
        return;
    }
    ++DestroyedViews;
    _graveyard.push_back(std::move(view));
    // Freed on a later delayed-call phase, never inside the view's own report.
    std::weak_ptr<bool> alive = _alive;
    Engine::CallLater(0.0f, [this, alive] {
        if (const auto flag = alive.lock(); flag && *flag) {
            _graveyard.clear();
        }
    });
}

void FakeBlockPoolView::DestroyBlockView(IBlockView* blockView) {
    for (auto& slot : _anchors) {
        // A pointer that matches no slot is ignored, so destroying the same view twice counts
        // once.
        if (slot && slot.get() == blockView) {
            Bury(std::move(slot));
            return;
        }
    }
}

void FakeBlockPoolView::Clear() {
    ++ClearCalls;
    for (auto& slot : _anchors) {
        Bury(std::move(slot));
    }
}

void FakeBlockPoolView::ClearWithAnimation(float animationTime, float delay) {
    // Only the times are recorded; the views leave their slots immediately, without waiting for
    // the animation.
    ClearWithAnimationCalls.push_back({animationTime, delay});
    for (auto& slot : _anchors) {
        Bury(std::move(slot));
    }
}

void FakeBlockPoolView::ShowGameStartAnimation(float animationTime, float delay) {
    StartAnimationCalls.push_back({animationTime, delay});
}

void FakeBlockPoolView::UpdateBlocksState() {
    ++UpdateBlocksStateCalls;
    for (int anchor : {Left, Middle, Right}) {
        if (FakeBlockView* view = At(anchor)) {
            view->UpdateBlockState();
        }
    }
}

void FakeBlockPoolView::SubscribeToBlockSelectionEvents(std::function<void()> onBlockSelected,
                                                        std::function<void()> onBlockReturnedToPool) {
    // Reaches only the views that exist now. A view created later gets no handlers until this is
    // called again.
    for (int anchor : {Left, Middle, Right}) {
        if (FakeBlockView* view = At(anchor)) {
            view->AddOnBlockSelected(onBlockSelected);
            view->AddOnBlockReturnedToPool(onBlockReturnedToPool);
        }
    }
}

Engine::Vector3 FakeBlockPoolView::GetMiddleBlockPosition() const { return {0.0f, -4.0f, 0.0f}; }

FakeBlockView* FakeBlockPoolView::FindView(const std::shared_ptr<Block>& block) const {
    for (const auto& slot : _anchors) {
        // Compares the pointers, not the contents: two equal blocks are still different models.
        if (slot && slot->GetBlockModel() == block) {
            return slot.get();
        }
    }
    return nullptr;
}

int FakeBlockPoolView::CountViews() const {
    return static_cast<int>(std::count_if(_anchors.begin(), _anchors.end(), [](const auto& slot) { return slot != nullptr; }));
}

// Empties the two animation lists only. The counters DestroyedViews, ClearCalls and
// UpdateBlocksStateCalls keep running, so a test has to compare them with an earlier value.
void FakeBlockPoolView::ClearRecords() {
    ClearWithAnimationCalls.clear();
    StartAnimationCalls.clear();
}

// --- header, canvas --------------------------------------------------------------------

void FakeHeaderView::AddScoreWithAnimation(std::int32_t currentScore, std::int32_t scoreToAdd) {
    // The count-up is not played: with 40 shown and 10 to add, ShownScore is 50 right away.
    CountUps.push_back({currentScore, scoreToAdd});
    ShownScore = currentScore + scoreToAdd;
}

void FakeGameCanvas::AllowUserInput(bool allow) {
    // Keeps the latest state as well as the whole sequence, so a test can check the order of
    // locking and unlocking.
    IsInputAllowed = allow;
    InputCalls.push_back(allow);
}

void FakeGameCanvas::ShowScoreBubbleAnimation(std::int32_t score, float animationTime) {
    ScoreBubbles.push_back(score);
    ScoreBubbleTimes.push_back(animationTime);
}

void FakeGameCanvas::ShowRevivePopup(std::int32_t score, std::function<void()> onYes, std::function<void()> onNo) {
    // Neither answer is run here; the popup waits in the list until the test calls one of the two
    // callbacks.
    RevivePopups.push_back({score, std::move(onYes), std::move(onNo)});
}

void FakeGameCanvas::ShowNewGamePanel(bool fromSettings, std::function<void()> onCloseSettings) {
    NewGamePanels.push_back({fromSettings, std::move(onCloseSettings)});
}

void FakeGameCanvas::HideSettingsScreen(ISettingsView* view, float animationTime, bool showAds) {
    HideSettingsCalls.push_back({view, animationTime, showAds});
}

ISettingsView* FakeGameCanvas::ShowSettingsScreen(float animationTime) {
    ShowSettingsTimes.push_back(animationTime);
    // The screen is a member of the canvas, so the caller must not delete it, and each call
    // returns the same object. The request is recorded even when null is returned.
    return ProvidesSettingsScreen ? &SettingsScreen : nullptr;
}

void FakeGameCanvas::ShowBlackOverlay(float tweenTime, float startAlpha, float endAlpha, bool hideOnFinish,
                                      float stayOnScreenTime) {
    BlackOverlayEndAlphas.push_back(endAlpha);
    BlackOverlays.push_back({tweenTime, startAlpha, endAlpha, hideOnFinish, stayOnScreenTime});
}

void FakeGameCanvas::ShowGameResultScreen(std::int32_t score, std::int32_t bestScore, float animationTime) {
    ResultScreens.emplace_back(score, bestScore);
    ResultScreenTimes.push_back(animationTime);
    // Stays true through ClearRecords.
    IsResultScreenOpen = true;
}

// Drops the recorded calls, including popup callbacks not yet answered, but leaves the current
// state alone: IsInputAllowed, IsResultScreenOpen and Header.ShownScore keep their values.
void FakeGameCanvas::ClearRecords() {
    InputCalls.clear();
    ScoreBubbles.clear();
    ScoreBubbleTimes.clear();
    RevivePopups.clear();
    NewGamePanels.clear();
    HideSettingsCalls.clear();
    ShowSettingsTimes.clear();
    BlackOverlayEndAlphas.clear();
    BlackOverlays.clear();
    ResultScreens.clear();
    ResultScreenTimes.clear();
    DebugMenuShows.clear();
    DebugInfoUpdates = 0;
    Header.CountUps.clear();
}

// --- ads -------------------------------------------------------------------------------

bool FakeGameAds::ShowRewarded(std::function<void()> onRewardUser, std::function<void()> onAdCancelled) {
    // Counts attempts, so a show that is refused with false is included; its callbacks are not
    // stored.
    ++RewardedShows;
    if (!RewardedShowStarts) {
        return false;
    }
    // Stored before the answer is looked at. With Reward or Cancel the matching callback runs
    // before this method returns; with another answer both stay pending for the test to call.
    PendingReward = std::move(onRewardUser);
    PendingCancel = std::move(onAdCancelled);
    if (RewardedAnswer == Answer::Reward && PendingReward) {
        PendingReward();
    } else if (RewardedAnswer == Answer::Cancel && PendingCancel) {
        PendingCancel();
    }
    return true;
}

bool FakeGameAds::ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> onClose) {
    Interstitials.push_back(showEvent);
    if (InterstitialClosesAtOnce) {
        if (onClose) {
            onClose();
        }
        // False here means that no ad is left open: onClose has already run inside this call. True
        // means that it waits in PendingInterstitialClose.
        return false;
    }
    PendingInterstitialClose = std::move(onClose);
    return true;
}

bool FakeGameAds::AddVisibilityBan(BraskAdType adType, const std::string& reason) {
    // A ban is the pair of type and reason. The same pair is kept once, but one type banned for
    // two reasons needs both bans removed.
    const std::pair<BraskAdType, std::string> ban{adType, reason};
    if (std::find(Bans.begin(), Bans.end(), ban) != Bans.end()) {
        return false;
    }
    Bans.push_back(ban);
    return true;
}

bool FakeGameAds::RemoveVisibilityBan(BraskAdType adType, const std::string& reason) {
    // Needs the same type and reason as when the ban was added; otherwise nothing changes and the
    // result is false.
    const auto found = std::find(Bans.begin(), Bans.end(), std::pair<BraskAdType, std::string>{adType, reason});
    if (found == Bans.end()) {
        return false;
    }
    Bans.erase(found);
    return true;
}

// --- settings --------------------------------------------------------------------------

bool FakeSettingsServices::OpenEmailComposer(const std::string& recipient, const std::string& subject) {
    // The mail is recorded even when ComposerOpens makes the call report failure.
    Mails.emplace_back(recipient, subject);
    return ComposerOpens;
}

void FakeSettingsServices::Notify(const std::string& title, const std::string& message, const std::string& button) {
    // Joined into one string for easy comparison: "Title", "Text" and "OK" become "Title|Text|OK".
    Notices.push_back(title + "|" + message + "|" + button);
}

} // namespace BlockPuzzle::Testing
