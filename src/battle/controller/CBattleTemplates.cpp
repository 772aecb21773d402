/*
 * Builds the battle's units, floors, effects and shots in code, from a registry of builder
 * functions keyed by asset path and name. Shared makes the registry once and RegisterBuiltIns
 * fills it; Instantiate then looks for a builder of the exact name, falls back to the path's
 * default, creates a named object and lets the builder add components and children to it.
 * InstantiateShot goes its own way for shots without a builder of their own, because a default
 * cannot know how the shot flies.
 */
#include "battle/controller/CBattleTemplates.h"

#include <array>
#include <string>

#include "battle/controller/CFigureSkeleton.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/CUnitBody.h"
#include "battle/hud/WeatherComponent.h"
#include "battle/kinds/CBeastkinRingScript.h"
#include "battle/kinds/CDragonScript.h"
#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CPassiveMeleeHeroScript.h"
#include "battle/kinds/CRangedHeroScript.h"
#include "battle/kinds/CSupportHeroScript.h"
#include "battle/kinds/CTowerHeroScript.h"
#include "battle/shots/CDropObjScript.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "battle/shots/CTargetShotObjScript.h"
#include "battle/shots/EffectAutoReturnFreePool.h"
#include "battle/unit/CAIBaseScript.h"
#include "battle/unit/IUnitFigure.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/render/Effects.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"

using engine::GameObject;

namespace {

GameObject* Child(GameObject& parent, const char* name, engine::Vec3 local) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(local);
  return o;
}

// A plain function for each kind, so that its address can be passed to BuildUnit as the builder.
template <class Kind>
void AddKind(GameObject& o) {
  o.AddComponent<Kind>();
}

}  // namespace

// Puts the unit's script on the root and its look on a child named Character. An empty addUnit
// gives the unit a plain CAIBaseScript, so the root gets a script either way.
void CBattleTemplates::BuildUnit(GameObject& root, const Builder& addUnit) {
  if (addUnit) addUnit(root);
  else root.AddComponent<CAIBaseScript>();
  GameObject* character = Child(root, "Character", {0, 0, 0});
  auto* figure = character->AddComponent<engine::figure::Figure>();
  figure->radius = kUnitTokenRadius * 100.0f;  // the figure counts in hundredths of a world unit
  auto* skeleton = character->AddComponent<CFigureSkeleton>();
  // Points on the figure's vertical axis, found by name: 0.1 up for the ring, 0.8 for the middle,
  // 1.6 for the head.
  skeleton->bones["ring"] = {0.0f, 0.1f, 0.0f};
  skeleton->bones["center"] = {0.0f, 0.8f, 0.0f};
  skeleton->bones["head"] = {0.0f, 1.6f, 0.0f};
  // The body is given the figure made above, so the Character child has to be built first.
  root.AddComponent<CUnitBody>()->SetFigure(figure);
}

