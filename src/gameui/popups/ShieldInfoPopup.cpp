/*
 * Lays out a modal panel in code and reuses it for two purposes: a warning before a start, with
 * Cancel and Start, and a plain notice with OK. Showing it stores who is to be told about the
 * start and redraws the contents, and opens the layer only if it is not visible yet. The buttons
 * reach their handlers by method name, and a confirmed start is passed on by name to the stored
 * receiver.
 */
#include "gameui/popups/ShieldInfoPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/PlayerShield.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

// The names must match the strings the buttons send in Awake, since the handlers are found through
// this binding.
void ShieldInfoPopup::Bind(engine::ClassBinder<ShieldInfoPopup>& b) {
  b.Method("Hide", &ShieldInfoPopup::Hide);
  b.Method("OnClickCancel", &ShieldInfoPopup::OnClickCancel);
  b.Method("OnClickStart", &ShieldInfoPopup::OnClickStart);
}

void ShieldInfoPopup::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.6f);
  GameObject* zoom = layer.zoom;
  i_tweenZoom = layer.tween;
  // The panel grows from 85% to full size each time it opens.
  i_tweenZoom->from = {0.85f, 0.85f, 1.0f};
  i_tweenZoom->to = {1.0f, 1.0f, 1.0f};
  auto send = layerui::MessageSender(gameObject());
  layerui::MakeSprite("BG", zoom, {0, 0, 0}, 540, 480, "04_image_03_default", Color::FromBytes(0x2c, 0x33, 0x44), 1);
  layerui::MakeLabel("Title", zoom, {0, 195, 0}, 480, 44, 30, 2, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHIELD_INFO_TITLE"));
  i_spriteShield = layerui::MakeSprite("Shield", zoom, {-160, 95, 0}, 100, 100, "000_shield_on_normal", Color::White(),
                                       2);
  i_labelNormal = layerui::MakeLabel("NormalLabel", zoom, {60, 120, 0}, 300, 40, 28, 2);
  i_labelNormal->SetText(Localization::Get("SHIELD_NORMAL"));
  // Lies at the same place as the normal label, so Show keeps exactly one of the two active.
  i_labelPlus = layerui::MakeLabel("PlusLabel", zoom, {60, 120, 0}, 300, 40, 28, 2, Color::FromBytes(0x80, 0xd0, 0xff));
  i_labelPlus->SetText(Localization::Get("SHIELD_PLUS"));
  i_labelTime = layerui::MakeLabel("TimeLabel", zoom, {60, 72, 0}, 300, 36, 22, 2);
  i_labelDesc = layerui::MakeLabel("DescLabel", zoom, {0, -45, 0}, 490, 130, 22, 2);
  i_objButtonSet1 = GameObject::Create("ButtonSet1", zoom);
  // The two button sets overlap in the same row, and Show activates one of them.
  layerui::MakeButton("Cancel", i_objButtonSet1, {-125, -180, 0}, 210, 60, Localization::Get("BASIC_CANCEL"),
                      send("OnClickCancel"), nullptr, 3);
  layerui::MakeButton("Start", i_objButtonSet1, {125, -180, 0}, 210, 60, Localization::Get("PVP_START"),
                      send("OnClickStart"), nullptr, 3);
  i_objButtonSet2 = GameObject::Create("ButtonSet2", zoom);
  layerui::MakeButton("OK", i_objButtonSet2, {0, -180, 0}, 240, 60, Localization::Get("BASIC_OK"),
                      send("OnClickCancel"), nullptr, 3);
}

void ShieldInfoPopup::Show(bool isStartInfo, int shieldStatus, GameObject* startReceiver,
                           const std::string& startMethod) {
  // Stored before the visibility check, so a second Show on an open panel also replaces the
  // receiver and method of the first. The labels written below come from Awake, which must have
  // run by then.
  m_objReceiver = engine::Ref<GameObject>(startReceiver);
  m_strStartMethod = startMethod;
  i_labelDesc->SetText(Localization::Get(isStartInfo ? "SHIELD_INFO_DESC_1" : "SHIELD_INFO_DESC_2"));
  i_objButtonSet1->SetActive(isStartInfo);
  i_objButtonSet2->SetActive(!isStartInfo);
  // Status 3 is the plus shield; any other value, 0 included, is drawn as the normal one.
  const bool plus = shieldStatus == 3;
  i_spriteShield->SetSpriteName(plus ? "000_shield_on_plus" : "000_shield_on_normal");
  i_labelPlus->gameObject().SetActive(plus);
  i_labelNormal->gameObject().SetActive(!plus);
  const std::string left = PlayerShield::TimeLeftText();
  // With no time left the line is blanked, not formatted around an empty value.
  i_labelTime->SetText(left.empty() ? std::string() : Format(Localization::Get("SHIELD_INFO_TIME"), left));
  if (IsVisible()) return;  // shown already: its contents are redrawn, its cover stays
  gameObject().SetActive(true);
  ShowCamera(true);
  ModalLayerRules::SetCameraToTop(RootCamera());
  EnableCollision(false);
  // Rewound first, as the tween would otherwise stand at its end from the previous opening.
  i_tweenZoom->ResetToBeginning();
  i_tweenZoom->PlayForward();
}

void ShieldInfoPopup::Hide() {
  // A repeated call does nothing, so the collision and camera calls below are made once for each
  // opening.
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
}

void ShieldInfoPopup::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void ShieldInfoPopup::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The receiver is taken before the hide: its method may show the panel again.
  const engine::Ref<GameObject> receiver = m_objReceiver;
  // The method name is copied along with the receiver, so a new Show cannot pair one request's
  // receiver with another's method.
  const std::string method = m_strStartMethod;
  Hide();
  ModalLayerRules::CallByName(receiver, method, engine::Value());
}

void ShieldInfoPopup::Update() {
  // The back key acts like the Cancel or OK button, with the same sound; it never starts anything.
  if (BackKeyIsMine()) OnClickCancel();
}
