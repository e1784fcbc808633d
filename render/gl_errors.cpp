#include "render/gl_errors.h"

#include <GL/gl.h>

#include <cstdio>

namespace quorvil {

namespace {

const char* GlErrorName(GLenum error) {
  switch (error) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown";
  }
}

// GL keeps one flag per kind of error; a lost context may report one again
// and again, so the reading stops after a few.
constexpr int kMaxErrorsRead = 8;

}  // namespace

std::vector<std::string> TakeGlErrors() {
  std::vector<std::string> messages;
  for (int read = 0; read < kMaxErrorsRead; ++read) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) break;
    char message[64];
    std::snprintf(message, sizeof message, "OpenGL error %s (0x%04X)", GlErrorName(error), unsigned(error));
    messages.emplace_back(message);
  }
  return messages;
}

}  // namespace quorvil
