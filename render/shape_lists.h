// The GLU shapes compiled once into GL display lists and called from there:
// the frame's 33,000 or so triangles no longer go through GLU's sine tables
// and the immediate-mode calls in every frame, but the triangles, normals
// and texture coordinates are exactly the ones GLU sends, so the picture is
// the same to the byte.
//
// A list is kept for each shape with its parameters and for whether it
// carries texture coordinates. What a shape leaves current (its last normal
// and texture coordinate) is read back once after its first drawing, so a
// shape left out for lying outside the view can leave the same.
#pragma once

#include <GL/gl.h>

#include <vector>

#include "render/shape_drawer.h"

struct GLUquadric;

namespace quorvil {

class ShapeLists final : public ShapeDrawer {
 public:
  // Needs no GL context; the lists are compiled at their first drawing.
  ShapeLists();
  // Deletes the lists: the GL context they were made in must be current.
  ~ShapeLists() override;
  ShapeLists(const ShapeLists&) = delete;
  ShapeLists& operator=(const ShapeLists&) = delete;

  void Draw(const Shape& shape) override;
  // Sends nothing but the normal and texture coordinate the shape leaves;
  // a shape not drawn before is drawn, as nothing is known of it yet.
  void DrawOutsideView(const Shape& shape) override;
  void SetTextureCoordinates(bool on) override;

  // How many lists have been compiled since this was created.
  int CompiledCount() const { return int(lists_.size()); }

 private:
  struct List {
    Shape shape;
    bool textured;
    GLuint name;
    GLfloat lastNormal[3];
    GLfloat lastTexCoord[4];
  };

  // The list for the shape as it is drawn now; nullptr when there was none
  // and the shape has just been compiled and drawn.
  const List* FindOrCompileAndDraw(const Shape& shape);

  GLUquadric* quadric_;
  bool textureCoordinates_ = false;
  std::vector<List> lists_;  // a handful: a linear search is fastest
};

}  // namespace quorvil
