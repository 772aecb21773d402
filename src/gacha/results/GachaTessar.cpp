/*
 * Builds one draw token and runs its motion from the box to its slot and later off the top.
 * SetInfo or SetOptionInfo clears the last look, picks a face, a glow and a scale, then hands over
 * to Fly, which starts the path tween. When that tween ends it calls CompleteTween by name, and
 * the landing bounce plays. The token's own transform carries position and size while the Body
 * child carries the bounce, so the two scales multiply instead of overwriting each other.
 * MoveToTop is the last step, for a token that has already landed.
 */
#include "gacha/results/GachaTessar.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/SceneTween.h"
#include "heroes/tokens/TessarLooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
// Effects are built switched off; setting up a token turns on the glow it needs.
GameObject* Effect(const char* name, GameObject* parent, const char* sprite, Color color) {
  GameObject* o = GameObject::Create(name, parent);
  layerui::MakeSprite("Glow", o, {0, 0, 0}, 130, 130, sprite, color, 30);
  o->SetActive(false);
  return o;
}
}  // namespace

// Fly passes this same string as its onComplete, so the name here and the one there must stay
// equal or the landing bounce no longer plays.
void GachaTessar::Bind(ClassBinder<GachaTessar>& b) { b.Method("CompleteTween", &GachaTessar::CompleteTween); }

GachaTessar* GachaTessar::Create(GameObject& parent, int slot) {
  GameObject* o = GameObject::Create("Tessar" + std::to_string(slot), &parent);
  auto* t = o->AddComponent<GachaTessar>();
  // The faces sit on a body of their own, so the landing bounce never undoes the token's scale.
  GameObject* body = GameObject::Create("Body", o);
  t->i_objEffectNormal = Effect("EffectNormal", body, "gacha_tessar_effect", Color{1.0f, 1.0f, 1.0f, 0.45f});
  t->i_objEffectNormalK = Effect("EffectNormalK", body, "gacha_tessar_effect_k", Color{1.0f, 0.95f, 0.5f, 0.5f});
  t->i_objEffectNormalL = Effect("EffectNormalL", body, "gacha_tessar_effect_l", Color{0.75f, 0.55f, 1.0f, 0.5f});
  t->i_objEffectS = Effect("EffectS", body, "gacha_tessar_effect_s", Color{1.0f, 0.85f, 0.3f, 0.6f});
  t->i_objTessar = GameObject::Create("Hero", body);
  t->i_spriteTessar = layerui::MakeSprite("Frame", t->i_objTessar, {0, 0, 0}, 84, 84, "tessar_mini_4_a", Color::White(),
                                          31);
  t->i_spriteHideCap = layerui::MakeSprite("Cap", t->i_objTessar, {0, 0, 0}, 56, 56, "tessar_mini_4_b", Color::White(),
                                           32);
  t->i_objPiece = GameObject::Create("Piece", body);
  layerui::MakeSprite("Icon", t->i_objPiece, {0, 0, 0}, 70, 70, "gacha_tessar_piece", Color::White(), 31);
  t->i_objOption = GameObject::Create("Option", body);
  layerui::MakeSprite("bg", t->i_objOption, {0, 0, 0}, 96, 96, "gacha_tessar_option_bg", Color::White(), 30);
  Sprite* cover = layerui::MakeSprite("cover1", t->i_objOption, {0, 0, 0}, 80, 80, "option_cover_bg", Color::White(),
                                      31);
  layerui::MakeSprite("cover2", &cover->gameObject(), {0, 0, 0}, 72, 72, "option_cover", Color::White(), 32);
  // The landing: a small bounce when the flight ends.
  auto* land = body->AddComponent<TweenScale>();
  // The body shrinks from 1.2 to 1.0 in a quarter of a second. On a super hero, whose token is
  // scaled 1.6, that shows as 1.92 down to 1.6.
  land->from = {1.2f, 1.2f, 1.0f};
  land->to = {1.0f, 1.0f, 1.0f};
  land->duration = 0.25f;
  land->SetEnabled(false);
  t->i_tweenTessar = land;
  for (GameObject* face : {t->i_objTessar, t->i_objPiece, t->i_objOption}) face->SetActive(false);
  o->SetActive(false);
  return t;
}

// Tokens are reused from draw to draw, so each set-up starts here; otherwise the face or glow of
// the last draw would stay on beside the new one. Effects may be null, the three faces may not.
void GachaTessar::HideAll() {
  for (GameObject* e : {i_objEffectNormal, i_objEffectNormalK, i_objEffectNormalL, i_objEffectS})
    if (e) e->SetActive(false);
  for (GameObject* face : {i_objTessar, i_objPiece, i_objOption}) face->SetActive(false);
}

void GachaTessar::SetInfo(bool isHero, int nPosition, const HeroInfo* heroinfo, bool isSuper) {
  HideAll();
  // A hero token needs both the flag and the data; with a null heroinfo the token falls back to
  // the piece face.
  if (isHero && heroinfo) {
    i_objTessar->SetActive(true);
    SetTessarHero(*heroinfo, isSuper);
  } else {
    i_objPiece->SetActive(true);
    if (i_objEffectNormal) i_objEffectNormal->SetActive(true);
    i_tweenTessar->ResetToBeginning();
    // Puts back the plain size, since the same token may have been enlarged for a super hero or an
    // option before.
    transform().SetLocalScale({1, 1, 1});
  }
  Fly(nPosition, isSuper);
}

