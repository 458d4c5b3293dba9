#pragma once
// The consent scene: a canvas with the title, the consent panel (its opt-in and opt-out
// views with the disclaimer, the legal links and the buttons) and the screen that reports
// the accepted terms to the Consent state.

namespace App {

/// Builds the scene in the current engine context; call from its scene build function.
void BuildConsentScene();

} // namespace App
