/*
 * Converts pictures between TextureData, files and encoded bytes through SDL2_image. Every path
 * that encodes or decodes first asks GetImages for the library's functions and gives up with a log
 * entry when its Error is set. Writing wraps the image's own pixels in a temporary surface and
 * saves that to a file, or to a growing string through a custom SDL_RWops. Reading lets SDL2_image
 * decode into a surface, which TakePixels converts to packed RGBA and frees. ReadImageFile only
 * fetches a file's bytes; LoadImage is what checks and decodes such bytes.
 */
#include "platform/engine/sdl/SdlImage.h"

#include "platform/engine/ImageConversion.h"
#include "platform/engine/Log.h"
#include "platform/engine/SharedLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace Engine {
namespace {

// SDL2_image, opened by the first screenshot or read: a game run writes none, and linking it
// would load its TIFF, WebP and JPEG libraries into every launch.
struct Images {
    // decltype takes just the signatures from the header, so nothing here links against
    // SDL2_image. The pointers stay null until GetImages binds them and may be called only when
    // Error is empty.
    decltype(&IMG_SavePNG) Save = nullptr;
    decltype(&IMG_SavePNG_RW) SaveRw = nullptr;
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_LoadTyped_RW) LoadTypedRw = nullptr;
    std::string Error; ///< why SDL2_image cannot be used; empty when it can
};

// The function-local static runs the lambda once, on the first call, and keeps its result. A
// failure is kept too: later calls report the same Error without trying the library again.
const Images& GetImages() {
    static const Images images = [] {
        // Static so that the library object outlives the lambda, since the bound function pointers
        // are used long after it returns.
        static SharedLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
        Images i;
        // The || chain stops at the first symbol that cannot be bound, which leaves the later
        // pointers null. That is why callers test Error and not single pointers.
        if (!library.Bind(i.Save, "IMG_SavePNG") || !library.Bind(i.SaveRw, "IMG_SavePNG_RW") ||
            !library.Bind(i.Load, "IMG_Load") || !library.Bind(i.LoadTypedRw, "IMG_LoadTyped_RW")) {
            i.Error = "SDL2_image cannot be loaded: " + library.GetError();
        }
        return i;
    }();
    return images;
}

// Must hold before WrapPixels, because the surface reads Width * Height words straight from the
// vector: a 4x3 image needs exactly 12. The sign tests come first, as a negative side cast to
// size_t would turn into a huge number.
bool HasPixels(const TextureData& image) {
    return image.Width > 0 && image.Height > 0 &&
           image.Pixels.size() == static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
}

// A surface over the image's own pixels (no copy); null when SDL refuses.
SDL_Surface* WrapPixels(const TextureData& image) {
    // 0xRRGGBBAA words are SDL's packed RGBA8888.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.Pixels.data()), image.Width,
                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA8888);
}

// Takes the surface's pixels as RGBA and frees it; null (logged under `what`) when the
// conversion fails.
std::shared_ptr<TextureData> TakePixels(SDL_Surface* loaded, const std::string& what) {
    // Takes ownership of `loaded`, which must not be null; the caller may not use or free it
    // afterwards.
    auto image = std::make_shared<TextureData>();
    image->Width = loaded->w;
    image->Height = loaded->h;
    image->Pixels.resize(static_cast<std::size_t>(loaded->w) * static_cast<std::size_t>(loaded->h));
    // Source rows advance by the surface's pitch, which can include padding, while the target rows
    // are packed at four bytes a pixel. A 3 pixel wide row therefore takes 12 bytes in the result,
    // whatever the source's layout.
    const int status = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                                         SDL_PIXELFORMAT_RGBA8888, image->Pixels.data(), loaded->w * 4);
    // Freed before the status is looked at, so success and failure both release it.
    SDL_FreeSurface(loaded);
    if (status != 0) {
        WriteLog(LogType::Error, "Cannot read " + what + ": " + SDL_GetError(), "device");
        return nullptr;
    }
    return image;
}

