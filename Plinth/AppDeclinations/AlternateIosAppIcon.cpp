/*
 * Decides whether an alternate icon can be used. The member overload resolves its picture and
 * hands it to the static one, which checks name, presence and size in that order and reports the
 * first failure.
 */
#include "Plinth/AppDeclinations/AppDeclinationRecords.h"

#include "platform/engine/Sprite.h"

namespace Plinth::AppDeclinations {

bool AlternateIosAppIcon::IsValid(std::string& error) const {
    const auto texture = Image.GetTexture();
    return IsValid(Name, texture.get(), error);
}

bool AlternateIosAppIcon::IsValid(const std::string& name, const Engine::TextureData* image, std::string& error) {
    // Cleared first, so a success never leaves an older reason behind.
    error.clear();
    if (name.empty()) {
        error = "Name is null or empty";
        return false;
    }
    if (image == nullptr) {
        error = "Image is null";
        return false;
    }
    if (image->Height == Dimension && image->Width == Dimension) {
        return true;
    }
    // Height comes first: a picture 1024 wide and 512 high reads "512x1024".
    error = "Wrong image size, current: " + std::to_string(image->Height) + "x" + std::to_string(image->Width) +
            ",expected: " + std::to_string(Dimension) + "x" + std::to_string(Dimension);
    return false;
}

} // namespace Plinth::AppDeclinations
