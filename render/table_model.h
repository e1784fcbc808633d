// The pool table itself, drawn as stages 3 to 9 of the frame: the six pocket
// holes, the cushion mesh, the cloth, the wooden frame with its rim, the
// frame's bottom, the black inner floor and the two spots. Each stage expects
// the modelview matrix with the table transform current and leaves it so.
#pragma once

#include "model/game_state.h"
#include "model/table_pictures.h"

namespace quorvil {
class ShapeDrawer;
class TextureBinder;
}  // namespace quorvil

namespace quorvil {

// The wooden frame around the table: its outer sides, the inner edge of its
// top rim where the cushions begin, and the depth of its sides below the
// rim. The tray stands against the outer side at x = kOuterX.
namespace wood_frame {
inline constexpr float kOuterX = 885.0f;
inline constexpr float kOuterY = 1470.0f;
inline constexpr float kRimInnerX = 685.0f;
inline constexpr float kRimInnerY = 1270.0f;
inline constexpr float kBottomZ = -400.0f;
}  // namespace wood_frame

// A disc of radius r centred at (x, y, z), lying flat and facing +z, in the
// current material.
void DrawHole(ShapeDrawer& shapes, float x, float y, float z, float r);

void DrawPocketHoles(ShapeDrawer& shapes);
void DrawCushionMesh(TextureBinder& textures, const PictureRef& cloth);
void DrawCloth();
void DrawWoodenFrame(TextureBinder& textures, const PictureRef& wood);
void DrawFrameBottom();
void DrawInnerFloor();
void DrawSpots(ShapeDrawer& shapes);

// Stages 3 to 9 in their order.
void DrawTable(const PictureRefs& pictures, ShapeDrawer& shapes, TextureBinder& textures);

}  // namespace quorvil
