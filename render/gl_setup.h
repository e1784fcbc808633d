// The fixed GL state every frame relies on: the lights' colours, the light
// model, the material values no frame changes, and the global switches. Runs
// once, right after the context has been made current.
#pragma once

namespace quorvil {

void SetUpFixedGlState();

// The largest picture the current context's driver can draw into: its
// largest viewport and, since software drivers keep the window's buffers as
// textures, its largest texture. A window beyond it gets no frame, as the
// driver would fail or crash on its buffers.
struct DrawLimit {
  int width = 0;
  int height = 0;
};
DrawLimit CurrentDrawLimit();

}  // namespace quorvil
