// One frame of the 3D picture, from the viewport to the last drawing stage:
// the camera from the view fields, the two lights, then the eleven stages in
// their fixed order. The caller has made a GL context current (with the
// fixed state of SetUpFixedGlState), has run the frame's state steps
// (FrameStateSteps) on the game the frame was taken from and presents the
// picture afterwards. DrawPicture (render/repaint.h) adds the overlays.
#pragma once

#include "render/frame_to_draw.h"
#include "render/render_context.h"
#include "render/shape_drawer.h"
#include "render/texture_binder.h"

namespace quorvil {

// A client area with no width or no height draws nothing.
void DrawFrame(const FrameToDraw& frame, RenderContext& context);

// The same with the shapes drawn through `shapes` and the pictures bound
// through `textures` instead of the context's display lists and cache.
void DrawFrame(const FrameToDraw& frame, ShapeDrawer& shapes, TextureBinder& textures);

}  // namespace quorvil
