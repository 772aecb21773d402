/*
 * Builds one daily row with two faces under one object and fills whichever face is wanted. Make
 * creates every widget once and must run first, since the setters use the stored widget pointers
 * without checking them. SetMissionInfo and SetEventInfo each turn their own face on and the other
 * off, so one row can switch between the two. SetMissionInfo also keeps a copy of the mission and
 * the pointer to the owning list, and OnClickOK later decides from those two what a tap does.
 */
#include "events/quests/DailyMissonButton.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/quests/DailyMissionDetail.h"
#include "gameui/thumbs/OptionThumbScript.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void DailyMissonButton::Bind(ClassBinder<DailyMissonButton>& b) {
  // The button built in Make calls OnClickOK directly; this entry is for callers that reach it by
  // name.
  b.Method("OnClickOK", &DailyMissonButton::OnClickOK);
}

// Returns the row with the mission face on and the bonus face and complete mark off; its texts and
// status picture are placeholders until one of the setters runs.
DailyMissonButton* DailyMissonButton::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("UI/PopupDailyMissionButtonPrefab", &parent);
  auto* c = o->AddComponent<DailyMissonButton>();
  const Color text{0.9f, 0.9f, 0.92f, 1};
  // The mission face.
  c->i_objNormal = GameObject::Create("Normal", o);
  GameObject* n = c->i_objNormal;
  layerui::MakeSprite("BG", n, {0, 0, 0}, kWidth, kHeight - 8, "quest_list_bg", Color::FromBytes(0x34, 0x3e, 0x56), 30);
  c->i_labelTitle = layerui::MakeLabel("Title", n, {-70, 38, 0}, 440, 30, 22, 33);
  c->i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  // Four rewards, each an icon and its count, all left of the status button. A count starts a
  // fixed gap right of its icon, so a long count never runs into the icon before it.
  constexpr float kCountGap = 8.0f;
  // The position passed in is the icon's right edge, not its centre: the reward icon sits at -270
  // and is 40 wide, so its edge is -250 and the count starts at -242. When an icon is moved or
  // resized, the matching edge below has to follow.
  auto count = [&text](const char* name, GameObject* parent, Vec3 iconRight, int width) {
    Label* l = layerui::MakeLabel(name, parent, {iconRight.x + kCountGap, iconRight.y, 0}, width, 28, 20, 33, text);
    l->SetPivot(Pivot::Left);
    l->SetAlignment(TextAlign::Left);
    return l;
  };
  c->i_spriteRewardType = layerui::MakeSprite("RewardIcon", n, {-270, -6, 0}, 40, 40, "coin",
                                              Color::FromBytes(220, 190, 80), 32);
  c->i_labelReward = count("Reward", n, {-250, -6, 0}, 64);
  layerui::MakeSprite("ExpIcon", n, {-150, -6, 0}, 36, 36, "exp_icon", Color::White(), 32);
  c->i_labelExp = count("Exp", n, {-132, -6, 0}, 56);
  layerui::MakeSprite("PointIcon", n, {-42, -6, 0}, 36, 36, "point_icon", Color::White(), 32);
  c->i_labelPoint = count("Point", n, {-24, -6, 0}, 50);
  // The ticket's icon and count hang under one object, so SetMissionInfo shows or hides both with
  // a single call. Their positions are relative to that object.
  c->i_objTicketEvent = GameObject::Create("TicketEvent", n);
  c->i_objTicketEvent->transform().SetLocalPosition({60, -6, 0});
  c->i_spriteTicket = layerui::MakeSprite("Icon", c->i_objTicketEvent, {0, 0, 0}, 30, 30, "lotto",
                                          Color::FromBytes(240, 200, 90), 32);
  c->i_labelTicket = count("Label", c->i_objTicketEvent, {15, 0, 0}, 56);
  Sprite* plate = layerui::MakeSprite("Gauge", n, {-70, -44, 0}, 440, 16, "quest_bar_bg",
                                      Color::FromBytes(0x12, 0x14, 0x1c), 31);
  // The fill grows from the bar's left end.
  Sprite* fill = layerui::MakeSprite("Fill", &plate->gameObject(), {-220, 0, 0}, 440, 16, "quest_bar",
                                     Color::FromBytes(0x60, 0xb0, 0xff), 32);
  fill->SetPivot(Pivot::Left);
  c->i_sliderGague = plate->gameObject().AddComponent<ProgressBar>();
  // The 440 here equals the width of the plate and of the fill, and the fill's start at -220 is
  // half of it; change them together or the full bar no longer matches its plate.
  c->i_sliderGague->SetForeground(fill, 440);
  // The caption starts empty because it depends on the mission's status. The handler holds the
  // bare row pointer, and the button sits under the row's own object.
  c->i_buttonStatus = layerui::MakeButton(
      "StatusButton", n, {230, 0, 0}, 130, 64, "", [c] { c->OnClickOK(); }, &c->i_labelStatus, 34);
  c->i_spriteStatus = c->i_buttonStatus->gameObject().GetComponent<Sprite>();
  // The mark shares the status button's place at x 230, so SetMissionInfo has to keep at most one
  // of the two visible.
  c->i_objComplete = &layerui::MakeSprite("Complete", n, {230, 0, 0}, 110, 60, "quest_complete",
                                          Color::FromBytes(200, 80, 80), 36)
                          ->gameObject();
  layerui::MakeLabel("Text", c->i_objComplete, {0, 0, 0}, 110, 28, 20, 37)
      ->SetText(Localization::Get("MISSION_STATUS_DONE"));
  c->i_objComplete->SetActive(false);
  // The bonus face.
  c->i_objEvent = GameObject::Create("Event", o);
  GameObject* e = c->i_objEvent;
  layerui::MakeSprite("BG", e, {0, 0, 0}, kWidth, kHeight - 8, "quest_event_bg", Color::FromBytes(0x4a, 0x3a, 0x24),
                      30);
  c->i_labelEventDesc = layerui::MakeLabel("Desc", e, {0, 38, 0}, 580, 30, 21, 33);
  c->i_labelEventDesc->SetOverflow(Overflow::ShrinkContent);
  for (int i = 0; i < kBonusSlots; ++i) {
    GameObject* slot = GameObject::Create("Item" + std::to_string(i), e);
    // Four slots 140 apart, at -210, -70, 70 and 210, which centres them on the row. Changing
    // kBonusSlots needs a new start value to stay centred.
    slot->transform().SetLocalPosition({-210.0f + 140.0f * static_cast<float>(i), -18, 0});
    // SetEventItem finds "OptionBG", "Icon" and "Label" by these names and uses the results
    // unchecked, so a rename must be made in both places. The option card and the icon share one
    // place, and one of them shows at a time.
    GameObject* bg = GameObject::Create("OptionBG", slot);
    gameui::OptionThumbScript::Make(*bg, {-25, 0, 0});
    layerui::MakeSprite("Icon", slot, {-25, 0, 0}, 60, 60, "gem", Color::FromBytes(200, 200, 220), 32);
    layerui::MakeLabel("Label", slot, {35, 0, 0}, 70, 28, 20, 33, text);
    c->i_objEventItems[i] = slot;
  }
  c->i_objEvent->SetActive(false);
  return c;
}

