#include "render/ball.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

#include "render/material.h"
#include "render/shape_drawer.h"
#include "render/texture_binder.h"
#include "render/view_frustum.h"

namespace quorvil {

namespace {
constexpr float kShadowRadius = 31.35f;  // 1.1 ball radii
constexpr float kShadowOffset = 5.0f;    // towards +x and +y
constexpr float kShadowZ = -24.5f;       // 4 units above the cloth

const Shape kBallSphere = SphereShape(table::kBallRadius, 32, 32);
const Shape kShadowDisc = DiskShape(0.0, kShadowRadius, 32, 1);

// How far from the ball's centre anything drawn for it can reach: the
// sphere as its orientation stretches it (the orientation gathers rounding
// and is never straightened) and, on the table, the far edge of the shadow.
// An orientation that is not a plain turn gives no bound.
double Reach(const Ball& ball, bool withShadow) {
  const double* m = ball.orientation;
  if (m[3] != 0.0 || m[7] != 0.0 || m[11] != 0.0 || m[15] != 1.0) {
    return std::numeric_limits<double>::infinity();
  }
  // The Frobenius norm bounds how far the 3x3 part stretches any vector.
  double squares = 0.0;
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) squares += m[4 * column + row] * m[4 * column + row];
  }
  const double sphere = table::kBallRadius * std::sqrt(squares) + std::hypot(m[12], m[13], m[14]);
  if (!withShadow) return sphere;
  const double shadow =
      std::hypot(double(kShadowOffset), double(kShadowOffset), double(kShadowZ)) + kShadowRadius;
  return std::fmax(sphere, shadow);
}

}  // namespace

void DrawBall(ShapeDrawer& shapes, TextureBinder& textures, const Ball& ball, const PictureRef& picture,
              const ViewFrustum& view) {
  const bool inTray = ball.pos.x > kTrayTestX;
  const float z = inTray ? kTrayBallZ : 0.0f;
  const bool shown = view.MayShow(ball.pos.x, ball.pos.y, z, Reach(ball, !inTray));
  auto draw = [&](const Shape& shape) {
    shown ? shapes.Draw(shape) : shapes.DrawOutsideView(shape);
  };

  glEnable(GL_LIGHTING);
  textures.Bind(picture);
  textures.SetFilterAndWrap(picture.image->repeatWrap ? GL_REPEAT : GL_CLAMP);
  SetTextureEnvironment(picture.image->modulate ? GL_MODULATE : GL_DECAL);
  glEnable(GL_TEXTURE_2D);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, ball.colour);

  glPushMatrix();
  glTranslatef(ball.pos.x, ball.pos.y, z);
  // The quarter turn about z makes a ball rolling along its direction of
  // motion turn with its top moving forwards.
  glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
  glMultMatrixd(ball.orientation);
  shapes.SetTextureCoordinates(true);
  draw(kBallSphere);
  glPopMatrix();

  glDisable(GL_TEXTURE_2D);

  if (!inTray) {
    // The shadow is unlit: a plain dark green disc just above the cloth.
    glDisable(GL_LIGHTING);
    glColor3f(0.0f, 0.2f, 0.0f);
    glPushMatrix();
    glTranslatef(ball.pos.x + kShadowOffset, ball.pos.y + kShadowOffset, kShadowZ);
    draw(kShadowDisc);
    glPopMatrix();
    glEnable(GL_LIGHTING);
  }
}

void DrawBalls(const GameState& state, const PictureRefs& pictures, ShapeDrawer& shapes,
               TextureBinder& textures) {
  // The balls and the tray box are the only glossy objects.
  SetSpecular(GL_FRONT_AND_BACK, 1.0f, 1.0f, 1.0f, 1.0f);
  glShadeModel(GL_SMOOTH);
  // The camera as the frame set it up, with the table transform current.
  double projection[16];
  double modelview[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  const ViewFrustum view(projection, modelview);
  for (int slot = 0; slot < kBallCount; ++slot) {
    DrawBall(shapes, textures, state.balls[slot], pictures[slot], view);
  }
}

}  // namespace quorvil
