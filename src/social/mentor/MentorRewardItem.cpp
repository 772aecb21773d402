/*
 * Builds, fills and claims one reward row. Make creates the widgets once, and the grid then fills
 * the row through SetRewardRow, which unpacks the JSON for SetReward. SetReward derives the claim
 * state from the history text and passes the code to DrawCode, which shows either the ordinary
 * icon group or the option card group. A tap sends the claim to the server, and the answer comes
 * back by method name to SuccessGetReward or Error. A successful claim updates the marks at once
 * and then asks the overlay for fresh data.
 */
#include "social/mentor/MentorRewardItem.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/MentorCommands.h"
#include "social/mentor/MentorRewardCell.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

// These names are looked up as text: OnClick passes "SuccessGetReward" and "Error" to the
// connection, so a rename must change both places. "SetReward" is bound to the JSON form,
// SetRewardRow, not to the method of that name.
void MentorRewardItem::Bind(engine::ClassBinder<MentorRewardItem>& b) {
  b.Method("SetReward", &MentorRewardItem::SetRewardRow);
  b.Method("SetBlank", &MentorRewardItem::SetBlank);
  b.Method("OnClick", &MentorRewardItem::OnClick);
  b.Method("SuccessGetReward", &MentorRewardItem::SuccessGetReward);
  b.Method("Error", &MentorRewardItem::Error);
}

GameObject* MentorRewardItem::Make(GameObject& parent, GameObject* overlay) {
  GameObject* o = GameObject::Create("LobbyMentorRewardItem", &parent);
  auto* row = o->AddComponent<MentorRewardItem>();
  row->m_objParent = engine::Ref<GameObject>(overlay);
  row->Build();
  return o;
}

void MentorRewardItem::Awake() { Build(); }

// The widgets, made once: at Make, so that a cell under a hidden page can be filled at once.
void MentorRewardItem::Build() {
  // Both Make and Awake call Build, in whichever order the engine runs them; without this check
  // the second call would add a second set of widgets.
  if (i_objBody) return;
  engine::ui::Button* body = layerui::MakeButton(
      "Body", &gameObject(), {0, 0, 0}, kWidth, kHeight, "", [this] { OnClick(); }, nullptr, 42);
  i_objBody = &body->gameObject();
  i_labelRankName = layerui::MakeLabel("RankName", i_objBody, {-150, 0, 0}, 240, 40, 24, 44);
  i_labelRankName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objEtc = GameObject::Create("Etc", i_objBody);
  i_objEtc->transform().SetLocalPosition({60, 0, 0});
  i_spriteSubThumnail = layerui::MakeSprite("SubThumbnail", i_objEtc, {0, 0, 0}, 56, 56, "coin",
                                            Color::FromBytes(220, 190, 90), 44);
  i_labelSubCount = layerui::MakeLabel("SubCount", i_objEtc, {0, -34, 0}, 100, 22, 18, 45);
  i_labelSubName = layerui::MakeLabel("SubName", i_objEtc, {120, 0, 0}, 150, 40, 18, 45);
  i_labelSubName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objOption = GameObject::Create("Option", i_objBody);
  i_objOption->transform().SetLocalPosition({60, 0, 0});
  i_spriteOptionFrame = layerui::MakeSprite("OptionFrame", i_objOption, {0, 0, 0}, 70, 80, "option_cover",
                                            Color::FromBytes(120, 110, 160), 44);
  i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", i_objOption, {0, 0, 0}, 56, 66, "option_icon",
                                           Color::FromBytes(150, 140, 200), 45);
  i_labelOptionLv = layerui::MakeLabel("OptionLv", i_objOption, {0, 30, 0}, 70, 20, 16, 46);
  m_objStars = GameObject::Create("Stars", i_objOption);
  m_objStars->transform().SetLocalPosition({-30, -36, 0});
  i_gridOptionRarity = m_objStars->AddComponent<engine::ui::Grid>();
  i_gridOptionRarity->cellWidth = 12;
  i_gridOptionRarity->cellHeight = 12;
  // All six stars are made here and stay for the row's life; DrawCode just switches them on or off
  // and changes their sprite.
  for (std::size_t i = 0; i < i_spriteOptionRarity.size(); ++i)
    i_spriteOptionRarity[i] = layerui::MakeSprite("Star", m_objStars, {0, 0, 0}, 12, 12, "team_thumb_star_gold",
                                                  Color::FromBytes(250, 210, 60), 46);
  i_objCompleteReady = &layerui::MakeSprite("CompleteReady", i_objBody, {220, 0, 0}, 90, 40, "reward_ready",
                                            Color::FromBytes(60, 170, 90), 46)
                            ->gameObject();
  layerui::MakeLabel("Caption", i_objCompleteReady, {0, 0, 0}, 86, 36, 18, 47)
      ->SetText(Localization::Get("MENTOR_REWARD_READY"));
  i_objComplete = &layerui::MakeSprite("Complete", i_objBody, {220, 0, 0}, 90, 40, "reward_complete",
                                       Color::FromBytes(90, 90, 100), 46)
                       ->gameObject();
  GameObject* stamp = &layerui::MakeLabel("Caption", i_objComplete, {0, 0, 0}, 86, 36, 18, 47)->gameObject();
  stamp->GetComponent<engine::ui::Label>()->SetText(Localization::Get("MENTOR_REWARD_DONE"));
  // The stamp shrinks from 1.4 times its size to normal; SuccessGetReward replays this when a
  // claim succeeds.
  auto* pop = stamp->AddComponent<engine::ui::TweenScale>();
  pop->from = {1.4f, 1.4f, 1.0f};
  pop->to = {1.0f, 1.0f, 1.0f};
  pop->duration = 0.2f;
  i_objOption->SetActive(false);
  i_objCompleteReady->SetActive(false);
  i_objComplete->SetActive(false);
}

