/*
 * Builds cameras, sprites, labels and buttons, each as a new GameObject under the given parent
 * with its component set up in code. MakeButton is put together from MakeSprite and MakeLabel, and
 * MakeZoomLayer from MakeCamera and MakeSprite, so a change to a basic builder reaches the
 * composed ones too.
 */
#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

namespace layerui {

UICamera* MakeCamera(GameObject* layer, float depth) {
  GameObject* o = GameObject::Create("Camera", layer);
  auto* cam = o->AddComponent<UICamera>();
  cam->SetDepth(depth);
  return cam;
}

ZoomLayer MakeZoomLayer(GameObject* owner, float depth, float shade) {
  ZoomLayer l;
  l.root = &MakeCamera(owner, depth)->gameObject();
  // The shade hangs under the root and not under "Zoom", so the opening scale never shrinks it and
  // uncovers the screen's edges.
  MakeSprite("Blocker", l.root, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, shade}, 0)->SetTouchable(true);
  l.zoom = GameObject::Create("Zoom", l.root);
  l.tween = l.zoom->AddComponent<TweenScale>();
  // Only the duration is set here; the start and end scales are left to the caller.
  l.tween->duration = 0.15f;
  return l;
}

Sprite* MakeSprite(const char* name, GameObject* parent, Vec3 pos, int w, int h, const char* sprite, Color color,
                   int depth) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* s = o->AddComponent<Sprite>();
  s->SetSize(w, h);
  s->SetSpriteName(sprite);
  s->SetType(SpriteType::Sliced);
  s->SetColor(color);
  s->SetDepth(depth);
  return s;
}

Label* MakeLabel(const char* name, GameObject* parent, Vec3 pos, int w, int h, int fontSize, int depth, Color color) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  auto* l = o->AddComponent<Label>();
  l->SetSize(w, h);
  l->SetFontSize(fontSize);
  l->SetAlignment(TextAlign::Center);
  l->SetOverflow(Overflow::ShrinkContent);
  l->SetColor(color);
  l->SetDepth(depth);
  return l;
}

Button* MakeButton(const char* name, GameObject* parent, Vec3 pos, int w, int h, const std::string& caption,
                   std::function<void()> onClick, Label** captionOut, int depth) {
  // The button's picture carries its own blue: drawn in white, it shows as painted.
  Sprite* s = MakeSprite(name, parent, pos, w, h, "btn_common", Color::White(), depth);
  auto* b = s->gameObject().AddComponent<Button>();
  b->AddOnClick(std::move(onClick));
  // The caption is inset by 10 units at each side and 8 at top and bottom, one depth above the
  // picture: a 200 x 70 button gets a 180 x 54 label.
  Label* l = MakeLabel("Caption", &s->gameObject(), {0, 0, 0}, w - 20, h - 16, 30, depth + 1);
  l->SetText(caption);
  if (captionOut) *captionOut = l;
  return b;
}

}  // namespace layerui
