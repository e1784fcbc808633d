#include "render/shape_lists.h"

#include <GL/glu.h>

#include <new>

namespace quorvil {

namespace {

void SendWithGlu(GLUquadric* quadric, const Shape& shape) {
  switch (shape.kind) {
    case Shape::Kind::Sphere:
      gluSphere(quadric, shape.size[0], shape.slices, shape.rings);
      break;
    case Shape::Kind::Cylinder:
      gluCylinder(quadric, shape.size[0], shape.size[1], shape.size[2], shape.slices, shape.rings);
      break;
    case Shape::Kind::Disk:
      gluDisk(quadric, shape.size[0], shape.size[1], shape.slices, shape.rings);
      break;
  }
}

}  // namespace

ShapeLists::ShapeLists() : quadric_(gluNewQuadric()) {
  // gluNewQuadric fails only when memory runs out.
  if (quadric_ == nullptr) throw std::bad_alloc();
}

ShapeLists::~ShapeLists() {
  for (const List& list : lists_) glDeleteLists(list.name, 1);
  gluDeleteQuadric(quadric_);
}

const ShapeLists::List* ShapeLists::FindOrCompileAndDraw(const Shape& shape) {
  for (const List& list : lists_) {
    if (list.textured == textureCoordinates_ && list.shape == shape) return &list;
  }
  List list{shape, textureCoordinates_, glGenLists(1), {}, {}};
  if (list.name == 0) {
    // GL has no list to spare (out of memory): the shape is drawn the plain
    // way rather than not at all, and a list is tried for again next time.
    SendWithGlu(quadric_, shape);
    return nullptr;
  }
  glNewList(list.name, GL_COMPILE);
  SendWithGlu(quadric_, shape);
  glEndList();
  glCallList(list.name);
  // GLU sends a normal with every vertex, and a texture coordinate while
  // they are switched on; what it sent last stays current after the list.
  glGetFloatv(GL_CURRENT_NORMAL, list.lastNormal);
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, list.lastTexCoord);
  lists_.push_back(list);
  return nullptr;
}

void ShapeLists::Draw(const Shape& shape) {
  if (const List* list = FindOrCompileAndDraw(shape)) glCallList(list->name);
}

void ShapeLists::DrawOutsideView(const Shape& shape) {
  const List* list = FindOrCompileAndDraw(shape);
  if (list == nullptr) return;
  glNormal3fv(list->lastNormal);
  if (list->textured) glTexCoord4fv(list->lastTexCoord);
}

void ShapeLists::SetTextureCoordinates(bool on) {
  textureCoordinates_ = on;
  gluQuadricTexture(quadric_, on ? GL_TRUE : GL_FALSE);
}

}  // namespace quorvil
