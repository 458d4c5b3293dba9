#pragma once
// A text in the skin's header colour.
#include "game/presentation/Skins/SkinListener.h"
#include "game/presentation/Skins/SkinTarget.h"

namespace BlockPuzzle {

class TextColorChangeController : public SkinListener {
public:
    SkinText textField;

protected:
    void Start() override;
    void OnSkinChanged(const SkinPack& pack) override { textField.SetColor(pack.headerTextColor); }
};

} // namespace BlockPuzzle
