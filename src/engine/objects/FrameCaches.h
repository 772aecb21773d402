// The switch of the engine's frame caches: the UI cameras' kept draw order and draw lists, the
// measured sizes of texts, one-line texts laid out whole, the fit check passing over numbers
// that change in place and the kept pictures' one-piece middles. They change how fast a
// frame is made, never what it shows or does. On unless $TESSAR_FRAME_CACHES is "off" at start;
// off, every frame is made the long way (for comparing pictures made both ways).
#pragma once

namespace engine {

bool FrameCachesOn();
void SetFrameCaches(bool on);  // tests: both ways in one process

}  // namespace engine
