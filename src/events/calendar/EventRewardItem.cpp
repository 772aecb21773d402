/*
 * Draws one calendar day and answers taps on it. Make builds the widgets once under a Body object,
 * and the SetInfo family refills them as often as needed, either from plain arguments or from a
 * grid's value array. A reward code goes through DayRewardLook, whose result feeds both the icon
 * tokens and the description kept in m_str for OnClick. A day just claimed gets its glow from a
 * delayed routine, whose handle is kept so that a refill can stop it.
 */
#include "events/calendar/EventRewardItem.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "engine/application/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

// The fields of a grid cell's array; a missing or mistyped field reads as empty, 0 or false.
struct CellFields {
  std::string code;
  int day = 0;
  bool claimed = false, effect = false, highlight = false;
};

// Fields are read by position: code, day, claimed, effect, highlight. Each one is type checked, so
// a bad field keeps its default without spoiling the others.
CellFields FieldsOf(const Value& v) {
  CellFields f;
  const nlohmann::json& j = v.AsJson();
  if (!j.is_array()) return f;
  // Gives null past the end, which lets a four-element list and a five-element month array share
  // this reader.
  auto at = [&](std::size_t i) -> const nlohmann::json* { return i < j.size() ? &j[i] : nullptr; };
  if (auto* c = at(0); c && c->is_string()) f.code = c->get<std::string>();
  if (auto* d = at(1); d && d->is_number_integer()) f.day = d->get<int>();
  if (auto* c = at(2); c && c->is_boolean()) f.claimed = c->get<bool>();
  if (auto* e = at(3); e && e->is_boolean()) f.effect = e->get<bool>();
  if (auto* h = at(4); h && h->is_boolean()) f.highlight = h->get<bool>();
  return f;
}

}  // namespace

void EventRewardItem::Bind(ClassBinder<EventRewardItem>& b) {
  b.Method("SetInfo", &EventRewardItem::SetInfoList);
  b.Method("SetInfoMonth", &EventRewardItem::SetInfoMonth);
  b.Method("SetBlank", &EventRewardItem::SetBlank);
  b.Method("ShowEffect", &EventRewardItem::ShowEffect);
  b.Method("OnClick", &EventRewardItem::OnClick);
}

EventRewardItem* EventRewardItem::Make(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<EventRewardItem>();
  // The contents hang under Body rather than the root, so SetBlank can hide them while the root
  // and this component stay active.
  c->i_objBody = GameObject::Create("Body", root);
  GameObject* body = c->i_objBody;
  c->i_widgetBG = layerui::MakeSprite("BG", body, {0, 0, 0}, kWidth - 6, kHeight - 6, "event_daily_f01",
                                      Color::FromBytes(0x3b, 0x40, 0x5c), 12);
  c->i_widgetBG->gameObject().AddComponent<Button>()->AddOnClick([c] { c->OnClick(); });
  c->i_labelDay = layerui::MakeLabel("Day", body, {0, 56, 0}, kWidth - 12, 26, 20, 14,
                                     Color::FromBytes(0xff, 0xd8, 0x60));
  c->i_labelDay->SetOverflow(Overflow::ShrinkContent);
  // The button sits on the background, so the widgets drawn over it give up touches and let a tap
  // through. The check mark and the glow do the same below.
  c->i_labelDay->SetTouchable(false);
  // The reading rules size icons to 100; the cell draws its reward at 0.65 of that.
  GameObject* reward = GameObject::Create("Reward", body);
  reward->transform().SetLocalPosition({0, -4, 0});
  reward->transform().SetLocalScale({0.65f, 0.65f, 1.0f});
  c->tokens.Build(*reward, {0, 10, 0}, 100, {0, -68, 0}, 12);
  c->tokens.i_labelCount->SetFontSize(30);
  c->i_spriteConfirm = &layerui::MakeSprite("Confirm", body, {36, 36, 0}, 40, 40, "event_daily_check",
                                            Color::FromBytes(0x5c, 0xd0, 0x6a), 17)
                            ->gameObject();
  c->i_objEffect = &layerui::MakeSprite("Effect", body, {0, 0, 0}, kWidth, kHeight, "event_daily_glow",
                                        Color::FromBytes(0xff, 0xe0, 0x70, 0x60), 11)
                        ->gameObject();
  c->i_spriteConfirm->GetComponent<Widget>()->SetTouchable(false);
  c->i_objEffect->GetComponent<Widget>()->SetTouchable(false);
  c->i_spriteConfirm->SetActive(false);
  c->i_objEffect->SetActive(false);
  return c;
}

// Puts the cell back to an unclaimed look first and then applies the claimed state, so nothing of
// the previous day shows after a refill.
void EventRewardItem::SetInfo(const std::string& code, int day, bool claimed, bool effect) {
  if (i_objBody) i_objBody->SetActive(true);
  i_labelDay->SetText(Format("Day {0}", day));
  tokens.HideAll();
  m_str.clear();
  const RewardCellLook look = DayRewardLook(code);
  if (look.rule == RewardCellRule::OTHER) log::Warning("calendar", "no rule reads the reward code \"" + code + "\"");
  tokens.Apply(look);
  m_str = DayRewardDescription(look);
  i_widgetBG->SetAlpha(1.0f);
  i_spriteConfirm->SetActive(false);
  i_objEffect->SetActive(false);
  // A glow still waiting from the previous fill would otherwise light up on the new day.
  StopRoutine(m_effect);
  if (!claimed) return;
  // The day just claimed stays at full alpha without a check mark and glows after kEffectDelay,
  // half a second. Days claimed earlier are dimmed to half alpha and checked at once.
  if (effect) {
    m_effect = StartRoutine(ShowEffectLater());
  } else {
    i_widgetBG->SetAlpha(0.5f);
    i_spriteConfirm->SetActive(true);
  }
}

void EventRewardItem::SetInfoList(const Value& values) {
  const CellFields f = FieldsOf(values);
  SetInfo(f.code, f.day, f.claimed, f.effect);
}

void EventRewardItem::SetInfoMonth(const Value& values) {
  const CellFields f = FieldsOf(values);
  // SetInfo changes the background's alpha but not its sprite name, so the highlight chosen here
  // stays.
  ShowHighlight(f.highlight);
  SetInfo(f.code, f.day, f.claimed, f.effect);
}

void EventRewardItem::ShowHighlight(bool on) { i_widgetBG->SetSpriteName(on ? "event_daily_f03" : "event_daily_f01"); }

void EventRewardItem::SetBlank() {
  // Hides the contents without clearing them; the next SetInfo turns Body on again.
  if (i_objBody) i_objBody->SetActive(false);
}

Routine EventRewardItem::ShowEffectLater() {
  co_await WaitSeconds(kEffectDelay);
  ShowEffect();
}

void EventRewardItem::ShowEffect() {
  CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
  i_objEffect->SetActive(true);
}

void EventRewardItem::OnClick() {
  // No description means there is nothing to toast, so the tap makes no sound either.
  if (m_str.empty()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ToastUI::Instance().Show(m_str);
}

}  // namespace events