namespace {

// The beastkin ring: its own figure whose skins "p1" to "p5" are the ring's looks.
void BuildRing(GameObject& root) {
  GameObject* ring = Child(root, "Ring", {0, 0, 0});
  auto* figure = ring->AddComponent<engine::figure::Figure>();
  // Parsed on the first ring and shared by all later ones.
  static const auto kRingSkeleton = engine::figure::SkeletonData::Parse(
      R"({"skins": ["default", "p1", "p2", "p3", "p4", "p5"], "animations": {"idle": {"duration": 1.0}}})");
  figure->SetSkeleton(kRingSkeleton);
  figure->radius = 0.0f;  // drawn as part of the unit's token
  // The script sits on the root while the figure is on the child, so it is handed a reference to
  // it.
  auto* script = root.AddComponent<CBeastkinRingScript>();
  script->i_beastkinRing = engine::Ref<engine::figure::Figure>(figure);
}

// A particle effect: a looping one is returned by its owner, a one-shot one returns itself.
void BuildEffect(GameObject& root, bool loop, float duration) {
  auto* particles = root.AddComponent<engine::render::ParticleSystem>();
  particles->loop = loop;
  particles->duration = duration;
  particles->playOnEnable = true;
  auto* renderer = root.AddComponent<engine::render::ParticleRenderer>();
  renderer->material();
  if (!loop) root.AddComponent<EffectAutoReturnFreePool>();
}

// The effect loops, so BuildEffect adds no EffectAutoReturnFreePool and a potion does not vanish
// by itself after its one second.
void BuildPotion(GameObject& root) {
  root.SetTag("InGameItem");
  root.AddComponent<CPickRadius>();
  BuildEffect(root, true, 1.0f);
  root.AddComponent<CDropObjScript>();
}

// A floor with its four anchors and two doors. The horizontal floor keeps its anchors and
// doors on an inner part that moves one wave along; a vertical floor is moved whole.
void BuildFloor(GameObject& root, bool horizontal) {
  auto* floor = root.AddComponent<CStageFloorScript>();
  GameObject* holder = &root;
  if (horizontal) {
    // From here on the anchors and doors hang under the holder: the Inner child of a horizontal
    // floor, or the root of a vertical one, whose i_objTransform is left unset.
    holder = Child(root, "Inner", {0, 0, 0});
    floor->i_objTransform = engine::Ref<GameObject>(holder);
  }
  // Half the floor's length along x. A horizontal floor has In at -14 and Out at 14, with the
  // doors one unit further out at -15 and 15; a vertical one has 12 and 13.
  const float edge = horizontal ? 14.0f : 12.0f;
  floor->i_transIn = engine::Ref<GameObject>(Child(*holder, "In", {-edge, 0, 0}));
  floor->i_transTeam = engine::Ref<GameObject>(Child(*holder, "Team", {-2, 0, 0}));
  floor->i_transEnemy = engine::Ref<GameObject>(Child(*holder, "Enemy", {2, 0, 0}));
  floor->i_transOut = engine::Ref<GameObject>(Child(*holder, "Out", {edge, 0, 0}));
  floor->i_objInDoor = engine::Ref<GameObject>(Child(*holder, "InDoor", {-edge - 1.0f, 0, 2}));
  floor->i_objInDoorEffect = engine::Ref<GameObject>(Child(*holder, "InDoorEffect", {-edge - 1.0f, 0, 2}));
  floor->i_objOutDoor = engine::Ref<GameObject>(Child(*holder, "OutDoor", {edge + 1.0f, 0, 2}));
  floor->i_objOutDoorEffect = engine::Ref<GameObject>(Child(*holder, "OutDoorEffect", {edge + 1.0f, 0, 2}));
  for (GameObject* door : {floor->i_objInDoor.Get(), floor->i_objOutDoor.Get()})
    door->AddComponent<engine::render::Renderer>()->material();
  // Only a vertical floor brings its own ground, set 0.1 lower than the anchors; a horizontal
  // floor gets its ground from the separate art that BuildArt makes.
  if (!horizontal) {
    Child(*holder, "Ground", {0, -0.1f, 0})->AddComponent<engine::render::Renderer>()->material();
    Child(*holder, "Terrain", {0, -0.1f, 0})->AddComponent<engine::render::Terrain>();
  }
  // These two come last, when the doors, their references and the renderers added above are all in
  // place.
  floor->InitDoor();
  floor->CollectRenderers();
}

// Floor art: the ground and its terrain, shaded by the region and chapter of the art's name.
void BuildArt(GameObject& root) {
  Child(root, "Ground", {0, 0, 0})->AddComponent<engine::render::Renderer>()->material();
  Child(root, "Terrain", {0, 0, 0})->AddComponent<engine::render::Terrain>();
  root.AddComponent<WeatherComponent>();
}

// Tells whether an effect of the common path keeps playing until its owner returns it. The match
// is exact, so "skill" loops but "skill_x" would be a one-shot that returns itself.
bool IsLoopingEffect(const std::string& name) {
  // The size must equal the number of names: a spare slot would hold a null pointer, which the
  // comparison below must not meet.
  static const std::array<const char*, 19> kLooping = {
      "skill_sp", "skill", "skill_ch", "tonado", "freeze",  "nerf",   "superman", "supersuperman", "poison",     "stun",
      "charm",    "stone", "slow",     "shield", "silence", "reflux", "overcost", "blood",         "weak_status"};
  for (const char* n : kLooping)
    if (name == n) return true;
  return false;
}

}  // namespace