// A seekable stream that grows a string as it is written.
struct GrowingBuffer {
    // Position may lie beyond the end of Bytes after a seek; reads then return nothing and a write
    // fills the gap.
    std::string Bytes;
    std::size_t Position = 0;
};

Sint64 SDLCALL BufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<GrowingBuffer*>(rw->hidden.unknown.data1)->Bytes.size());
}

// RW_SEEK_SET needs no branch, since its base is the initial 0. A target past the end is accepted
// without growing the string, and a negative one leaves Position as it was and returns
// SDL_SetError's -1.
Sint64 SDLCALL BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(buffer->Position);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(buffer->Bytes.size());
    }
    const Sint64 target = base + offset;
    if (target < 0) {
        return SDL_SetError("seek before the start");
    }
    buffer->Position = static_cast<std::size_t>(target);
    return target;
}

size_t SDLCALL BufferRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    // Rules out a division by zero below, and an unsigned wrap in the subtraction when Position is
    // past the end.
    if (size == 0 || buffer->Position >= buffer->Bytes.size()) {
        return 0;
    }
    // Counts whole items only: with 10 bytes left, size 4 and count 5, it copies 2 items (8 bytes)
    // and leaves the last 2 unread.
    const size_t whole = std::min(count, (buffer->Bytes.size() - buffer->Position) / size);
    std::memcpy(out, buffer->Bytes.data() + buffer->Position, whole * size);
    buffer->Position += whole * size;
    return whole;
}

size_t SDLCALL BufferWrite(SDL_RWops* rw, const void* in, size_t size, size_t count) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    const size_t length = size * count;
    // Grows only when the write passes the end, so writing over earlier bytes after a seek keeps
    // the length. With 10 bytes held and Position 20, writing 4 bytes resizes to 24, and resize
    // fills bytes 10 to 19 with zeros.
    if (buffer->Bytes.size() < buffer->Position + length) {
        buffer->Bytes.resize(buffer->Position + length);
    }
    std::memcpy(buffer->Bytes.data() + buffer->Position, in, length);
    buffer->Position += length;
    // SDL expects the number of items written, not bytes; a smaller number would be taken as a
    // failed write.
    return count;
}

// Frees only the SDL_RWops. The GrowingBuffer behind it is a local of EncodeToPng, which still
// reads it after the close.
int SDLCALL BufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// The container a picture's first bytes name; null for any other.
const char* ImageType(std::string_view bytes) {
    // The returned strings are the type names IMG_LoadTyped_RW takes. Input too short for a
    // signature, empty input included, ends at the null.
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return "PNG";
    }
    if (bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3)) {
        return "JPG";
    }
    return nullptr;
}

} // namespace

bool SavePng(const TextureData& image, const std::filesystem::path& file) {
    if (!HasPixels(image)) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": the image has no pixels", "device");
        return false;
    }
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + images.Error, "device");
        return false;
    }
    SDL_Surface* surface = WrapPixels(image);
    if (surface == nullptr) {
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + SDL_GetError(), "device");
        return false;
    }
    const int status = images.Save(surface, file.string().c_str());
    // The surface only borrows the image's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(surface);
    if (status != 0) {
        // IMG_GetError is a macro for SDL_GetError, so it works without being bound from the
        // library.
        WriteLog(LogType::Error, "Cannot save \"" + file.string() + "\": " + IMG_GetError(), "device");
        return false;
    }
    return true;
}

std::shared_ptr<TextureData> LoadPng(const std::filesystem::path& file) {
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot read \"" + file.string() + "\": " + images.Error, "device");
        return nullptr;
    }
    SDL_Surface* loaded = images.Load(file.string().c_str());
    if (loaded == nullptr) {
        WriteLog(LogType::Error, "Cannot read \"" + file.string() + "\": " + IMG_GetError(), "device");
        return nullptr;
    }
    // TakePixels frees the surface, so there is no release here.
    return TakePixels(loaded, "\"" + file.string() + "\"");
}

