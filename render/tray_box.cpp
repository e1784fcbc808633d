#include "render/tray_box.h"

#include <GL/gl.h>

#include "render/material.h"
#include "render/table_model.h"

namespace quorvil {

namespace {

struct TrayQuad {
  float nx, ny, nz;
  float corners[4][3];
};

// The box's corners: across the table from the frame's outer side to the
// outer wall, along it from the end towards the players to the far end, and
// from the floor up to the rim; the pocketed balls roll along its middle.
constexpr float kNear = wood_frame::kOuterX;
constexpr float kOuter = 970.5f;
constexpr float kStart = -580.0f;
constexpr float kEnd = 752.5f;
constexpr float kFloor = -185.5f;
constexpr float kRim = -100.0f;

// Open at the top and towards the table. Both end walls share the normal
// (0, -1, 0) and the winding; two-sided lighting lights them alike.
constexpr TrayQuad kTrayQuads[4] = {
    {0, 0, 1, {{kOuter, kStart, kFloor}, {kOuter, kEnd, kFloor}, {kNear, kEnd, kFloor}, {kNear, kStart, kFloor}}},
    {1, 0, 0, {{kOuter, kEnd, kFloor}, {kOuter, kEnd, kRim}, {kOuter, kStart, kRim}, {kOuter, kStart, kFloor}}},
    {0, -1, 0, {{kNear, kStart, kFloor}, {kOuter, kStart, kFloor}, {kOuter, kStart, kRim}, {kNear, kStart, kRim}}},
    {0, -1, 0, {{kNear, kEnd, kFloor}, {kOuter, kEnd, kFloor}, {kOuter, kEnd, kRim}, {kNear, kEnd, kRim}}},
};

}  // namespace

void DrawTrayBox() {
  // Texturing is switched on but no texture coordinates are sent: the box
  // takes the one texel the last ball's disc or sphere left selected, a white
  // edge texel of that ball's picture, so it shows plain brown. The glossy
  // specular colour stays from the balls.
  glEnable(GL_TEXTURE_2D);
  glShadeModel(GL_FLAT);
  SetDiffuse(GL_FRONT_AND_BACK, 0.6f, 0.4f, 0.2f);
  glBegin(GL_QUADS);
  for (const TrayQuad& quad : kTrayQuads) {
    glNormal3f(quad.nx, quad.ny, quad.nz);
    for (const auto& corner : quad.corners) glVertex3fv(corner);
  }
  glEnd();
}

}  // namespace quorvil
