#pragma once
// The picture of one piece of a cut sprite: the source pixels the piece's outline covers,
// copied onto a texture of their own and transparent elsewhere, placed so that the piece's
// origin is the sprite's pivot. Drawn as an ordinary sprite, it shows exactly where the same
// pixels showed on the whole picture.
#include <memory>

#include "platform/physics/geom/SlicePiece.h"
#include "platform/render/Sprite.h"

namespace pr {

// `piece.uvMap` maps the piece's frame into `source`'s texture (either axis may be mirrored).
// Pixels the outline only touches are kept, so neighbouring pieces overlap by a pixel rather
// than leave a gap. nullptr when the piece lies outside the sprite's rect.
std::shared_ptr<Sprite> MakePieceSprite(const Sprite& source, const geom::SlicePiece& piece);

}  // namespace pr
