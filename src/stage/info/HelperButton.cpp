/*
 * Builds and fills one row of the helper list and reports taps on it to the stage info panel.
 * MakeListCell creates the widgets and leaves the row blank; SetHelperData then takes a record
 * from the panel's list by index, and SetHelper copies it and draws everything from the copy. The
 * panel owns the choice: a tap only hands it a helper or null, and RefreshStatus reads the choice
 * back to colour the row. After the choice changes, RefreshStatus has to run on a row for its look
 * to follow.
 */
#include "stage/info/HelperButton.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "stage/info/StageInfoPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void HelperButton::Bind(ClassBinder<HelperButton>& b) {
  b.Method("SetHelperData", &HelperButton::SetHelperData);
  b.Method("SetBlank", &HelperButton::SetBlank);
  b.Method("SetRaidHelperData", &HelperButton::SetRaidHelperData);
  b.Method("RefreshStatus", &HelperButton::RefreshStatus);
  b.Method("OnClick", &HelperButton::OnClick);
  b.Method("OnClickHero", &HelperButton::OnClickHero);
  b.Method("OnClickHelperSelect", &HelperButton::OnClickHelperSelect);
  b.Method("OnSelectOK", &HelperButton::OnSelectOK);
}

GameObject* HelperButton::MakeListCell(GameObject& parent, GameObject* panel) {
  GameObject* cell = GameObject::Create("HelperButton", &parent);
  auto* c = cell->AddComponent<HelperButton>();
  c->m_stageInfoPanel = Ref<GameObject>(panel);
  Ref<HelperButton> self(c);
  // The click handlers hold this reference instead of a bare pointer and ask it on each click, so
  // a click that outlives the row does nothing.
  auto call = [self](void (HelperButton::*fn)()) {
    return [self, fn] {
      if (HelperButton* h = self.Get()) (h->*fn)();
    };
  };
  c->i_objBody = GameObject::Create("Body", cell);
  GameObject* body = c->i_objBody;
  // The button's own sprite is kept as the background, because RefreshStatus swaps its image to
  // mark the picked row.
  c->i_spriteBG = layerui::MakeButton("Row", body, {0, 0, 0}, kWidth, kHeight - 8, "", call(&HelperButton::OnClick),
                                      nullptr, 10)
                      ->gameObject()
                      .GetComponent<Sprite>();
  c->i_spriteBG->SetSpriteName("00_list_bg02");
  // The hero icon on the left, with its own button for the hero card.
  GameObject* hero = GameObject::Create("Hero", body);
  hero->transform().SetLocalPosition({-255, 6, 0});
  c->i_spriteHero = layerui::MakeSprite("Icon", hero, {-5, 0, 0}, 72, 72, "hero_thumb", Color::White(), 12);
  c->i_spriteHero->gameObject().AddComponent<Button>()->AddOnClick(call(&HelperButton::OnClickHero));
  c->i_spriteProperty = layerui::MakeSprite("Property", hero, {-36, 28, 0}, 22, 22, "", Color::White(), 14);
  c->i_spriteUnitType = layerui::MakeSprite("UnitType", hero, {26, 28, 0}, 22, 22, "", Color::White(), 14);
  c->i_spritePotential = layerui::MakeSprite("Potential", hero, {26, -16, 0}, 22, 22, "", Color::White(), 14);
  for (int i = 0; i < kStars; ++i)
    c->i_spriteStars[i] = layerui::MakeSprite("Star", hero, {-45.0f + 16.0f * static_cast<float>(i), -42, 0}, 14, 14,
                                              "team_thumb_star_clear", Color::White(), 15);
  c->i_labelSkinCount = layerui::MakeLabel("SkinCount", hero, {48, -42, 0}, 30, 16, 12, 15);
  // The lender: name on its plate, the kind below.
  c->i_spriteNamePlate = layerui::MakeSprite("NamePlate", body, {-40, 18, 0}, 280, 34, "helper_name_normal",
                                             Color::FromBytes(0x30, 0x30, 0x48), 11);
  c->i_labelName = layerui::MakeLabel("Name", body, {-40, 18, 0}, 270, 30, 20, 13);
  c->i_labelType = layerui::MakeLabel("Type", body, {-40, -20, 0}, 270, 26, 16, 13);
  c->i_labelLevel = layerui::MakeLabel("Level", body, {140, 18, 0}, 120, 28, 18, 13);
  c->i_labelPower = layerui::MakeLabel("Power", body, {140, -20, 0}, 120, 28, 18, 13);
  // The reward for taking this helper.
  c->i_spriteReward = layerui::MakeSprite("RewardIcon", body, {262, 10, 0}, 36, 36, "heart", Color::White(), 12);
  c->i_labelReward = layerui::MakeLabel("Reward", body, {262, -26, 0}, 80, 24, 18, 13);
  // Until a helper is set the body is hidden and the handlers ignore calls; the cell object itself
  // stays active.
  c->SetBlank();
  return cell;
}

