#pragma once
// The default look of the ads module's two full-screen helpers, drawn by our own code on a
// canvas of their own above the game and below the ads: a clear full-screen tap blocker
// (tinted only when the ads debug page asks), and a dim overlay with a spinning ring while
// an on-demand rewarded ad loads. The app puts them into the framework configuration.
#include "Plinth/PlinthConfig.h"

namespace App::AdsTemplates {

/// Above every game screen and popup, below the mediation's ads.
inline constexpr int SortingOrder = 31000;

/// A root object with a canvas, a clear image, a button and a BlockerActivator.
Plinth::PlinthConfig::ObjectTemplate MakeFullscreenAdInteractionBlocker();
/// A root object with a canvas and a dim image taking every press, and a child "Spinner"
/// with an ImageRotator.
Plinth::PlinthConfig::ObjectTemplate MakeFastRewardedLoadingScreen();

/// Fills the two templates of `config`.
void Fill(Plinth::PlinthConfig& config);

} // namespace App::AdsTemplates
