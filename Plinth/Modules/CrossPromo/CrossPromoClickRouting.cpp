#include "Plinth/Modules/CrossPromo/CrossPromoClickRouting.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAnalyticsHelper.h"
#include "Plinth/Modules/CrossPromo/PackageId.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Plinth::Modules::CrossPromo {
namespace {

enum class Operation : std::uint8_t { Run, Store };

/// The start of a refusal line; the id is cut, since a refused one may be any text.
std::string Refusing(const GameEntry& entry) {
    return "[CrossPromo] \"" + entry.Id.substr(0, PackageId::MaxLength) + "\" ";
}

// Whether the ids of `entry` may become a launch or a store link; the first check that
// fails is logged, once, in the surface's wording.
bool AreIdsUsable(const GameEntry& entry, Operation operation, CrossPromoRefusalWording wording) {
    const bool namesOperation = wording == CrossPromoRefusalWording::GivenOperation;
    if (!PackageId::IsValid(entry.Id)) {
        if (!namesOperation) {
            Debug::LogWarning(Refusing(entry) + "is not a package id; its game is neither run nor opened in the store");
        } else if (operation == Operation::Run) {
            Debug::LogWarning(Refusing(entry) + "is not a package id; it is not run");
        } else {
            Debug::LogWarning(Refusing(entry) + "has no valid store id; its store page does not open");
        }
        return false;
    }
    // On iOS the store knows the game by its track id, so that one is checked too.
    if (operation == Operation::Store && Native::Native::IsRunOnIos() && !PackageId::IsValidTrackId(entry.TrackId)) {
        if (namesOperation) {
            Debug::LogWarning(Refusing(entry) + "has no valid store id; its store page does not open");
        } else {
            Debug::LogWarning("[CrossPromo] the track id of " + entry.Id + " is not a store id; no store page opens");
        }
        return false;
    }
    return true;
}

} // namespace

CrossPromoClickResult CrossPromoClickRouting::Click(const ICrossPromoMediaResolver& mediaResolver,
                                                    const GameEntry& entry) {
    if (entry.IsEmpty()) {
        return CrossPromoClickResult::Ignored;
    }
    // The device is asked about a game only once its id is known to be a package id.
    if (!AreIdsUsable(entry, Operation::Run, CrossPromoRefusalWording::EitherOperation)) {
        return CrossPromoClickResult::Refused;
    }
    if (DeviceApps::DeviceApps::IsInstalled(entry.Id)) {
        return RunApp(entry);
    }
    return OpenStore(entry, [&] {
        CrossPromoAnalyticsHelper::DispatchResourceClick(mediaResolver, entry.Id, entry.TrackId, true);
    });
}

CrossPromoClickResult CrossPromoClickRouting::RunApp(const GameEntry& entry, CrossPromoRefusalWording wording) {
    if (entry.IsEmpty()) {
        return CrossPromoClickResult::Ignored;
    }
    if (!AreIdsUsable(entry, Operation::Run, wording)) {
        return CrossPromoClickResult::Refused;
    }
    DeviceApps::DeviceApps::Run(entry.Id);
    return CrossPromoClickResult::RanApp;
}

CrossPromoClickResult CrossPromoClickRouting::OpenStore(const GameEntry& entry, const std::function<void()>& openStore,
                                                        CrossPromoRefusalWording wording) {
    if (entry.IsEmpty() || !openStore) {
        return CrossPromoClickResult::Ignored;
    }
    if (!AreIdsUsable(entry, Operation::Store, wording)) {
        return CrossPromoClickResult::Refused;
    }
    openStore();
    return CrossPromoClickResult::OpenedStore;
}

Engine::Sprite CrossPromoClickRouting::IconSprite(const GameEntry& entry) {
    if (entry.Icon) {
        return entry.Icon;
    }
    // A game without a painted icon may have one among the resources, by its name.
    if (const auto path = AFeaturedIconHandler::IconSpritePath(entry); path && Engine::Resources::HasSprite(*path)) {
        return Engine::Resources::LoadSprite(*path);
    }
    return nullptr;
}

} // namespace Plinth::Modules::CrossPromo
