// The switch of the engine's frame caches: the UI cameras' kept draw order and draw lists, the
// measured sizes of texts, one-line texts laid out whole, the fit check passing over numbers
// that change in place, the kept pictures' one-piece middles, wide frames painted from their
// sides and, headless, pictures written straight into the screen. They change how fast a
// frame is made, never what it shows or does. On unless $TESSAR_FRAME_CACHES is "off" at start;
// off, every frame is made the long way (for comparing pictures made both ways).
#pragma once

#include <cstdint>

namespace engine {

// A plain read of the switch: it is asked in many places every frame. On until the start reads
// $TESSAR_FRAME_CACHES (a constant start, so a read before that sees the caches on).
namespace frame_caches_detail {
inline bool on = true;
}
inline bool FrameCachesOn() { return frame_caches_detail::on; }
void SetFrameCaches(bool on);  // tests: both ways in one process

// Grows whenever a widget, a panel or a UI camera takes another depth. The cameras' kept draw
// order and draw lists hold while it and the structure of the objects under them stay the
// same (moving a widget is no change: the order does not depend on places).
namespace frame_caches_detail {
inline std::uint64_t depthChanges = 0;
}
inline void NoteDepthChange() { ++frame_caches_detail::depthChanges; }
inline std::uint64_t DepthChanges() { return frame_caches_detail::depthChanges; }

}  // namespace engine
