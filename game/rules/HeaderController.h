#pragma once
// Binds the header's scores to the header view and relays its restart and settings buttons
// to the game controller. The button delegates reach the scene's game controller, not this
// object, so the view may outlive it. Main thread only.
#include "game/rules/Header.h"

#include <cstdint>

namespace BlockPuzzle {

class IHeaderView;

class HeaderController {
public:
    /// Keeps both (the view may be null and must outlive the controller's use of it), sets
    /// the view's button delegates and shows the current score.
    HeaderController(Header& header, IHeaderView* headerView);
    HeaderController(const HeaderController&) = delete;
    HeaderController& operator=(const HeaderController&) = delete;

    /// The buttons: forwarded to the game controller when there is one.
    void OnRestart();
    void OnSettings();

    /// Adds to the score at once; with `animate` the view counts up from the old value.
    void UpdateScore(std::int32_t scoreToAdd, bool animate);
    void ResetScore();
    void SetBestScore(std::int32_t bestScore);
    std::int32_t GetPlayerScore() const { return _header.CurrentScore; }

    Header& GetHeader() { return _header; }
    IHeaderView* GetHeaderView() const { return _headerView; }

private:
    Header& _header;
    IHeaderView* _headerView; ///< may be null
};

} // namespace BlockPuzzle
