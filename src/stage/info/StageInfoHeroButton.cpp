/*
 * Builds one team slot and switches it between four looks: filled, empty, locked and blank.
 * SetHeroStatus picks the look and stores the slot number, and SetHeroInfo then fills in the hero,
 * so they must run in that order: the render queue is worked out from the number. SetUseLock comes
 * last, because SetHeroInfo sets the unusable mark afresh. Taps go out as a message to the target
 * given by SetSelectStatus; without a target, or with number -1, nothing is sent.
 */
#include "stage/info/StageInfoHeroButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"

using namespace engine;
using namespace engine::ui;

namespace {
void StageInfoHeroButtonShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// The level test applies to slot 3 alone. It is asked afresh on each call, so a level gained by
// the player shows at the next SetHeroStatus.
bool LevelLocks(int position) {
  return position == StageInfoHeroButton::kLockedSlot &&
         !CUtils::CheckUserLevel(StageInfoHeroButton::kLockLevel, false);
}
}  // namespace

void StageInfoHeroButton::Bind(ClassBinder<StageInfoHeroButton>& b) {
  b.Method("OnClickHero", &StageInfoHeroButton::OnClickHero);
  b.Method("SetHeroAnimation", &StageInfoHeroButton::SetHeroAnimation);
}

StageInfoHeroButton* StageInfoHeroButton::Make(GameObject& parent, const std::string& name) {
  GameObject* slot = GameObject::Create(name, &parent);
  auto* s = slot->AddComponent<StageInfoHeroButton>();
  Ref<StageInfoHeroButton> self(s);
  layerui::MakeButton(
      "Touch", slot, {0, 0, 0}, 120, 150, "",
      [self] {
        if (StageInfoHeroButton* b = self.Get()) b->OnClickHero();
      },
      nullptr, 30);
  s->i_objActive = GameObject::Create("Active", slot);
  s->i_hero = layerui::MakeSprite("Hero", s->i_objActive, {0, 10, 0}, 90, 90, "hero_token", Color::White(), 31);
  // The hero's figure over its token (the wing companion of base hero 728 comes with it).
  GameObject* figure = GameObject::Create("Figure", s->i_objActive);
  figure->transform().SetLocalPosition({0, 10, 0});
  s->i_figure = figure->AddComponent<engine::figure::Figure>();
  s->i_figure->radius = 40.0f;
  s->i_labelHeroLv = layerui::MakeLabel("Level", s->i_objActive, {0, -50, 0}, 120, 22, 16, 33);
  s->i_labelName = layerui::MakeLabel("Name", s->i_objActive, {0, 62, 0}, 120, 20, 14, 33);
  for (int i = 0; i < kStars; ++i)
    s->i_spriteRarity[i] = layerui::MakeSprite("Star", s->i_objActive, {-40.0f + 16.0f * static_cast<float>(i), -32, 0},
                                               14, 14, "team_thumb_star_clear", Color::White(), 34);
  s->i_objNoOne = &layerui::MakeLabel("NoOne", slot, {0, 0, 0}, 120, 30, 30, 32)->gameObject();
  s->i_objNoOne->GetComponent<Label>()->SetText("+");
  s->i_objLock = &layerui::MakeSprite("Lock", slot, {0, 0, 0}, 60, 60, "icon_lock", Color::FromBytes(0x80, 0x80, 0x80),
                                      35)
                      ->gameObject();
  s->i_objEvolution = &layerui::MakeSprite("Unusable", slot, {0, 10, 0}, 90, 90, "img_unusable",
                                           Color::FromBytes(0xc0, 0x30, 0x30), 36)
                           ->gameObject();
  s->i_objHP = GameObject::Create("HP", slot);
  s->i_objHP->transform().SetLocalPosition({0, -68, 0});
  Sprite* back = layerui::MakeSprite("Back", s->i_objHP, {0, 0, 0}, 100, 8, "hp_back",
                                     Color::FromBytes(0x30, 0x30, 0x30), 33);
  (void)back;
  Sprite* fore = layerui::MakeSprite("Fore", s->i_objHP, {0, 0, 0}, 100, 8, "hp_fore",
                                     Color::FromBytes(0x40, 0xd0, 0x40), 34);
  s->i_sliderHP = s->i_objHP->AddComponent<ProgressBar>();
  s->i_sliderHP->SetForeground(fore, 100);
  s->i_objEvolution->SetActive(false);
  // Starts as number -1: no plus sign shows and taps send nothing until the owner gives the slot
  // its place.
  s->SetHeroStatus(false, -1);
  return s;
}

// Fusions colour the row from the left, and where there are more fusions than rarity the surplus
// turns blue. With rarity 3, fusion 5, skin 1 and maximum 6, the row is one blue limit star, one
// plain blue, three red and a clear one; with rarity 5 and fusion 2 it is two red, then three
// gold. Places from the maximum on stay empty, which SetHeroInfo reads as hidden.
std::array<std::string, StageInfoHeroButton::kStars> StageInfoHeroButton::StarSprites(int r, int f, int s, int m) {
  std::array<std::string, kStars> out;
  for (int i = 0; i < kStars && i < m; ++i) {
    std::string name;
    if (i < f) name = (r < f && i < f - r) ? "blue" : "red";
    else if (i < r) name = "gold";
    if (name.empty()) {
      out[i] = "team_thumb_star_clear";
    } else {
      out[i] = (i < s ? "limit_star_" : "team_thumb_star_") + name;
    }
  }
  return out;
}

