#pragma once
// PNG files through SDL2_image, for screenshots and for the tests that compare them.
#include "platform/engine/Sprite.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// Writes `image` as a PNG. False (logged) when it cannot.
bool SavePng(const TextureData& image, const std::filesystem::path& file);
/// Reads a PNG as RGBA pixels; null (logged) when it cannot.
std::shared_ptr<TextureData> LoadPng(const std::filesystem::path& file);

} // namespace Engine
