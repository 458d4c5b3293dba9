#pragma once
// Small records that the app configuration carries for other modules: notification icons
// and messages (local notifications) and the alternate iOS app icons. Texts that are shown
// to the player are localization keys, looked up when they are used.
#include "Plinth/GuidProperty.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <string>

namespace Plinth {
// The editor reference is written by its identifier alone.
PLINTH_JSON_FIELDS_OF(GuidProperty, Guid)
} // namespace Plinth

namespace Plinth::AppDeclinations {

/// One notification icon the app ships: its id as the notifications platform knows it.
struct NotificationTextures {
    std::string Id;
    GuidPropertyTexture Texture; ///< the picture; build tools only
    PLINTH_JSON_FIELDS(Id, Texture)
};

/// One configured notification message.
struct LocalizedNotificationDefinition {
    std::string Message;     ///< localization key of the text
    std::string IconId;      ///< small icon id; empty: the default icon
    std::string LargeIconId; ///< large icon id; empty: the default icon
    PLINTH_JSON_FIELDS(Message, IconId, LargeIconId)
};

/// An alternate home-screen icon declared to iOS.
struct AlternateIosAppIcon {
    static constexpr int Dimension = 1024; ///< the required width and height in pixels

    std::string Name;          ///< the icon's name as declared to iOS
    GuidPropertyTexture Image; ///< the icon's picture; build tools only
    PLINTH_JSON_FIELDS(Name, Image)

    /// Named, with a picture of Dimension x Dimension; else false with the reason in `error`.
    bool IsValid(std::string& error) const;
    /// The same rule for a name and a picture (null: missing).
    static bool IsValid(const std::string& name, const Engine::TextureData* image, std::string& error);
};

/// The publisher's game list asset; it has no fields.
struct GameProviders {};

} // namespace Plinth::AppDeclinations
