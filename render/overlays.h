// The status line and the help panel, drawn in GL over the finished 3D
// picture in the same frame. They save and restore every bit of GL state they
// touch: the next frame's stages rely on what this frame's scene left.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ports/text_rasterizer.h"
#include "render/overlay_images.h"

namespace quorvil {

struct OverlayContent {
  std::string_view statusText;
  bool helpVisible = false;
  std::span<const std::string_view> helpLines;
};

class Overlays {
 public:
  explicit Overlays(TextRasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // The status line along the client area's bottom edge and, while visible,
  // the help panel at its place from the top-left corner, as LayOutOverlays
  // puts them; what still reaches past the client area is cut off. An empty
  // client area draws nothing. scale is the desktop's pixels per inch over
  // 96: places, sizes, margins and fonts grow by it, the help panel's only
  // as far as it fits above the status line. Text that cannot be set leaves
  // its overlay's background alone; the result is then why, the first such
  // failure among the pictures composed in this call. A picture kept from
  // an earlier call does not report its failure again.
  std::optional<std::string> Draw(const OverlayContent& content, int clientWidth, int clientHeight,
                                  double scale);

 private:
  // The pictures are composed again only when their text, width or scale
  // (the panel's own) changes; a picture whose text could not be set is kept like any other,
  // so a failing font is not tried again in every frame.
  const RgbImage& StatusImage(std::string_view text, int width, double scale,
                              std::optional<std::string>& failure);
  const RgbImage& HelpImage(std::span<const std::string_view> lines, double scale,
                            std::optional<std::string>& failure);

  TextRasterizer& rasterizer_;
  std::string statusText_;
  double statusScale_ = 0.0;
  RgbImage statusImage_;
  bool statusValid_ = false;
  std::vector<std::string> helpLines_;
  double helpScale_ = 0.0;
  RgbImage helpImage_;
  bool helpValid_ = false;
};

// Puts an RGB picture (rows top first) into the colour buffer with its top
// left corner at (left, top) of the client area, counted from the top, and
// only the part that lies inside the client area. Expects the GL state that
// Overlays::Draw sets up around it.
void DrawImageAt(const RgbImage& image, int left, int top, int clientWidth, int clientHeight);

}  // namespace quorvil
