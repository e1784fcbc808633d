// How the drawing draws its GLU shapes: the balls, the shadow and hole discs,
// the spots and the cue's cylinder and spheres. The game draws them from
// display lists (ShapeLists); the tests hold that against a reference that
// draws every shape with GLU in immediate mode, each time.
#pragma once

namespace quorvil {

// A GLU shape with its parameters, as gluSphere, gluCylinder and gluDisk
// take them. Two shapes with equal fields give the same triangles.
struct Shape {
  enum class Kind { Sphere, Cylinder, Disk };
  Kind kind;
  // Sphere: radius. Cylinder: base radius, top radius, height. Disk: inner
  // and outer radius.
  double size[3];
  int slices;
  // Stacks of a sphere or cylinder, loops of a disk.
  int rings;

  friend bool operator==(const Shape&, const Shape&) = default;
};

inline Shape SphereShape(double radius, int slices, int stacks) {
  return {Shape::Kind::Sphere, {radius, 0.0, 0.0}, slices, stacks};
}
inline Shape CylinderShape(double baseRadius, double topRadius, double height, int slices, int stacks) {
  return {Shape::Kind::Cylinder, {baseRadius, topRadius, height}, slices, stacks};
}
inline Shape DiskShape(double innerRadius, double outerRadius, int slices, int loops) {
  return {Shape::Kind::Disk, {innerRadius, outerRadius, 0.0}, slices, loops};
}

class ShapeDrawer {
 public:
  virtual ~ShapeDrawer() = default;

  // Draws the shape at the current modelview matrix in the current material.
  virtual void Draw(const Shape& shape) = 0;

  // For a shape that lies wholly outside the view: GL must be left as if it
  // had been drawn (its last normal and texture coordinate current, which
  // the tray box, drawn without its own, takes), but whether its triangles
  // are sent is the drawer's choice.
  virtual void DrawOutsideView(const Shape& shape) = 0;

  // Whether the shapes drawn from now on carry texture coordinates (the
  // balls switch them on; nothing switches them off again).
  virtual void SetTextureCoordinates(bool on) = 0;
};

}  // namespace quorvil