void GachaTessar::SetOptionInfo(int nOptionId, int nPosition, bool isSuper) {
  HideAll();
  i_objOption->SetActive(true);
  SetTessarOption(nOptionId, isSuper);
  if (i_objEffectNormal) i_objEffectNormal->SetActive(true);
  Fly(nPosition, isSuper);
}

void GachaTessar::SetTessarHero(const HeroInfo& hero, bool isSuper) {
  // Super outranks the element: a super hero of property K gets the S glow, not the K one. Other
  // properties keep the normal glow.
  GameObject* effect = i_objEffectNormal;
  if (isSuper) effect = i_objEffectS;
  else if (hero.nProperty == Properties::K) effect = i_objEffectNormalK;
  else if (hero.nProperty == Properties::L) effect = i_objEffectNormalL;
  if (effect) effect->SetActive(true);
  const float scale = isSuper ? 1.6f : 1.0f;
  transform().SetLocalScale({scale, scale, 1.0f});
  i_tweenTessar->ResetToBeginning();
  // A rarity without a look leaves the frame and cap sprites as they were.
  if (const auto look = heroes::RaritySprites(hero.nRarity)) {
    i_spriteTessar->SetSpriteName(look->frame);
    i_spriteHideCap->SetSpriteName(look->cap);
  }
}

void GachaTessar::SetTessarOption(int nOptionId, bool isSuper) {
  engine::Transform* bg = i_objOption->transform().Find("bg");
  float scale = 1.0f;
  bool showBg = false;
  if (isSuper) {
    if (i_objEffectS) i_objEffectS->SetActive(true);
    scale = 1.5f;
    showBg = true;
  } else {
    if (i_objEffectNormal) i_objEffectNormal->SetActive(true);
    const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(nOptionId);
    // A missing or null row counts as rarity 0, which gives the plain size and no backing plate.
    const int rarity = row && *row ? (**row).nRarity : 0;
    // A rarity 4 option that is not super is drawn at 1.3 with its plate; rarity 3 stays at 1.0
    // without it.
    if (rarity >= 4) scale = 1.3f, showBg = true;
  }
  transform().SetLocalScale({scale, scale, 1.0f});
  if (bg) bg->gameObject().SetActive(showBg);
  if (engine::Transform* c1 = i_objOption->transform().Find("cover1")) {
    if (auto* s = c1->gameObject().GetComponent<Sprite>()) s->SetSpriteName(CUtils::GetOptionIconCoverBg(nOptionId));
    if (engine::Transform* c2 = c1->Find("cover2"))
      if (auto* s = c2->gameObject().GetComponent<Sprite>()) s->SetSpriteName(CUtils::GetOptionIconCover(nOptionId));
  }
  i_tweenTessar->ResetToBeginning();
}

// The path rises straight first and then bends sideways to the slot. With nPosition 120, a at 220
// and b at 500 it runs (0, 0), (0, 220), (120, 500). A super token ends at the fixed height 550,
// the others at a random height from 450 up.
void GachaTessar::Fly(int nPosition, bool isSuper) {
  const float a = static_cast<float>(Random::Range(200, 250));
  const float b = isSuper ? 550.0f : static_cast<float>(Random::Range(450, 550));
  m_fTargetX = static_cast<float>(nPosition);
  m_fTargetY = b;
  transform().SetLocalPosition({0, 0, 0});
  tween::TweenArgs args;
  args.time = Random::Range(1.0f, 1.5f);
  args.ease = tween::Ease::EaseOutQuad;
  args.isLocal = true;
  args.moveToPath = false;
  // The show counts the fly-out in real time; the flight keeps to it.
  args.ignoreTimeScale = true;
  args.onComplete = "CompleteTween";
  // Ends a tween still running from an earlier launch, so that two of them never pull on the same
  // object.
  tween::Tweens::Stop(&gameObject());
  tween::Tweens::MoveAlongPath(&gameObject(), {{0, 0, 0}, {0, a, 0}, {m_fTargetX, b, 0}}, std::move(args));
}

void GachaTessar::CompleteTween() { i_tweenTessar->PlayForward(); }

void GachaTessar::MoveToTop() {
  i_tweenTessar->duration = Random::Range(0.9f, 1.1f);
  i_tweenTessar->SetEnabled(false);
  // Only y changes, so the token leaves straight up from its slot. The x is read at the call, so
  // one made in mid-flight would keep the x reached so far.
  const Vec3 at = transform().localPosition();
  tween::TweenArgs args;
  args.time = 0.5f;
  // The random delay keeps the tokens from leaving in one row; with the half-second move, the last
  // is gone about one second after the call.
  args.delay = Random::Range(0.0f, 0.5f);
  args.ease = tween::Ease::EaseInOutCubic;
  args.isLocal = true;
  tween::Tweens::MoveTo(&gameObject(), {at.x, 1300.0f, at.z}, std::move(args));
}

}  // namespace gacha
