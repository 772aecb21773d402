/*
 * Applies one colour to the guild war floor's renderers and its two emblem sprites, hiding them at
 * alpha 0, and picks the emblem art by number. It walks the renderer list the base class gathers.
 */
#include "battle/controller/CStageGuildWarFloorScript.h"

#include "engine/ui/Format.h"

void CStageGuildWarFloorScript::SetTint(engine::Color color) {
  for (const auto& ref : m_renderers) {
    engine::render::Renderer* r = ref.Get();
    if (!r) continue;
    for (const auto& material : r->materials) {
      if (!material) continue;
      const bool shown = color.a != 0.0f;
      r->SetEnabled(shown);
      if (shown) material->SetColor(color);
      for (engine::ui::Sprite* s : {i_spriteSymbol1, i_spriteSymbol2}) {
        if (!s) continue;
        s->SetEnabled(shown);
        if (shown) s->SetColor(color);
      }
    }
  }
}

void CStageGuildWarFloorScript::SetSymbol(int nSymbol1, int nSymbol2) {
  // Number 7 selects the sprite "guild_ribbon_7"; an emblem that is not set is skipped.
  if (i_spriteSymbol1) i_spriteSymbol1->SetSpriteName(engine::ui::Format("guild_ribbon_{0}", nSymbol1));
  if (i_spriteSymbol2) i_spriteSymbol2->SetSpriteName(engine::ui::Format("guild_ribbon_{0}", nSymbol2));
}