CBattleTemplates& CBattleTemplates::Shared() {
  // Made on first use and never deleted, so it can still be used while other statics are being
  // destroyed at exit. The built-ins are registered before the first caller gets the reference.
  static CBattleTemplates* templates = [] {
    auto* t = new CBattleTemplates();
    t->RegisterBuiltIns();
    return t;
  }();
  return *templates;
}

// Accepts only ASCII letters, digits, underscore, hyphen and space, and at least one of them.
// "stage_N_3" passes; an empty name or one with a dot or a slash does not.
bool CBattleTemplates::IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

// Registering the same path and name again replaces the earlier builder. The name is not checked
// here, but Find refuses one that IsSafeName rejects, so such a builder could never be reached.
void CBattleTemplates::Register(ASSETPATH path, std::string name, Builder builder) {
  builders_[{path, std::move(name)}] = std::move(builder);
}

void CBattleTemplates::RegisterDefault(ASSETPATH path, Builder builder) { defaults_[path] = std::move(builder); }

// An exact name wins over the path's default, and null means neither exists. With the built-ins,
// an unknown weapon effect gets the default glow, while an unknown hero or stage gets null because
// those paths have no default. The pointer leads to the stored builder, not to a copy.
const CBattleTemplates::Builder* CBattleTemplates::Find(ASSETPATH path, std::string_view name) const {
  if (!IsSafeName(name)) return nullptr;
  if (auto it = builders_.find({path, std::string(name)}); it != builders_.end()) return &it->second;
  if (auto it = defaults_.find(path); it != defaults_.end()) return &it->second;
  return nullptr;
}

// On a path with a default this is true for every plain name, so it does not tell whether that
// name has a builder of its own.
bool CBattleTemplates::Has(ASSETPATH path, std::string_view name) const { return Find(path, name) != nullptr; }

// Returns null after a warning when nothing is found, so callers have to check the result.
GameObject* CBattleTemplates::Instantiate(ASSETPATH path, const std::string& name, GameObject* parent) const {
  const Builder* builder = Find(path, name);
  if (!builder) {
    engine::log::Warning("battle templates", std::string(AssetPathName(path)) + " '" +
                                                 (IsSafeName(name) ? name : std::string("(not a plain name)")) +
                                                 "' not found");
    return nullptr;
  }
  // The name has to be set before the builder runs: the default for common effects reads it to
  // choose between looping and one-shot.
  GameObject* object = GameObject::Create(name, parent);
  (*builder)(*object);
  return object;
}

GameObject* CBattleTemplates::InstantiateShot(ASSETPATH path, const std::string& name, GameObject* parent,
                                              ShotKind kind) const {
  // A name that is not plain goes to Instantiate for its warning and null. A registered shot keeps
  // its own script whatever the kind says: "arrow" asked for as MAGIC still flies straight.
  if (!IsSafeName(name) || builders_.count({path, name})) return Instantiate(path, name, parent);
  GameObject* object = GameObject::Create(name, parent);
  BuildEffect(*object, true, 1.0f);
  // A kind without a case here would give a shot that shows its effect but has no script to move
  // or land it.
  switch (kind) {
    case ShotKind::STRAIGHT: object->AddComponent<CShotObjScript>(); break;
    case ShotKind::MAGIC: object->AddComponent<CMagicShotObjScript>(); break;
    case ShotKind::TARGET: object->AddComponent<CTargetShotObjScript>(); break;
  }
  return object;
}

