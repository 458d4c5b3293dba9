#pragma once
// Screen facts in the game camera's world units that the board and the pool correct their
// layout with. Main thread only.
namespace BlockPuzzle::ScreenGeometry {

/// The height of the unsafe band at the bottom of the screen (a rounded corner, a home
/// indicator): the world y of the safe area's bottom edge minus the world y of the
/// screen's bottom edge, through the main camera. 0 without a camera or an inset.
float GetBottomSafeAreaInset();

/// `value` rounded to two decimals, halves going to the even hundredth.
float RoundToHundredths(float value);

} // namespace BlockPuzzle::ScreenGeometry
