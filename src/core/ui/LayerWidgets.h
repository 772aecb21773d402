// Small builders for the widget trees the common layers make in code: sprites, labels and
// buttons placed on the 720 x 1280 design screen.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITween.h"

namespace layerui {

engine::ui::UICamera* MakeCamera(engine::GameObject* layer, float depth);
engine::ui::Sprite* MakeSprite(const char* name, engine::GameObject* parent, engine::Vec3 pos, int w, int h,
                               const char* sprite, engine::Color color, int depth);
engine::ui::Label* MakeLabel(const char* name, engine::GameObject* parent, engine::Vec3 pos, int w, int h, int fontSize,
                             int depth, engine::Color color = engine::Color::White());
// A sliced sprite with a button and a centred caption; the caption label is returned too. The
// sprite is the common button picture "btn_common" in white: a widget colour multiplies its
// picture, and this one is painted in its own blue.
engine::ui::Button* MakeButton(const char* name, engine::GameObject* parent, engine::Vec3 pos, int w, int h,
                               const std::string& caption, std::function<void()> onClick,
                               engine::ui::Label** captionOut = nullptr, int depth = 20);

// A popup's layer: its own camera at `depth` under `owner`, a touchable shade over the whole
// screen (so nothing below takes a touch) and the "Zoom" object the popup's content goes under,
// with the 0.15 s scale tween it opens with.
struct ZoomLayer {
  engine::GameObject* root = nullptr;
  engine::GameObject* zoom = nullptr;
  engine::ui::TweenScale* tween = nullptr;
};
ZoomLayer MakeZoomLayer(engine::GameObject* owner, float depth, float shade = 0.6f);

// Button callbacks that send a method by name to `target` while it lives: `send("OnClickOk")`
// gives the callback; a callback outliving its object does nothing.
inline auto MessageSender(engine::GameObject& target) {
  return [me = engine::Ref<engine::GameObject>(&target)](const char* method) -> std::function<void()> {
    return [me, method] {
      if (engine::GameObject* o = me.Get()) o->SendMessage(method);
    };
  };
}

}  // namespace layerui
