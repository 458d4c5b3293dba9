/*
 * Builds the object templates for the ad tap blocker and the rewarded-ad loading screen. The Make
 * functions only return callables; objects come into being when one is called with a parent. Both
 * callables start from CreateOverlayRoot, which gives the overlay its own canvas and stretches it,
 * then add what sets them apart. A root that cannot be created is passed on as null. The spinner
 * sprite is the one thing shared between calls.
 */
#include "app/AdsTemplates.h"

#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Plinth/Modules/Advertisement/Ui/ImageRotator.h"
#include "game/presentation/Art/Raster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace App::AdsTemplates {
namespace {

using Engine::GameObject;
namespace UI = Engine::UI;
namespace Art = BlockPuzzle::Art;

// Edge of the drawn sprite in pixels, independent of the size on screen, which comes from
// SpinnerSizeInDp and the screen density.
constexpr int SpinnerPixels = 128;
constexpr float SpinnerSizeInDp = 72.0f;

GameObject* CreateOverlayRoot(const char* name, GameObject* parent) {
    GameObject* root = GameObject::Create(name, parent);
    if (root == nullptr) {
        return nullptr;
    }
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    UI::GetRectTransform(root)->Stretch();
    return root;
}

// A ring three quarters round with a brighter head, drawn once and shared.
const Engine::Sprite& SpinnerSprite() {
    // A function-local static: the ring is drawn on first use, and the returned reference stays
    // valid for later calls.
    static const Engine::Sprite sprite = [] {
        Art::Raster raster(SpinnerPixels, SpinnerPixels);
        const Engine::Vector2 centre{SpinnerPixels / 2.0f, SpinnerPixels / 2.0f};
        // Radius 48.64 plus the whole width 14.08 is 62.72, below the half edge of 64, so the ring
        // stays inside the raster.
        const float radius = SpinnerPixels * 0.38f;
        const float width = SpinnerPixels * 0.11f;
        // Order matters: the full ring goes first, the three-quarter arc over it, and the head
        // last, over the arc's final 70 degrees.
        raster.Fill(Art::Arc(centre, radius, 0.0f, 360.0f, width), Art::Rgba::White(0.18f));
        raster.Fill(Art::Arc(centre, radius, 0.0f, 270.0f, width), Art::Rgba::Hex(0xF5A623));
        raster.Fill(Art::Arc(centre, radius, 200.0f, 270.0f, width), Art::Rgba::White(0.9f));
        Art::SpriteDef def;
        def.Name = "ads_loading_spinner";
        return Art::MakeSprite(raster, def);
    }();
    return sprite;
}

} // namespace

Plinth::PlinthConfig::ObjectTemplate MakeFullscreenAdInteractionBlocker() {
    return [](GameObject* parent) -> GameObject* {
        GameObject* root = CreateOverlayRoot("FullscreenAdInteractionBlocker", parent);
        if (root == nullptr) {
            return nullptr;
        }
        // Clear, but it takes every press while it is up; the activator looks for both.
        root->AddComponent<UI::Image>()->SetColor(Engine::Color::Clear());
        root->AddComponent<UI::Button>();
        // Added after the image and the button, so both are in place for the activator to find.
        root->AddComponent<Plinth::Modules::Advertisement::Ui::BlockerActivator>();
        return root;
    };
}

Plinth::PlinthConfig::ObjectTemplate MakeFastRewardedLoadingScreen() {
    return [](GameObject* parent) -> GameObject* {
        GameObject* root = CreateOverlayRoot("FastRewardedLoadingScreen", parent);
        if (root == nullptr) {
            return nullptr;
        }
        root->AddComponent<UI::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
        GameObject* spinner = GameObject::Create("Spinner", root);
        // If the child cannot be created, the dim overlay is still returned, only without its
        // ring.
        if (spinner != nullptr) {
            // 160 dpi is one pixel per dp, so 320 dpi gives density 2 and a ring of 144 pixels.
            // The lower bound of 1 keeps the factor above zero when no dpi is reported.
            const float density = std::max(Engine::Screen::GetDpi(), 1.0f) / 160.0f;
            auto* image = spinner->AddComponent<UI::Image>();
            image->SetSprite(SpinnerSprite());
            // Presses pass through the ring to the dim image behind it.
            image->SetRaycastTarget(false);
            UI::GetRectTransform(spinner)->SetSizeDelta({SpinnerSizeInDp * density, SpinnerSizeInDp * density});
            spinner->AddComponent<Plinth::Modules::Advertisement::Ui::ImageRotator>();
        }
        return root;
    };
}

void Fill(Plinth::PlinthConfig& config) {
    config.Templates.FullscreenAdInteractionBlocker = MakeFullscreenAdInteractionBlocker();
    config.Templates.FastRewardedLoadingScreen = MakeFastRewardedLoadingScreen();
}

} // namespace App::AdsTemplates
