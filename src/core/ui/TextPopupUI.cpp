/*
 * Places a text at a given position and shows a dark body behind it one frame later. Show turns
 * collision off and the camera on, and Hide reverses both. A Show while the popup is visible is
 * ignored, so its new text is not taken.
 */
#include "core/ui/TextPopupUI.h"

#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

void TextPopupUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  Sprite* blocker = layerui::MakeSprite("Blocker", &cam->gameObject(), {0, 0, 0}, 2560, 2560, "text_blocker",
                                        {0, 0, 0, 0.0f}, 0);
  blocker->SetType(SpriteType::Simple);
  blocker->SetTouchable(true);
  i_labelText = layerui::MakeLabel("Text", &cam->gameObject(), {0, 0, 0}, 400, 60, 28, 3);
  i_objBody = &layerui::MakeSprite("Body", &i_labelText->gameObject(), {0, 0, 0}, 440, 90, "text_body",
                                   Color::FromBytes(0x20, 0x20, 0x20, 0xe0), 2)
                   ->gameObject();
  i_objBody->SetActive(false);
}

void TextPopupUI::Show(const std::string& strText, Vec3 position, int nHeight) {
  if (IsVisible()) return;
  EnableCollision(false);
  ShowCamera(true);
  gameObject().SetActive(true);
  i_labelText->SetText(strText);
  Transform& t = i_labelText->gameObject().transform();
  t.SetPosition(position);
  const Vec3 local = t.localPosition();
  // The x of the position is dropped: local x becomes 0, while y rises by nHeight + 10, so an
  // nHeight of 50 lifts the text 60 units.
  t.SetLocalPosition({0.0f, local.y + static_cast<float>(nHeight) + 10.0f, local.z});
  StartRoutine(CO_Body());
}

Routine TextPopupUI::CO_Body() {
  co_await NextFrame();
  i_objBody->SetActive(true);
}

void TextPopupUI::Hide() {
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
  gameObject().SetActive(false);
  i_objBody->SetActive(false);
}
