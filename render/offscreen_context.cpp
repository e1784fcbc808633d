/*
 * Wraps one Mesa offscreen context together with the colour buffer it draws into. The constructor
 * checks the size, sizes the buffer, creates the context, makes it current and sets up the fixed
 * GL state. It undoes each earlier step when a later one fails. MakeCurrent and Release move the
 * context between threads. ReadPixels turns Mesa's bottom-first rows into top-first bytes.
 */
#include "render/offscreen_context.h"

#include <GL/osmesa.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "render/gl_setup.h"

namespace quorvil {

namespace {

// The check runs before buffer_ is sized, so the buffer is never more than 8192 x 8192 x 4 bytes,
// which is 256 MiB.
int CheckedSide(int side) {
  if (side < 1 || side > kMaxSnapshotSide) {
    throw std::invalid_argument("picture side " + std::to_string(side) + " is not between 1 and " +
                                std::to_string(kMaxSnapshotSide));
  }
  return side;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : width_(CheckedSide(width)),
      height_(CheckedSide(height)),
      buffer_(size_t(width_) * size_t(height_) * 4),
      context_(OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr)) {
  auto* context = static_cast<OSMesaContext>(context_);
  if (context == nullptr) throw std::runtime_error("Mesa cannot create an offscreen GL context");
  // A throwing constructor never reaches the destructor, so each failure path destroys the context
  // itself.
  if (!MakeCurrent()) {
    OSMesaDestroyContext(context);
    throw std::runtime_error("Mesa cannot draw into a " + std::to_string(width_) + " x " +
                             std::to_string(height_) + " picture");
  }
  // The GL calls reach Mesa only when the program links libOSMesa ahead of
  // any other GL library; otherwise they would draw nothing, silently.
  if (glGetString(GL_RENDERER) == nullptr) {
    // Released before being destroyed, so the thread is not left with a destroyed context current.
    Release();
    OSMesaDestroyContext(context);
    throw std::runtime_error("GL calls do not reach Mesa's offscreen renderer");
  }
  SetUpFixedGlState();
}

bool OffscreenContext::MakeCurrent() {
  // Mesa draws straight into buffer_, which is never resized, so its data pointer stays the one
  // handed over here.
  return OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), buffer_.data(), GL_UNSIGNED_BYTE, width_, height_);
}

// Static: it clears whatever context is current on the calling thread.
void OffscreenContext::Release() { OSMesaMakeCurrent(nullptr, nullptr, GL_UNSIGNED_BYTE, 0, 0); }

OffscreenContext::~OffscreenContext() {
  Release();
  OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

std::vector<uint8_t> OffscreenContext::ReadPixels() const {
  if (OSMesaGetCurrentContext() == context_) glFinish();
  std::vector<uint8_t> topFirst(buffer_.size());
  const size_t rowBytes = size_t(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    // Result row y comes from buffer row height - 1 - y; with a height of 480, row 0 is read from
    // row 479.
    const auto source = buffer_.begin() + std::ptrdiff_t(size_t(height_ - 1 - y) * rowBytes);
    std::copy(source, source + std::ptrdiff_t(rowBytes), topFirst.begin() + std::ptrdiff_t(size_t(y) * rowBytes));
  }
  return topFirst;
}

}  // namespace quorvil
