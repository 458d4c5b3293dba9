/*
 * Works out where each child belongs and moves it there step by step. Update drops items whose
 * renderer is gone, GetPositions passes their weights and a SpriteWorldContainer to
 * SpriteLayoutUtility and adds the offsets, and SetSpritePosition takes one frame's step. The
 * subclass supplies the world extents and ConvertToSpritePosition, so the code here thinks in axis
 * and normal coordinates. Nothing is cached: changed fields take effect at the next Update.
 */
#include "Plinth/Utilities/SpriteLayout/SpriteAxisLayout.h"

#include "Plinth/Utilities/SpriteLayout/SpriteLayoutElement.h"
#include "Plinth/Utilities/SpriteLayout/SpriteLayoutUtility.h"
#include "Plinth/Utilities/SpriteLayout/SpriteWorldContainer.h"
#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"

#include <cstddef>

namespace Plinth::Utilities {

namespace {

using Item = SpriteLayout::Item;

// A child destroyed this frame stays listed until the end-of-frame flush rebuilds the
// items; it takes no place meanwhile.
std::vector<Item> LiveItems(const std::vector<Item>& items) {
    // The order is kept, so an index into the positions also fits this list.
    std::vector<Item> live;
    live.reserve(items.size());
    for (const Item& item : items) {
        if (item.Sprite.IsValid()) {
            live.push_back(item);
        }
    }
    return live;
}

} // namespace

float SpriteAxisLayout::NormalAnchorPos() const {
    return SpriteTransformHelper::Lerp(WorldNormalMin(), WorldNormalMax(), NormalAnchor);
}

// The alignment names the side of the reference point the extent lies on. With Size 5, Left spans
// -5 to 0, Centre -2.5 to 2.5 and Right 0 to 5.
float SpriteAxisLayout::SizeMin() const {
    switch (SizeAlignment) {
    case Alignment::Left:
        return -Size;
    case Alignment::Centre:
        return -Size / 2.0f;
    case Alignment::Right:
        return 0.0f;
    }
    // Reached only by a value outside the enum, which is treated as Centre.
    return -Size / 2.0f;
}

float SpriteAxisLayout::SizeMax() const {
    switch (SizeAlignment) {
    case Alignment::Left:
        return 0.0f;
    case Alignment::Centre:
        return Size / 2.0f;
    case Alignment::Right:
        return Size;
    }
    return Size / 2.0f;
}

// In anchored mode Size, SizeAlignment and NormalAnchor play no part. A normal extent of -8 to 8
// with AnchorSizeMin 0.25 starts at -4, and NormalOffset is added in both modes.
float SpriteAxisLayout::NormalStartPos() const {
    if (IsAnchoredSize) {
        return SpriteTransformHelper::Lerp(WorldNormalMin(), WorldNormalMax(), AnchorSizeMin) + NormalOffset;
    }
    return NormalAnchorPos() + SizeMin() + NormalOffset;
}

float SpriteAxisLayout::NormalEndPos() const {
    if (IsAnchoredSize) {
        return SpriteTransformHelper::Lerp(WorldNormalMin(), WorldNormalMax(), AnchorSizeMax) + NormalOffset;
    }
    return NormalAnchorPos() + SizeMax() + NormalOffset;
}

SpriteWorldContainer SpriteAxisLayout::GetSpriteWorldContainer(const Engine::Sprite& prototype) const {
    SpriteWorldContainer container;
    container.Anchor = Anchor;
    container.ContentPivot = Pivot;
    container.WorldMin = WorldMin();
    container.WorldMax = WorldMax();
    container.ElementSize = GetSpriteSize(prototype);
    container.ElementNormalSize = GetSpriteNormalSize(prototype);
    container.NormalStartPos = NormalStartPos();
    container.NormalEndPos = NormalEndPos();
    container.ContentNormalAlignment = ContentAlignment;
    container.UseMaximumFreeSpace = UseMaximumFreeSpace;
    // The callback holds this layout's pointer, so the container must not outlive the layout.
    // Offset is not handed over; GetPositions adds it afterwards.
    container.ConvertToWorldPosition = [this](float position, float normalPosition) {
        return ConvertToSpritePosition(position, normalPosition);
    };
    return container;
}

std::vector<Engine::Vector2> SpriteAxisLayout::GetPositions() const { return GetPositions(items); }

std::vector<Engine::Vector2> SpriteAxisLayout::GetPositions(const std::vector<Engine::GameObject*>& objects) const {
    return GetPositions(CreateItems(objects));
}

std::vector<Engine::Vector2> SpriteAxisLayout::GetPositions(const std::vector<Item>& items) const {
    const std::vector<Item> live = LiveItems(items);
    if (live.empty()) {
        return {};
    }
    // The emptiness check above is what makes front() valid here. When the first child goes, the
    // next live one sets the element size.
    const Engine::Sprite& prototype = SpriteTransformHelper::GetSprite(*live.front().Sprite.Get());
    std::vector<Engine::Vector2> positions =
        SpriteLayoutUtility::GetPositions(GetWeights(live), GetSpriteWorldContainer(prototype));
    // Converts the axis shift into a world vector. This relies on the subclass mapping having no
    // constant part, since a constant would be added a second time here.
    const Engine::Vector2 shift = ConvertToSpritePosition(Offset, 0.0f);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i] = positions[i] + shift;
        const SpriteLayoutElement* element = live[i].Element.Get();
        if (ApplyElementOffset && element != nullptr) {
            positions[i] = positions[i] + element->Offset;
        }
    }
    return positions;
}