// The mission is copied, so the row does not depend on the caller's object afterwards. The owner
// may be null: the row still draws, but a tap then only plays the click sound.
void DailyMissonButton::SetMissionInfo(const MissionInfo& m, DailyMissionDetail* owner) {
  i_objNormal->SetActive(true);
  i_objEvent->SetActive(false);
  m_missionInfo = m;
  m_missionListPanel = owner;
  // The mission name is a text key whose text receives the goal; the progress is added behind it.
  // The count is held to the goal, so 7 of 5 reads "(5/5)".
  i_labelTitle->SetText(Format(Localization::Get(m.strMissionName), m.nGoalCount) +
                        Format(" ({0}/{1})", m.ClampedCount(), m.nGoalCount));
  const missions::RewardIcon icon = missions::DailyRewardIcon(m.strRewardType);
  // DailyRewardIcon answers with a misc or an item picture and nothing else, so the other branch
  // can take the id without a further check.
  if (icon.kind == missions::RewardIcon::Kind::Misc)
    CThumbnailManager::Instance().SetEtcThumb(i_spriteRewardType, icon.misc);
  else CThumbnailManager::Instance().SetItemThumb(i_spriteRewardType, icon.id);
  i_labelReward->SetText(Format("x{0}", m.nRewardData));
  CUtils::ResizeSprite(*i_spriteRewardType, 40, false);
  i_labelExp->SetText(Format("x{0}", m.nRewardExp));
  i_labelPoint->SetText(Format("x{0}", m.nRewardPoint));

  // The ticket comes from the player's event list, not from the mission, so it is looked up again
  // on each fill. Without one, the old icon and text stay in place, but the whole group is hidden
  // below.
  const missions::TicketIcon ticket = missions::CurrentTicket();
  if (ticket.found) {
    if (ticket.item) CThumbnailManager::Instance().SetItemThumb(i_spriteTicket, ticket.id);
    else i_spriteTicket->SetSpriteName(ticket.sprite);
    i_labelTicket->SetText(ticket.label);
    CUtils::ResizeSprite(*i_spriteTicket, 30, true);
  }
  i_objTicketEvent->SetActive(ticket.found);

  // Cleared first because a row filled again may still show the mark from a claimed mission.
  i_objComplete->SetActive(false);
  // Status 2 offers the claim, 1 the way to the mission's menu, and 3 swaps the button for the
  // complete mark. The all-clear check has to stay after this chain: for status 1 the chain turns
  // the button on and that check turns it off again.
  if (m.nStatus == 2) {
    i_spriteStatus->SetSpriteName("quest_btt_g");
    i_labelStatus->SetText(Localization::Get("MISSION_STATUS_CLEAR"));
    i_buttonStatus->gameObject().SetActive(true);
  } else if (m.nStatus == 1) {
    i_spriteStatus->SetSpriteName("quest_btt_b");
    i_labelStatus->SetText(Localization::Get("SHORT_CUT"));
    i_buttonStatus->gameObject().SetActive(true);
  } else if (m.nStatus == 3) {
    i_buttonStatus->gameObject().SetActive(false);
    i_objComplete->SetActive(true);
  }
  // The all-clear mission is claimed, never gone to.
  if (m.nMissionType == MissionInfo::kAllClearType && m.nStatus != 2) i_buttonStatus->gameObject().SetActive(false);
  // BarValue lies between 0 and 1, so 3 of 4 sets 0.75, and progress past the goal stays at 1.
  i_sliderGague->SetValue(m.BarValue());
}