void CBattleTemplates::RegisterBuiltIns() {
  // Each unit template carries its kind.
  Register(ASSETPATH::HERO, kMelee, [](GameObject& o) { BuildUnit(o, AddKind<CMeleeHeroScript>); });
  Register(ASSETPATH::HERO, kPassiveMelee, [](GameObject& o) { BuildUnit(o, AddKind<CPassiveMeleeHeroScript>); });
  Register(ASSETPATH::HERO, kRanged, [](GameObject& o) { BuildUnit(o, AddKind<CRangedHeroScript>); });
  Register(ASSETPATH::HERO, kSupport, [](GameObject& o) { BuildUnit(o, AddKind<CSupportHeroScript>); });
  Register(ASSETPATH::HERO, kTower, [](GameObject& o) { BuildUnit(o, AddKind<CTowerHeroScript>); });
  Register(ASSETPATH::HERO, kDragon, [](GameObject& o) { BuildUnit(o, AddKind<CDragonScript>); });
  Register(ASSETPATH::HERO, kBeastkinRing, BuildRing);

  // Shots carry their effect until they land; they are returned by whoever fired them.
  RegisterDefault(ASSETPATH::EFFECT_WEAPON, [](GameObject& o) { BuildEffect(o, true, 1.0f); });
  // The straight shots (the healer's too) and the magic shots; the healer's glow returns itself.
  for (const char* key : {"arrow", "arrow_f", "arrow_i", "arrow_w", "arrow_d", "arrow_l", "bullet", "heal_att", "note"})
    Register(ASSETPATH::EFFECT_WEAPON, key, [](GameObject& o) {
      BuildEffect(o, true, 1.0f);
      o.AddComponent<CShotObjScript>();
    });
  for (const char* key :
       {"magic_f_att", "magic_i_att", "magic_w_att", "magic_d_att", "magic_l_att", "magic_518", "ball"})
    Register(ASSETPATH::EFFECT_WEAPON, key, [](GameObject& o) {
      BuildEffect(o, true, 1.0f);
      o.AddComponent<CMagicShotObjScript>();
    });
  Register(ASSETPATH::EFFECT_WEAPON, "heal", [](GameObject& o) { BuildEffect(o, false, 1.0f); });
  // The tower's bolts: strikes that do not fly.
  for (const char* key : {"target_razor_team", "target_razor_enemy"})
    Register(ASSETPATH::EFFECT_WEAPON, key, [](GameObject& o) {
      BuildEffect(o, true, 1.0f);
      o.AddComponent<CTargetShotObjScript>();
    });
  // For example "stun" loops, while a name outside the list plays for one second and returns
  // itself.
  RegisterDefault(ASSETPATH::EFFECT_COMMON, [](GameObject& o) { BuildEffect(o, IsLoopingEffect(o.name()), 1.0f); });
  RegisterDefault(ASSETPATH::EFFECT_SKILL, [](GameObject& o) { BuildEffect(o, false, 1.5f); });
  // These exact entries win over the default above, which would make both potions one-shot
  // effects.
  for (const char* key : {"game_hp", "game_mana"}) Register(ASSETPATH::EFFECT_COMMON, key, BuildPotion);

  Register(ASSETPATH::STAGE, kHorizontalFloor, [](GameObject& o) { BuildFloor(o, true); });
  Register(ASSETPATH::STAGE, kPlainVerticalFloor, [](GameObject& o) { BuildFloor(o, false); });
  // The vertical floors of the story levels, the sample lost stage, the tower, the trial and
  // the raid.
  for (const char* level : {"N_", "H_"})
    for (int n = 1; n <= 9; ++n)
      Register(ASSETPATH::STAGE, std::string("stage_") + level + std::to_string(n),
               [](GameObject& o) { BuildFloor(o, false); });
  // Names are matched with their case, so "stage_raid" here and "stage_Raid" below are two
  // separate entries.
  for (const char* name : {"stage_12", "stage_INFINITY", "stage_Trial", "stage_raid"})
    Register(ASSETPATH::STAGE, name, [](GameObject& o) { BuildFloor(o, false); });
  // The floors of the mode battles (the guild war's stairs too).
  for (const char* name : {"Stage_PVP_V2", "stage_PVP", "stage_Sanc", "stage_Sky", "stage_MAZE", "stage_Raid",
                           "Stage_GUILDWAR_NEW", "Stage_AWar"})
    Register(ASSETPATH::STAGE, name, [](GameObject& o) { BuildFloor(o, false); });
  // Floor art of the horizontal stages: the first region's chapters, the fallback and the
  // sample lost stage's art.
  for (int chapter = 0; chapter <= 2; ++chapter)
    for (int stage = 0; stage <= 5; ++stage)
      Register(ASSETPATH::STAGE, "1a_" + std::to_string(chapter) + "s_" + std::to_string(stage), BuildArt);
  // The loop above covers 18 names, from "1a_0s_0" to "1a_2s_5". With no default on this path, any
  // other art name finds nothing, so the fallback art needs an entry of its own.
  for (const char* name : {"9a_7s_3", CStageFloorScript::kFallbackArt, "12"})
    Register(ASSETPATH::STAGE, name, BuildArt);
}