// Looked up on each use, not stored. The result is null when the panel object is gone or carries
// no StageInfoPanel, so callers have to test it.
StageInfoPanel* HelperButton::Panel() const {
  GameObject* o = m_stageInfoPanel.Get();
  return o ? o->GetComponent<StageInfoPanel>() : nullptr;
}

void HelperButton::SetHelperData(int index) {
  StageInfoPanel* panel = Panel();
  // An index outside the list blanks the row, so a reused row doesn't keep its former helper: with
  // five helpers, index 5 is already outside.
  if (!panel || index < 0 || static_cast<std::size_t>(index) >= panel->helperList().size()) {
    SetBlank();
    return;
  }
  SetHelper(panel->helperList()[static_cast<std::size_t>(index)]);
}

std::string HelperButton::TypeText(const HelperHeroInfo& h, const UserInfo& account) {
  // Checked before the helper type, so a mentor who is also a friend or guild member reads as
  // mentor. This text goes out without the yellow colour tag that wraps the others.
  if (h.nHelperUserId == account.nMentorId && account.nMentorType == 2) return Localization::Get("HELPER_MENTOR");
  const char* key = h.nHelperType == 3   ? "HELPER_RECOMMAND"
                    : h.nHelperType == 2 ? "HELPER_GUILD"
                    : h.nHelperType == 1 ? "HELPER_FRIEND"
                                         : "HELPER_NO_FRIEND";
  return Format("[FFFF00]{0}[-]", Localization::Get(key));
}

// Only type 0 takes its amount from the record: 10 points read "+10". Types 1 and 2 have fixed
// amounts. The last field tells SetHelper how to draw the icon: above 0 it is an item thumbnail to
// be resized to that width, 0 means a plain sprite at its own size. An unknown type has no reward.
std::optional<HelperButton::Reward> HelperButton::RewardOf(const HelperHeroInfo& h) {
  switch (h.nRewardType) {
    case 0: return Reward{"heart", Format("+{0}", h.nPoint), 0};
    case 1: return Reward{"item_thumbnail_14", "+3", 40};
    case 2: return Reward{"gem", "+1", 0};
    default: return std::nullopt;
  }
}

std::string HelperButton::LevelText(const HelperHeroInfo& h) {
  // The row's level is the helper record's own: the lender's level on a story list, the lent
  // hero's on a raid list (the list fills it so); the hero id gives the maximum-level text.
  return Format("{0}.{1}", Localization::Get("BASIC_LV"), CUtils::GetHeroLevelText(h.nHeroId, h.nHelperLevel));
}

