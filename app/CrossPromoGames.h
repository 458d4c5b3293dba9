#pragma once
// The publisher's sister games the game promotes, as the framework configuration's two
// cross-promotion databases (Android and iOS), with their icons painted by our code.
#include "Plinth/PlinthConfig.h"

namespace App::CrossPromoGames {

/// Sets both databases of `config`; the icons are painted once per run.
void Fill(Plinth::PlinthConfig& config);

} // namespace App::CrossPromoGames