void MentorRewardItem::SetRewardRow(const engine::Value& row) {
  const nlohmann::json& r = row.AsJson();
  // SetReward needs five values, and r[4] is read below, so anything shorter or not an array
  // blanks the row.
  if (!r.is_array() || r.size() < 5) {
    SetBlank();
    return;
  }
  // A value that is not a string, such as null, becomes empty text; calling get on it directly
  // would throw.
  const auto text = [&r](std::size_t i) { return r[i].is_string() ? r[i].get<std::string>() : std::string(); };
  SetReward(text(0), text(1), text(2), r[3].is_boolean() && r[3].get<bool>(), text(4));
}

// Hides the body but leaves the row's own object active, so a later SetReward can bring the row
// back by switching the body on.
void MentorRewardItem::SetBlank() { i_objBody->SetActive(false); }

void MentorRewardItem::SetReward(const std::string& code, const std::string&, const std::string& title, bool touchable,
                                 const std::string& history) {
  // A row can be filled again with other data, so the body, both marks and the claim fields are
  // put back to their starting state before the new values are applied.
  i_objBody->SetActive(true);
  if (i_labelRankName) i_labelRankName->SetText(title);
  i_objComplete->SetActive(false);
  i_objCompleteReady->SetActive(false);
  m_isEnableTouch = touchable;
  m_isComplete = false;
  m_nRewardNo = 0;
  m_nRewardStatus = -1;
  if (touchable && history.empty()) {
    m_isEnableTouch = false;  // no history for that level yet
  } else if (touchable) {
    // History is the reward number, then optionally "_" and a status. "12_1" gives number 12 and
    // status 1, a claimed row; plain "12" gives status 0, a row ready to claim.
    const std::size_t cut = history.find('_');
    m_nRewardNo = CUtils::ParseInt(history.substr(0, cut));
    m_nRewardStatus = cut == std::string::npos ? 0 : CUtils::ParseInt(history.substr(cut + 1));
    if (m_nRewardStatus == 1) {
      m_isComplete = true;
      m_isEnableTouch = false;
      i_objComplete->SetActive(true);
    } else {
      i_objCompleteReady->SetActive(true);
    }
  }
  DrawCode(code);
}

