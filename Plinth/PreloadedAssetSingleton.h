#pragma once
// The base of configuration assets of which the first loaded one is the instance. An
// asset registers itself when it is constructed (loaded); later ones are ignored. When
// the instance is destroyed (unloaded) the slot empties, so no one reads a dead asset.
// Main thread only.
namespace Plinth {

template <class T>
class PreloadedAssetSingleton {
public:
    PreloadedAssetSingleton(const PreloadedAssetSingleton&) = delete;
    PreloadedAssetSingleton& operator=(const PreloadedAssetSingleton&) = delete;

    /// The first loaded asset still alive, or null. The owner of the asset keeps it alive.
    static T* Instance() { return _instance != nullptr ? static_cast<T*>(_instance) : nullptr; }

protected:
    PreloadedAssetSingleton() {
        if (_instance == nullptr) {
            _instance = this;
        }
    }
    ~PreloadedAssetSingleton() {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    // Kept as the base pointer: the derived part is not yet built when the base registers.
    static inline PreloadedAssetSingleton* _instance = nullptr;
};

} // namespace Plinth