// Shows at most kBonusSlots codes and ignores the rest. The stored mission and owner are left as
// they were; the status button that uses them is on the face hidden here.
void DailyMissonButton::SetEventInfo(const std::vector<std::string>& codes, int goal) {
  i_objEvent->SetActive(true);
  i_objNormal->SetActive(false);
  i_labelEventDesc->SetText(Format(Localization::Get("MISSION_EVENT_BONUS_DESC"), goal));
  for (int i = 0; i < kBonusSlots; ++i) {
    // Slots without a code are hidden: two codes fill slots 0 and 1 and turn off 2 and 3.
    if (static_cast<std::size_t>(i) < codes.size()) SetEventItem(i, codes[static_cast<std::size_t>(i)]);
    else i_objEventItems[i]->SetActive(false);
  }
}

void DailyMissonButton::SetEventItem(int slot, const std::string& code) {
  // The method is public, so a slot outside 0 to 3 is dropped here before it can index the array.
  if (slot < 0 || slot >= kBonusSlots) return;
  GameObject* o = i_objEventItems[slot];
  o->SetActive(true);
  GameObject* bg = &o->transform().Find("OptionBG")->gameObject();
  Sprite* icon = o->transform().Find("Icon")->gameObject().GetComponent<Sprite>();
  Label* label = o->transform().Find("Label")->gameObject().GetComponent<Label>();
  // Back to the plain icon first, since an earlier fill may have left this slot showing an option
  // card.
  bg->SetActive(false);
  icon->gameObject().SetActive(true);
  const missions::RewardIcon r = missions::BonusSlotIcon(code);
  switch (r.kind) {
    // A code that BonusSlotIcon has no picture for hides the whole slot, undoing the activation
    // above.
    case missions::RewardIcon::Kind::None: o->SetActive(false); return;
    case missions::RewardIcon::Kind::Option:
      // An option shows its card in place of the icon and has no count, so it returns before the
      // label and icon size are set.
      icon->gameObject().SetActive(false);
      bg->SetActive(true);
      if (auto* card = bg->GetComponentInChildren<gameui::OptionThumbScript>(true)) card->SetOption(r.id);
      label->SetText("");
      return;
    case missions::RewardIcon::Kind::Misc: CThumbnailManager::Instance().SetEtcThumb(icon, r.misc); break;
    case missions::RewardIcon::Kind::Item: CThumbnailManager::Instance().SetItemThumb(icon, r.id); break;
  }
  // Gems, coins and items bring a count such as "x5"; draws and packs bring an empty label, which
  // also wipes the text of an earlier fill.
  label->SetText(r.label);
  CUtils::ResizeSprite(*icon, 60, false);
}

// The sound comes first, so a tap is heard even when nothing follows. Status 2 hands the mission
// to the list to be claimed, and status 1 asks the list to open its menu. The all-clear type is
// excluded again here, although its button is hidden, because this method can also be called by
// name.
void DailyMissonButton::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_missionListPanel) return;
  if (m_missionInfo.nStatus == 2) m_missionListPanel->SetMissionClose(m_missionInfo);
  else if (m_missionInfo.nStatus == 1 && m_missionInfo.nMissionType != MissionInfo::kAllClearType)
    m_missionListPanel->MoveToMenu(m_missionInfo);
}

}  // namespace events