void StageInfoHeroButton::SetHeroInfo(const HeroInfo& hero, bool) {
  m_heroInfo = hero;
  // Higher slot numbers get lower queues, so two figures of one team do not share one: slot 2
  // gives 3008.
  m_nRenderQueue = kBaseRenderQueue - m_nPositionId;
  m_isGrey = false;
  if (i_hero) i_hero->SetSpriteName(std::to_string(hero.nHeroId));
  if (i_figure) {
    herofigure::Setup(*i_figure, hero, {.skin = "normal", .renderQueue = m_nRenderQueue});
    i_figure->rarity = 0;  // the slot's own star row shows the stars
  }
  if (i_labelName) i_labelName->SetText(hero.strName);
  if (i_labelHeroLv)
    i_labelHeroLv->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"),
                                  CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel)));
  const auto stars = StarSprites(hero.nRarity, hero.nFusionCount, hero.nSkinCount, hero.nMaxEvolutionRarirty);
  for (int i = 0; i < kStars; ++i) {
    if (!i_spriteRarity[i]) continue;
    i_spriteRarity[i]->gameObject().SetActive(!stars[i].empty());
    if (!stars[i].empty()) i_spriteRarity[i]->SetSpriteName(stars[i]);
  }
  StageInfoHeroButtonShow(i_objEvolution, hero.isRentTimeover);
  // A hero with no life left falls into the stunned, grey state, which is why this runs after
  // m_isGrey was cleared above.
  SetHP(hero.fLifeRemind);
}

void StageInfoHeroButton::SetHeroStatus(bool isFilled, int position) {
  // The lock is tested first and wins over isFilled, so a hero stored in slot 3 stays out of sight
  // below the level.
  if (LevelLocks(position)) {
    StageInfoHeroButtonShow(i_objActive, false);
    StageInfoHeroButtonShow(i_objNoOne, false);
    StageInfoHeroButtonShow(i_objHP, false);
    StageInfoHeroButtonShow(i_objLock, true);
  } else if (isFilled) {
    StageInfoHeroButtonShow(i_objActive, true);
    StageInfoHeroButtonShow(i_objNoOne, false);
    StageInfoHeroButtonShow(i_objLock, false);
    StageInfoHeroButtonShow(i_objHP, true);
  } else {
    StageInfoHeroButtonShow(i_objActive, false);
    StageInfoHeroButtonShow(i_objNoOne, position != -1);
    StageInfoHeroButtonShow(i_objLock, false);
    StageInfoHeroButtonShow(i_objHP, false);
    StageInfoHeroButtonShow(i_objEvolution, false);
    m_heroInfo = HeroInfo{};
  }
  // Stored for the locked look too, since OnClickHero tests the lock by this number.
  m_nPositionId = position;
  m_nRenderQueue = kBaseRenderQueue - position;
}

// A null target mutes the slot: the tap still clicks but sends nothing. The panel uses this to
// close places that cannot take the chosen hero.
void StageInfoHeroButton::SetSelectStatus(bool, GameObject* target) { m_objTarget = Ref<GameObject>(target); }

void StageInfoHeroButton::SetHP(float fraction) {
  if (i_sliderHP) i_sliderHP->SetValue(fraction);
  if (fraction <= 0.0f) {
    SetHeroAnimation("stun");
    m_isGrey = true;
    if (i_hero) i_hero->SetColor(Color::FromBytes(0x80, 0x80, 0x80));
  }
}

// A hero that cannot join the stage: the unusable mark, and its figure, which a team slot draws
// over the slot's own sprites, in its disabled form (white-tinted grey, a hairline outline), so
// the player sees which hero keeps the team from starting.
void StageInfoHeroButton::SetUseLock() {
  StageInfoHeroButtonShow(i_objEvolution, true);
  if (!i_figure) return;
  i_figure->grey = true;
  i_figure->tintColor = Color::White();
  i_figure->tintAmount = 0.5f;
  i_figure->outlineWidth = 0.001f;
}

// Stores the name for animation() to report; the figure itself is not touched here.
void StageInfoHeroButton::SetHeroAnimation(const std::string& name) { m_strAnimation = name; }

void StageInfoHeroButton::OnClickHero() {
  // A locked place returns before the sound, so it stays silent.
  if (LevelLocks(m_nPositionId)) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GameObject* target = m_objTarget.Get();
  if (m_nPositionId != -1 && target) target->SendMessage("OnSelectHero", Value(m_nPositionId));
}

// These three read the objects' own active flags instead of a separate state, so they cannot drift
// from what SetHeroStatus and SetUseLock last set. A slot on a hidden team page still answers.
bool StageInfoHeroButton::isLocked() const { return i_objLock && i_objLock->activeSelf(); }
bool StageInfoHeroButton::isUnusable() const { return i_objEvolution && i_objEvolution->activeSelf(); }
bool StageInfoHeroButton::isFilled() const { return i_objActive && i_objActive->activeSelf(); }
