#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"

namespace Plinth::Modules::AnalyticsSystem {

const char* ToAnalyticsName(AdvertisementType value) {
    switch (value) {
    case AdvertisementType::Banner: return "banner";
    case AdvertisementType::Interstitial: return "interstitial";
    case AdvertisementType::MediumRect: return "medium_rect";
    }
    return "unknown";
}

const char* ToAnalyticsName(AdvertisementEvent value) {
    switch (value) {
    case AdvertisementEvent::Click: return "click";
    case AdvertisementEvent::Show: return "show";
    case AdvertisementEvent::Close: return "close";
    }
    return "unknown";
}

const char* ToAnalyticsName(AppScreen value) {
    switch (value) {
    case AppScreen::Game: return "game";
    case AppScreen::Settings: return "settings";
    case AppScreen::Scoreboard: return "scoreboard";
    case AppScreen::EndGame: return "end_game";
    }
    return "unknown";
}

const char* ToAnalyticsName(GameMode value) {
    switch (value) {
    case GameMode::Mode1: return "mode1";
    }
    return "unknown";
}

const char* ToAnalyticsName(GameEvent value) {
    switch (value) {
    case GameEvent::Start: return "start";
    case GameEvent::Finish: return "finish";
    }
    return "unknown";
}

} // namespace Plinth::Modules::AnalyticsSystem
