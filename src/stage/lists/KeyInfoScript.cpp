/*
 * Shows three item counts on a bar that fades in as one piece. Make builds the icons, labels and
 * tween under a common child object, and Refresh restarts the tween and then has SetInfo read the
 * counts again.
 */
#include "stage/lists/KeyInfoScript.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"

using namespace engine;
using namespace engine::ui;

KeyInfoScript* KeyInfoScript::Make(GameObject& parent) {
  GameObject* row = GameObject::Create("KeyInfo", &parent);
  auto* k = row->AddComponent<KeyInfoScript>();
  GameObject* fade = GameObject::Create("Fade", row);
  layerui::MakeSprite("BG", fade, {0, 0, 0}, 640, 60, "key_info_bg", Color::FromBytes(0x30, 0x28, 0x20), 30);
  struct Key {
    const char* sprite;
    Color color;
    float x;
    Label** label;
  };
  // Each entry carries the address of the label field it fills, so the loop below creates the
  // label and stores it in one step.
  const Key keys[] = {{"stage_key_gold", Color::FromBytes(0xff, 0xd0, 0x40), -200, &k->i_labelGold},
                      {"stage_key_silver", Color::FromBytes(0xd0, 0xd0, 0xe0), 0, &k->i_labelSilver},
                      {"stage_key_bronze", Color::FromBytes(0xc0, 0x80, 0x40), 200, &k->i_labelBronze}};
  for (const Key& key : keys) {
    layerui::MakeSprite(key.sprite, fade, {key.x - 40, 0, 0}, 36, 36, key.sprite, key.color, 31);
    *key.label = layerui::MakeLabel("Count", fade, {key.x + 20, 0, 0}, 80, 40, 26, 31);
  }
  auto* t = fade->AddComponent<TweenAlpha>();
  t->from = 0.0f;
  t->to = 1.0f;
  t->duration = 0.3f;
  // Kept disabled here; Refresh is what starts the fade.
  t->SetEnabled(false);
  k->i_tweenAlpha = t;
  return k;
}

void KeyInfoScript::Refresh() {
  if (i_tweenAlpha) {
    i_tweenAlpha->gameObject().SetActive(true);
    // Rewinding first makes a repeated refresh fade from 0 again.
    i_tweenAlpha->ResetToBeginning();
    i_tweenAlpha->PlayForward();
  }
  SetInfo();
}

void KeyInfoScript::SetInfo() {
  // Lets Refresh run before Make has filled in the labels; the gold one stands for all three.
  if (!i_labelGold) return;
  i_labelGold->SetText(std::to_string(CUtils::GetItemCount(20)));
  i_labelSilver->SetText(std::to_string(CUtils::GetItemCount(19)));
  i_labelBronze->SetText(std::to_string(CUtils::GetItemCount(18)));
}
