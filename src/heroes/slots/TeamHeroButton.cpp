/*
 * Draws one team slot and passes its taps to the owning screen. SetHeroStatus gives the slot its
 * position and its filled, empty or locked marks, SetHeroInfo puts a hero in it, and
 * SetSelectStatus names the object that receives taps. The position is shared by the lock test,
 * the figure's draw order and the tap message, so it should be set before the other two calls.
 * SetStatusLabel comes after SetSelectStatus, which clears the refusal reason.
 */
#include "heroes/slots/TeamHeroButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/LobbyHooks.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {
// An empty reference is skipped, which lets callers switch parts a slot may lack, such as the HP
// box.
void Show(const engine::Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
bool Shown(const engine::Ref<GameObject>& o) {
  const GameObject* g = o.Get();
  return g && g->activeSelf();
}
}  // namespace

void TeamHeroButton::Bind(engine::ClassBinder<TeamHeroButton>& b) {
  // OnClickHero is virtual, so this bound pointer runs a subclass's override when there is one.
  b.Method("OnClickHero", &TeamHeroButton::OnClickHero);
  b.Method("OnClickShowMode", &TeamHeroButton::OnClickShowMode);
  b.Method("SetHeroAnimation", &TeamHeroButton::SetHeroAnimation);
  b.Method("SetHP", &TeamHeroButton::SetHP);
  b.Method("ReverseHero", &TeamHeroButton::ReverseHero);
}

TeamHeroButton* TeamHeroButton::Make(GameObject& parent, const char* name, engine::Vec3 pos, bool withHP) {
  return MakeAs<TeamHeroButton>(parent, name, pos, withHP);
}

// Must run before the other operations, because they use the figure and the labels without a null
// check.
void TeamHeroButton::BuildWidgets(GameObject& rootObject, bool withHP) {
  using layerui::MakeLabel;
  using layerui::MakeSprite;
  GameObject* root = &rootObject;
  TeamHeroButton* c = this;
  auto* bg = MakeSprite("BG", root, {0, 0, 0}, 120, 170, "team_slot_bg", Color{0.16f, 0.18f, 0.24f, 1}, 2);
  bg->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClickHero");
  c->i_objNoOne = &MakeSprite("NoOne", root, {0, 10, 0}, 90, 90, "team_slot_none", Color{0.3f, 0.32f, 0.4f, 1}, 3)
                       ->gameObject();
  c->i_objActive = &MakeSprite("Active", root, {0, -62, 0}, 110, 8, "team_slot_active", Color{0.35f, 0.8f, 0.45f, 1}, 3)
                        ->gameObject();
  GameObject* hero = GameObject::Create("Hero", root);
  hero->transform().SetLocalPosition({0, 14, 0});
  c->i_hero = hero->AddComponent<engine::figure::Figure>();
  c->i_hero->radius = 40.0f;
  c->i_hero->timeScale = 1.0f;
  c->i_labelHeroLv = MakeLabel("Level", root, {0, -38, 0}, 116, 22, 18, 6);
  // Stars stand 15 units apart from x = -38, so the six lie at -38, -23, -8, 7, 22 and 37.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(MakeSprite("Star", root, {-38.0f + 15.0f * static_cast<float>(i), -54, 0}, 14, 14,
                                           "team_thumb_star_gold", Color::White(), 6));
  c->i_objSelect = &MakeSprite("Select", root, {0, 0, 0}, 124, 174, "team_slot_select", Color{1, 0.85f, 0.2f, 0.35f}, 7)
                        ->gameObject();
  c->i_objLock = &MakeSprite("Lock", root, {0, 10, 0}, 40, 40, "icon_lock", Color::White(), 8)->gameObject();
  c->i_objLeaderIcon = &MakeSprite("Leader", root, {-44, 68, 0}, 28, 28, "team_leader", Color{1, 0.8f, 0.1f, 1}, 8)
                            ->gameObject();
  c->i_labelStatus = MakeLabel("Status", root, {0, 10, 0}, 116, 40, 16, 9, Color{1, 0.35f, 0.35f, 1});
  c->i_labelStatus->SetEnabled(false);
  if (withHP) {
    GameObject* box = GameObject::Create("HP", root);
    c->i_objHP = box;
    auto* bar = MakeSprite("Bar", box, {0, 74, 0}, 100, 10, "bar_hp", Color{0.9f, 0.25f, 0.25f, 1}, 6);
    c->i_sliderHP = bar->gameObject().AddComponent<engine::ui::ProgressBar>();
    c->i_sliderHP->SetForeground(bar);
    box->SetActive(false);
  }
  Show(c->i_objSelect, false);
  Show(c->i_objLock, false);
  Show(c->i_objActive, false);
  hero->SetActive(false);
}

bool TeamHeroButton::LockedHere() const {
  // Reads the stored position, so a fresh slot, still at 0, counts as unlocked until SetHeroStatus
  // has run.
  return m_nPositionId == kLockedPosition && !CUtils::CheckUserLevel(kLockLevel, false);
}