void HelperButton::SetHelper(const HelperHeroInfo& helper) {
  Show(i_objBody, true);
  // Copied before anything is drawn, because the argument refers into the panel's list, which may
  // be rebuilt while this row lives on.
  m_helperInfo = helper;
  m_hasHelper = true;
  i_labelType->SetText(TypeText(m_helperInfo, CUserData::Instance().userInfoData));
  if (const auto reward = RewardOf(m_helperInfo)) {
    if (reward->width > 0) {
      // This branch uses the item number, not the icon name from RewardOf, so a different item has
      // to be changed in both places.
      CThumbnailManager::Instance().SetItemThumb(i_spriteReward, 14);
      CUtils::ResizeSprite(*i_spriteReward, reward->width, false);
    } else {
      i_spriteReward->SetSpriteName(reward->icon);
      i_spriteReward->MakePixelPerfect();
    }
    i_labelReward->SetText(reward->text);
  }
  // The hero record is generated once here and kept: the thumbnail, unit type, potential, stars,
  // property and power below read it, and OnClickHero passes it on. It must also precede the
  // renaming, which takes the hero's name from it. The renaming touches only this row's copy, so
  // Pick hands the panel the hero's name while the list keeps its own.
  m_record = CGameManager::Instance().GenerateHeroInfoData(m_helperInfo);
  // A recommended helper is named after its hero.
  if (m_helperInfo.nHelperType == 3) m_helperInfo.nHelperUserName = m_record.strName;
  i_labelName->SetText(m_helperInfo.nHelperUserName);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, m_record.nDesignId, m_record.nType);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(m_record.nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  const std::string potential = CUtils::GetPotential(m_record.nSubStat1);
  // A hero without potential gets no icon; hiding it matters on a reused row, where the former
  // hero's icon would otherwise stay.
  Show(&i_spritePotential->gameObject(), !potential.empty());
  if (!potential.empty()) i_spritePotential->SetSpriteName(potential);
  CUtils::SetStar(m_record, std::vector<Sprite*>(i_spriteStars.begin(), i_spriteStars.end()), i_labelSkinCount);
  i_spriteProperty->SetSpriteName(CUtils::GetPropertyGuideName(m_record.nProperty));
  i_labelLevel->SetText(LevelText(m_helperInfo));
  i_labelPower->SetText(Format("{0:N0}", CUtils::GetHeroPower(m_record)));
  // Last, since it needs both the new helper's user id and m_hasHelper, and does nothing without
  // the latter.
  RefreshStatus();
}

// The old helper and hero record stay in their fields, so m_hasHelper is what tells whether they
// count; the click handlers and RefreshStatus test it before they use them.
void HelperButton::SetBlank() {
  Show(i_objBody, false);
  m_hasHelper = false;
  m_isPicked = false;
}

void HelperButton::RefreshStatus() {
  if (!m_hasHelper) return;
  const StageInfoPanel* panel = Panel();
  const HelperHeroInfo* picked = panel ? panel->helper() : nullptr;
  // Compared by user id, not by address, so it makes no difference which copy of the record the
  // panel holds. With no panel or no picked helper the row gets its normal look.
  m_isPicked = picked && picked->nHelperUserId == m_helperInfo.nHelperUserId;
  i_spriteBG->SetSpriteName(m_isPicked ? "00_list_bg04" : "00_list_bg02");
  i_spriteNamePlate->SetSpriteName(m_isPicked ? "helper_name_select" : "helper_name_normal");
}

// Works as a switch: a tap on the picked helper's row passes null to the panel, a tap on another
// row passes that row's helper. The panel is asked anew, because m_isPicked is only as recent as
// the last RefreshStatus.
void HelperButton::OnClick() {
  if (!m_hasHelper) return;
  StageInfoPanel* panel = Panel();
  if (!panel) return;
  const HelperHeroInfo* picked = panel->helper();
  if (picked && picked->nHelperUserId == m_helperInfo.nHelperUserId) panel->OnClickHelper(nullptr);
  else Pick();
}

// Opens the hero card without changing the choice, and works even when the panel can't be reached,
// since it uses only the row's own copies.
void HelperButton::OnClickHero() {
  if (!m_hasHelper) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  StageInfoPanel::Screens().ShowHelperInfo(m_helperInfo, m_record, &gameObject());
}

// Unlike OnClick this never takes the choice back: a helper already picked is handed over again.
void HelperButton::OnClickHelperSelect() { Pick(); }

void HelperButton::OnSelectOK() { Pick(); }

void HelperButton::Pick() {
  if (!m_hasHelper) return;
  // A copy: the panel's answer may rebuild the list this row reads from.
  const HelperHeroInfo helper = m_helperInfo;
  // The address is that of a local, valid only during this call; a panel that keeps the helper has
  // to copy it.
  if (StageInfoPanel* panel = Panel()) panel->OnClickHelper(&helper);
}
