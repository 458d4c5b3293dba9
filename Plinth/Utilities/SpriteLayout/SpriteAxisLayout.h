#pragma once
// A sprite layout along one axis of the visible world: the children sit on a line across
// the world's axis extent (at Anchor) and follow one another along the normal extent,
// spaced by their weights in element lengths, aligned within the layout's length, squeezed
// when it is too short. The first child's sprite gives the element size. Every frame each
// child moves toward its place at LerpSpeed world units per second, keeping its z.
// Main thread only.
#include "Plinth/Utilities/SpriteLayout/SpriteLayout.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <vector>

namespace Plinth::Utilities {

struct SpriteWorldContainer;

class SpriteAxisLayout : public SpriteLayout {
public:
    enum class Alignment : std::uint8_t { Left = 0, Centre = 1, Right = 2 };

    /// Length of the layout along its normal axis, in world units, when not anchored.
    float Size = 5.0f;
    /// The normal extent comes from AnchorSizeMin and AnchorSizeMax instead of Size.
    bool IsAnchoredSize = false;
    /// Fractions of the world's normal extent.
    float AnchorSizeMin = 0.0f;
    float AnchorSizeMax = 1.0f;
    /// Where the layout line lies across the world's axis extent (0 to 1).
    float Anchor = 0.5f;
    /// Where the layout's reference point lies along the normal extent (0 to 1).
    float NormalAnchor = 0.5f;
    /// How Size extends from the reference point.
    Alignment SizeAlignment = Alignment::Centre;
    /// Which point of a child sits on the layout line (0 to 1 of its size across it).
    float Pivot = 0.5f;
    /// Shift of every child along the axis, in world units.
    float Offset = 0.0f;
    /// Shift of the normal extent, in world units.
    float NormalOffset = 0.0f;
    /// Where the children sit within the normal extent.
    Alignment ContentAlignment = Alignment::Centre;
    /// Add each child's SpriteLayoutElement::Offset.
    bool ApplyElementOffset = true;
    /// Grow weights below 1 into free space.
    bool UseMaximumFreeSpace = false;
    /// World units per second at which the children move to their places.
    float LerpSpeed = 1.0f;

    /// The world's extent across the layout line (Anchor runs from min to max) and along it.
    virtual float WorldMin() const = 0;
    virtual float WorldMax() const = 0;
    virtual float WorldNormalMin() const = 0;
    virtual float WorldNormalMax() const = 0;
    /// A child's size across the layout line, and its length along it, in world units.
    virtual float GetSpriteSize(const Engine::Sprite& sprite) const = 0;
    virtual float GetSpriteNormalSize(const Engine::Sprite& sprite) const = 0;
    /// Axis and normal coordinates to a world point.
    virtual Engine::Vector2 ConvertToSpritePosition(float position, float normalPosition) const = 0;

    /// lerp(WorldNormalMin, WorldNormalMax, NormalAnchor).
    float NormalAnchorPos() const;
    /// The extent of Size around the reference point, by SizeAlignment.
    float SizeMin() const;
    float SizeMax() const;
    /// The ends of the normal extent the children are placed in.
    float NormalStartPos() const;
    float NormalEndPos() const;

    /// The inputs of the position computation, with `prototype` giving the element size.
    SpriteWorldContainer GetSpriteWorldContainer(const Engine::Sprite& prototype) const;

    /// The places of the items, of the items made from `objects` (which switches off their
    /// SpriteTransforms), or of `items`: one per item whose renderer still exists, in order;
    /// none without items. Throws UnassignedReferenceException when the first child shows
    /// no sprite.
    std::vector<Engine::Vector2> GetPositions() const;
    std::vector<Engine::Vector2> GetPositions(const std::vector<Engine::GameObject*>& objects) const;
    std::vector<Engine::Vector2> GetPositions(const std::vector<Item>& items) const;

    /// Moves the renderer's object from its (x, y) toward `position` by at most this frame's
    /// (scaled) time times LerpSpeed; its z stays.
    void SetSpritePosition(Engine::SpriteRenderer& renderer, Engine::Vector2 position) const;

    /// The ends of the layout's normal extent on the layout line.
    void GetLayoutEdge(Engine::Vector2& min, Engine::Vector2& max) const;
    Engine::Vector2 GetCentrePoint() const;
    /// The distance between the two ends.
    float GetLayoutSize() const;
    /// The same ends on the line the children's pivots sit on (Pivot and Offset applied to
    /// the first child's size); without items the layout edge, and false.
    bool GetLayoutEdgeWithContentPivot(Engine::Vector2& min, Engine::Vector2& max) const;
    Engine::Vector2 GetCentrePointOfContentPivot() const;

protected:
    /// Throws UnassignedReferenceException when the first child shows no sprite (logged by
    /// the frame loop, like any failing update).
    void Update() override;
};

} // namespace Plinth::Utilities
