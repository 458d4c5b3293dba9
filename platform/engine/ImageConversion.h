#pragma once
// Pictures held as file bytes in memory: decoding a PNG or JPEG into pixels, and encoding
// pixels as a PNG. Carried by SDL2_image, opened on first use. Any thread.
#include "platform/engine/Sprite.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::ImageConversion {

/// Larger inputs are refused before decoding.
constexpr std::size_t MaxImageBytes = 32u * 1024u * 1024u;
/// A decoded picture wider or taller than this is refused.
constexpr int MaxImageSide = 8192;

/// The bytes of the picture file at `file`: only a regular file is opened, only for
/// reading, and only up to MaxImageBytes. Nullopt (logged) otherwise.
std::optional<std::string> ReadImageFile(const std::filesystem::path& file);
/// The RGBA pixels of PNG or JPEG file bytes; null (logged) for anything else, for bytes
/// that do not decode, and for inputs over the bounds above.
std::shared_ptr<TextureData> LoadImage(std::string_view bytes);
/// The PNG file bytes of `image`; empty (logged) when it has no pixels or cannot be encoded.
std::string EncodeToPng(const TextureData& image);

} // namespace Engine::ImageConversion