void TeamHeroButton::SetHeroInfo(const HeroInfo& hero) {
  gameObject().SetActive(true);
  m_heroInfo = hero;
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(hero.nHeroId);
  if (row && *row) {
    i_hero->gameObject().SetActive(true);
    // Higher positions get a lower queue number: position 1 gives 5059 and position 5 gives 5055.
    // The position is the one from the last SetHeroStatus, or 0 if there was none.
    herofigure::Setup(*i_hero, hero, {.renderQueue = 5060 - m_nPositionId, .outlineWidth = 0.001f});
    i_hero->rarity = 0;  // the slot's own star row under the level shows the stars
  } else {
    // A hero id without a description row hides just the figure; the level and stars below are
    // still filled in.
    i_hero->gameObject().SetActive(false);
  }
  i_labelHeroLv->SetText(engine::ui::Format("{0}.{1}", Localization::Get("BASIC_LV"),
                                            CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
  StarRow::SetStars(i_spriteRarity, CUtils::GetStarFigures(hero), StarRule::Trans());
  // The bar stays hidden for a new hero until SetHP is called.
  Show(i_objHP, false);
}

void TeamHeroButton::SetHeroStatus(bool isActive, int nPositionId, bool isFriendHero) {
  m_nPositionId = nPositionId;
  Show(i_objSelect, false);
  // The lock needs three things together: the player's own team, a user level below 5 and position
  // 4. Position 4 of a friend's team therefore shows as filled or empty even when the player is at
  // level 3.
  if (isFriendHero || CUtils::CheckUserLevel(kLockLevel, false) || nPositionId != kLockedPosition) {
    Show(i_objLock, false);
    Show(i_objActive, isActive);
    Show(i_objNoOne, !isActive);
  } else {
    Show(i_objLock, true);
    Show(i_objActive, false);
    Show(i_objNoOne, false);
  }
  if (!isActive) {
    // Emptying the slot also resets the stored hero, so heroInfo() reports id 0 and ReverseHero
    // skips its skin change. A refill needs SetHeroInfo again after SetHeroStatus(true).
    m_heroInfo = HeroInfo{};
    i_hero->gameObject().SetActive(false);
    i_labelHeroLv->SetText("");
    for (auto* s : i_spriteRarity) s->gameObject().SetActive(false);
  }
  // The first slot of each group of five leads: positions 1, 6 and 11 give remainder 1, while 5
  // gives 0.
  Show(i_objLeaderIcon, nPositionId % 5 == 1);
}

void TeamHeroButton::SetSelectStatus(bool isShow, GameObject* objTarget) {
  // Every call drops the earlier refusal, so a reason has to be set again with SetStatusLabel
  // afterwards.
  m_strBlockReason.clear();
  i_labelStatus->SetEnabled(false);
  // Stored before the lock test, so a locked slot has a target too; OnClickHero stops such a tap
  // by itself.
  m_objTarget = objTarget;
  if (LockedHere()) {
    Show(i_objLock, true);
    Show(i_objActive, false);
    Show(i_objNoOne, false);
    Show(i_objSelect, false);
    return;
  }
  Show(i_objSelect, isShow);
}

void TeamHeroButton::SetStatusLabel(const std::string& strBlockReason) {
  i_labelStatus->SetEnabled(true);
  // The reason is itself a localization key: this label shows its text, and a refused tap looks up
  // the same key with ALERT_ in front.
  i_labelStatus->SetText(Localization::Get(strBlockReason));
  m_strBlockReason = strBlockReason;
}

void TeamHeroButton::OnClickHero() {
  if (LockedHere()) return;
  GameObject* target = m_objTarget.Get();
  // The refusal toast needs a missing target as well as a reason. With a target set, the tap is
  // delivered even if a reason is showing.
  if (!target && !m_strBlockReason.empty()) {
    ToastUI::Instance().Show(Localization::Get("ALERT_" + m_strBlockReason));
    return;
  }
  // Position 0 means the slot has not been placed yet, so there is no number to send.
  if (m_nPositionId != 0 && target) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    target->SendMessage("OnSelectHero", engine::Value(m_nPositionId), true);
  }
}

void TeamHeroButton::OnClickShowMode() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Passes the address of the slot's own record, not a copy, so a later SetHeroInfo or
  // SetHeroStatus(false) changes what it points to.
  LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&m_heroInfo, nullptr, true);
}

void TeamHeroButton::SetHeroAnimation(const std::string& name) {
  // A name the figure does not have is ignored, leaving the current animation as it is.
  if (i_hero && i_hero->HasAnimation(name)) i_hero->SetAnimation(0, name, true);
}

void TeamHeroButton::SetHP(float fHP) {
  // A slot built without the HP box stops here, so it gets neither the stun animation nor the grey
  // figure at zero HP.
  if (!i_objHP.Get()) return;
  Show(i_objHP, true);
  i_sliderHP->SetValue(fHP);
  if (fHP <= 0.0f) {
    SetHeroAnimation("stun");
    i_hero->grey = true;
  }
}

void TeamHeroButton::ReverseHero(bool bReverse) {
  // The flag is inverted: bReverse true leaves the figure unflipped, and false flips it.
  i_hero->flipX = !bReverse;
  // Heroes with this base id also change skin with the facing, chosen by the same inverted flag as
  // the flip.
  if (m_heroInfo.nHeroId != 0 && m_heroInfo.nBaseHeroId == 451) {
    i_hero->SetSkin(CUtils::GetHeroSkinName(&m_heroInfo, !bReverse));
    i_hero->ResetSkin();
  }
}

bool TeamHeroButton::selectShown() const { return Shown(i_objSelect); }
bool TeamHeroButton::activeShown() const { return Shown(i_objActive); }
bool TeamHeroButton::emptyShown() const { return Shown(i_objNoOne); }
bool TeamHeroButton::lockShown() const { return Shown(i_objLock); }
bool TeamHeroButton::leaderShown() const { return Shown(i_objLeaderIcon); }

std::vector<std::string> TeamHeroButton::starSprites() const {
  std::vector<std::string> out;
  // Hidden stars add an empty string, so the index in the result matches the star's place in the
  // row.
  for (auto* s : i_spriteRarity) out.push_back(s->gameObject().activeSelf() ? s->spriteName() : std::string());
  return out;
}

std::string TeamHeroButton::animation() {
  if (!i_hero) return {};
  const auto* e = i_hero->GetCurrent(0);
  return e ? e->animation : std::string();
}