void SpriteAxisLayout::SetSpritePosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position) const {
    const Engine::Vector2 current = SpriteTransformHelper::GetPosition(renderer);
    const Engine::Vector2 toTarget = position - current;
    const float distance = toTarget.Magnitude();
    // With a frame time of 0.5 and LerpSpeed 2 the reach is 1, so a child 10 units away covers a
    // tenth of the way. A child within reach lands exactly on its place and cannot overshoot.
    const float reach = Engine::Time::GetDeltaTime() * LerpSpeed;
    // The zero test guards the division even when a negative LerpSpeed makes the reach negative.
    const Engine::Vector2 next = distance <= reach || distance == 0.0f ? position
                                                                       : current + toTarget * (reach / distance);
    SpriteTransformHelper::ApplyPosition(renderer, next);
}

void SpriteAxisLayout::Update() {
    // Filtered here as well as in GetPositions, so that live[i] and positions[i] are the same
    // child.
    const std::vector<Item> live = LiveItems(items);
    const std::vector<Engine::Vector2> positions = GetPositions(live);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SetSpritePosition(*live[i].Sprite.Get(), positions[i]);
    }
}

void SpriteAxisLayout::GetLayoutEdge(Engine::Vector2& min, Engine::Vector2& max) const {
    // This is the bare layout line: Pivot and Offset are left out, unlike in
    // GetLayoutEdgeWithContentPivot.
    const float axis = SpriteTransformHelper::Lerp(WorldMin(), WorldMax(), Anchor);
    min = ConvertToSpritePosition(axis, NormalStartPos());
    max = ConvertToSpritePosition(axis, NormalEndPos());
}

Engine::Vector2 SpriteAxisLayout::GetCentrePoint() const {
    Engine::Vector2 min;
    Engine::Vector2 max;
    GetLayoutEdge(min, max);
    return (min + max) / 2.0f;
}

float SpriteAxisLayout::GetLayoutSize() const {
    Engine::Vector2 min;
    Engine::Vector2 max;
    GetLayoutEdge(min, max);
    // A length is never negative, even if AnchorSizeMin exceeds AnchorSizeMax.
    return (max - min).Magnitude();
}

bool SpriteAxisLayout::GetLayoutEdgeWithContentPivot(Engine::Vector2& min, Engine::Vector2& max) const {
    const std::vector<Item> live = LiveItems(items);
    if (live.empty()) {
        // Both ends are filled in this case too, which is why GetCentrePointOfContentPivot can
        // ignore the result.
        GetLayoutEdge(min, max);
        return false;
    }
    const float size = GetSpriteSize(SpriteTransformHelper::GetSprite(*live.front().Sprite.Get()));
    const float axis = SpriteTransformHelper::WorldPos(Anchor, Pivot, WorldMin(), WorldMax(), size) + Offset;
    min = ConvertToSpritePosition(axis, NormalStartPos());
    max = ConvertToSpritePosition(axis, NormalEndPos());
    return true;
}

Engine::Vector2 SpriteAxisLayout::GetCentrePointOfContentPivot() const {
    Engine::Vector2 min;
    Engine::Vector2 max;
    GetLayoutEdgeWithContentPivot(min, max);
    return (min + max) / 2.0f;
}

} // namespace Plinth::Utilities
