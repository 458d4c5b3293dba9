#pragma once
// The JSON names of the block shapes and the field list of a saved cell, for records that
// carry them (the saved game, tutorial boards). Shapes are written by name ("CC").
#include "Plinth/Serialization/JsonRecord.h"
#include "game/rules/BoardCellInfo.h"
#include "game/rules/Shape.h"

namespace BlockPuzzle {

PLINTH_JSON_ENUM(Shape, Invalid, A, B, BB, C, CC, CCC, CCCC, C5, D, DD, DDD, DDDD, D5, D6, D7, D8, D9,
                 D10, E, EE, EEE, EEEE, E5, F, G, V, X, XX, Y, Z, ZZ)

PLINTH_JSON_FIELDS_OF(BoardCellInfo, IsFree, SquareSpriteName)

} // namespace BlockPuzzle
