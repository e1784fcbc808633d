// The sixteen balls with their shadows (stage 10 of the frame).
#pragma once

#include "model/game_state.h"
#include "model/table_pictures.h"

namespace quorvil {
class ShapeDrawer;
class TextureBinder;
class ViewFrustum;
}  // namespace quorvil

namespace quorvil {

// A ball whose x lies beyond this is drawn lying in the tray.
inline constexpr float kTrayTestX = 785.0f;
inline constexpr float kTrayBallZ = -142.75f;

// One ball: its picture wrapped on a lit sphere turned by its orientation,
// and, while it is on the table, a dark green shadow disc on the cloth. A
// ball that `view` shows nothing of still sets every GL state its drawing
// would, but its shapes are drawn as lying outside the view.
void DrawBall(ShapeDrawer& shapes, TextureBinder& textures, const Ball& ball, const PictureRef& picture,
              const ViewFrustum& view);

// Stage 10: the balls' glossy material, then slots 0 to 15 in order.
void DrawBalls(const GameState& state, const PictureRefs& pictures, ShapeDrawer& shapes,
               TextureBinder& textures);

}  // namespace quorvil
