/*
 * Both adapters run every frame but write to the grid only when their computed value, a column
 * count or a screen aspect, differs from the last one applied. The remembered values start at 0,
 * so the first real result gets through.
 */
#include "Plinth/GridLayoutAdapters.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Plinth {
namespace {

bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }

Engine::UI::GridLayoutGroup* FindGrid(Engine::Component& owner, Engine::Handle<Engine::UI::GridLayoutGroup>& grid,
                                      bool& looked) {
    // The flag is set even when no grid is found, so the search happens once per adapter and a
    // grid added later is not picked up.
    if (!looked) {
        looked = true;
        grid = Engine::Handle<Engine::UI::GridLayoutGroup>(
            owner.GetGameObject()->GetComponent<Engine::UI::GridLayoutGroup>());
    }
    return grid.Get();
}

} // namespace

void FlexibleColumnsGridLayoutAdapter::Update() {
    Engine::UI::GridLayoutGroup* layout = FindGrid(*this, grid, _looked);
    const auto* rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    if (layout == nullptr || rect == nullptr) {
        return;
    }
    const float step = layout->GetCellSize().x + layout->GetSpacing().x;
    const float room = rect->GetRect().width - layout->GetPadding().Horizontal();
    // With cells 100 wide, spacing 10, width 470 and padding 20, room is 450 and step 110, giving
    // 4 columns. A step of zero or less would make the division meaningless, so the minimum is
    // used.
    int columns = step > 0.0f ? static_cast<int>(std::floor(room / step)) : MinColumnsCount;
    // std::clamp requires its upper bound not to be below the lower, hence the inner max: a
    // minimum of 5 with a maximum of 3 gives 5. The outer max covers a minimum below 1.
    columns = std::max(std::clamp(columns, MinColumnsCount, std::max(MinColumnsCount, MaxColumnsCount)), 1);
    if (!Approximately(static_cast<float>(columns), lastColumnsCount)) {
        lastColumnsCount = static_cast<float>(columns);
        layout->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(columns);
    }
}

void NarrowScreenGridLayoutAdapter::Update() {
    Engine::UI::GridLayoutGroup* layout = FindGrid(*this, grid, _looked);
    // A height of zero would break the division below.
    if (layout == nullptr || Engine::Screen::GetHeight() <= 0) {
        return;
    }
    const float aspect = static_cast<float>(Engine::Screen::GetWidth()) / static_cast<float>(Engine::Screen::GetHeight());
    if (Approximately(aspect, lastAspect)) {
        return;
    }
    lastAspect = aspect;
    // 1080 by 2400 is 0.45 and takes Narrow; 1080 by 1920 is 0.5625 and takes Normal. If the
    // chosen set is empty, the grid keeps its current sizes, and as the aspect is already stored,
    // a set filled in later waits for the next aspect change.
    const std::optional<Config>& config = aspect <= NarrowAspectEdge ? Narrow : Normal;
    if (config) {
        layout->SetCellSize(config->CellSize);
        layout->SetSpacing(config->Spacing);
    }
}

} // namespace Plinth