namespace ImageConversion {

std::optional<std::string> ReadImageFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload keeps a missing or unreachable path from throwing; a directory is
    // turned away here as well.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        WriteLog(LogType::Warning, "No picture file at \"" + file.string() + "\"", "device");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    // The size is checked before the string is allocated, so an oversized file costs no memory.
    if (error || size > MaxImageBytes) {
        WriteLog(LogType::Warning, "Cannot read \"" + file.string() + "\": unreadable or larger than " +
                                       std::to_string(MaxImageBytes) + " bytes",
                 "device");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Also fails when the file did not open, or now holds fewer bytes than file_size reported. An
    // empty file reads successfully as an empty string, which LoadImage then refuses as neither
    // PNG nor JPEG.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        WriteLog(LogType::Warning, "Cannot read \"" + file.string() + "\"", "device");
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<TextureData> LoadImage(std::string_view bytes) {
    const std::string what = "an image of " + std::to_string(bytes.size()) + " bytes";
    if (bytes.size() > MaxImageBytes) {
        WriteLog(LogType::Error, "Cannot read " + what + ": larger than " + std::to_string(MaxImageBytes), "device");
        return nullptr;
    }
    // The leading bytes decide the type, so other formats never reach SDL2_image from here, even
    // those it could decode.
    const char* type = ImageType(bytes);
    if (type == nullptr) {
        WriteLog(LogType::Error, "Cannot read " + what + ": neither PNG nor JPEG", "device");
        return nullptr;
    }
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot read " + what + ": " + images.Error, "device");
        return nullptr;
    }
    // The stream reads the caller's memory without copying it, so `bytes` must stay valid until
    // decoding ends. The size check above bounds the value cast to int.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        WriteLog(LogType::Error, "Cannot read " + what + ": " + SDL_GetError(), "device");
        return nullptr;
    }
    // The 1 makes SDL2_image close `source` itself, so no path below does.
    SDL_Surface* loaded = images.LoadTypedRw(source, 1, type);
    if (loaded == nullptr) {
        WriteLog(LogType::Error, "Cannot read " + what + ": " + IMG_GetError(), "device");
        return nullptr;
    }
    // Checked on the decoded surface, before TakePixels allocates a second buffer of the same
    // dimensions.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > MaxImageSide || loaded->h > MaxImageSide) {
        WriteLog(LogType::Error,
                 "Cannot read " + what + ": " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                     " is outside 1.." + std::to_string(MaxImageSide),
                 "device");
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    return TakePixels(loaded, what);
}

std::string EncodeToPng(const TextureData& image) {
    if (!HasPixels(image)) {
        WriteLog(LogType::Error, "Cannot encode a PNG: the image has no pixels", "device");
        return {};
    }
    const Images& images = GetImages();
    if (!images.Error.empty()) {
        WriteLog(LogType::Error, "Cannot encode a PNG: " + images.Error, "device");
        return {};
    }
    SDL_Surface* surface = WrapPixels(image);
    SDL_RWops* target = surface != nullptr ? SDL_AllocRW() : nullptr;
    // Covers both failures: without a surface no SDL_RWops is allocated. SDL_FreeSurface ignores
    // null, so one cleanup serves either case.
    if (target == nullptr) {
        WriteLog(LogType::Error, std::string("Cannot encode a PNG: ") + SDL_GetError(), "device");
        SDL_FreeSurface(surface);
        return {};
    }
    GrowingBuffer buffer;
    target->type = SDL_RWOPS_UNKNOWN;
    target->size = BufferSize;
    target->seek = BufferSeek;
    target->read = BufferRead;
    target->write = BufferWrite;
    target->close = BufferClose;
    // The callbacks find their buffer through this pointer, so `buffer` must outlive the save
    // call.
    target->hidden.unknown.data1 = &buffer;
    // The 1 hands `target` over: SDL2_image closes it through BufferClose, and only the surface is
    // left to free here.
    const int status = images.SaveRw(surface, target, 1);
    SDL_FreeSurface(surface);
    if (status != 0) {
        WriteLog(LogType::Error, std::string("Cannot encode a PNG: ") + IMG_GetError(), "device");
        return {};
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole PNG
    // would be copied.
    return std::move(buffer.Bytes);
}

} // namespace ImageConversion

} // namespace Engine