// Clears what the last code left behind, then draws the new one. The None and Option cases return
// early, so the shared steps after the switch apply to the Etc, Hero and Item icons.
void MentorRewardItem::DrawCode(const std::string& code) {
  const MentorRewardCell cell = DescribeMentorReward(code);
  if (i_labelSubName) i_labelSubName->SetText("");
  i_labelSubCount->SetText("");
  engine::Vec3 p = i_spriteSubThumnail->transform().localPosition();
  // Undoes the raised icon position of an earlier EXP reward.
  i_spriteSubThumnail->transform().SetLocalPosition({p.x, 0, p.z});
  i_objEtc->SetActive(true);
  i_objOption->SetActive(false);
  i_spriteSubThumnail->gameObject().SetActive(cell.icon != MentorRewardCell::Icon::None);
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  switch (cell.icon) {
    case MentorRewardCell::Icon::None: return;
    case MentorRewardCell::Icon::Etc: thumbs.SetEtcThumb(i_spriteSubThumnail, cell.sprite); break;
    case MentorRewardCell::Icon::Hero: thumbs.SetHeroThumb(i_spriteSubThumnail, cell.id, 1); break;
    case MentorRewardCell::Icon::Item: thumbs.SetItemThumb(i_spriteSubThumnail, cell.id); break;
    case MentorRewardCell::Icon::Option: {
      const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(cell.id);
      // Find's result and the entry it points to can both be null, so both are checked before the
      // card is used. For an unknown card the row keeps its title and shows no icon, name or
      // count.
      if (!row || !*row) {
        engine::log::Info("mentor", "an option card reward names no known card: " + code);
        i_spriteSubThumnail->gameObject().SetActive(false);
        return;
      }
      const OptionInfo& card = **row;
      i_objOption->SetActive(true);
      i_objEtc->SetActive(false);
      i_spriteOptionFrame->gameObject().SetActive(true);
      thumbs.SetEtcThumb(i_spriteOptionFrame, CUtils::GetOptionIconCoverBg(card.nId));
      thumbs.SetOptionThumb(i_spriteOptionIcon, card.nId);
      i_labelOptionLv->SetText(CUtils::GetOptionLevel(card));
      m_objStars->SetActive(true);
      // A card of rarity 4 and level 23 shows stars 0 to 3, with 0 to 2 red. The sprite is set on
      // hidden stars too, so none keeps a colour from the previous card.
      for (std::size_t i = 0; i < i_spriteOptionRarity.size(); ++i) {
        const int n = static_cast<int>(i);
        i_spriteOptionRarity[i]->gameObject().SetActive(OptionStarShown(n, card.nRarity));
        i_spriteOptionRarity[i]->SetSpriteName(OptionStarRed(n, card.nLevel) ? "team_thumb_star_red"
                                                                             : "team_thumb_star_gold");
      }
      i_gridOptionRarity->Reposition();
      return;
    }
  }
  // Just the gacha and option pack kinds carry a name key; for the others the label stays empty as
  // cleared above.
  if (i_labelSubName && !cell.nameKey.empty()) i_labelSubName->SetText(Localization::Get(cell.nameKey));
  i_labelSubCount->SetText(cell.count);
  i_spriteSubThumnail->MakePixelPerfect();
  CUtils::ResizeSprite(*i_spriteSubThumnail, cell.width, false);
  // The position is read again after resizing, so x and z are the current ones and only the height
  // is replaced: 6 for EXP, 0 for the rest.
  p = i_spriteSubThumnail->transform().localPosition();
  i_spriteSubThumnail->transform().SetLocalPosition({p.x, cell.iconY, p.z});
}

void MentorRewardItem::OnClick() {
  // The flag is off for rows that are not touchable, have no history or are already claimed, so
  // m_nRewardNo is a parsed number whenever a request goes out.
  if (!m_isEnableTouch) return;
  CWWWConnect::Instance().Connect(net::mentor::RewardText(m_nRewardNo), &gameObject(), "SuccessGetReward", "Error");
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
}

// Repeats the state SetReward gives a claimed row, so the row is right before the overlay's reload
// arrives. The mark is activated before its tween is reset and played. The lobby and the overlay
// are both looked up at this moment and skipped when null.
void MentorRewardItem::SuccessGetReward(const std::string&) {
  i_objCompleteReady->SetActive(false);
  i_objComplete->SetActive(true);
  engine::ui::UITweener::ResetAll(i_objComplete);
  engine::ui::UITweener::PlayAll(i_objComplete, true);
  m_isEnableTouch = false;
  m_isComplete = true;
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  if (GameObject* overlay = m_objParent.Get()) overlay->SendMessage("GetServerData");
}

// Leaves the marks and the touch flag as they were, so the player can tap again after a failed
// claim. An answer without a readable reason shows the general server error.
void MentorRewardItem::Error(const std::string& answer) {
  const auto reason = net::mentor::ReadReason(answer);
  ToastUI::Instance().Show(Localization::Get(reason ? *reason : "SERVERERROR_UNKNOWN"));
}

}  // namespace social
