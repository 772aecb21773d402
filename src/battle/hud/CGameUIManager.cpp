#include "battle/hud/CGameUIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include "battle/hud/BattleHooks.h"

#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/hud/GameMessagePanel.h"
#include "battle/hud/HPGageScript.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/hud/InGameSkillInsensityScript.h"
#include "battle/hud/SkillUI.h"
#include "battle/hud/StageDropTessarScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/widgets/UIFollowTarget.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/random/EffectRandom.h"
#include "engine/render/WorldCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;
using engine::ui::Sprite;

namespace {

constexpr float kFlightSeconds = 1.5f;
// A flight that the tween never finished (no frames of tweens, a stopped token) lands anyway.
constexpr float kFlightFallbackRealSeconds = 3.0f;
constexpr float kTooltipSeconds = 2.5f;
constexpr int kMessagePanelDepth = 10;  // the centre banners' panel: over the gauges, under the popups
constexpr int kManaWidth = 560;
constexpr int kBagCellGap = 100;

int MainQuest() { return CUtils::GetMainQuest().nData; }

float RoundTenth(float v) { return std::nearbyint(v * 10.0f) / 10.0f; }

// The objects right under the HUD's root that make up its header and its slot bar (the mode
// HUDs' rows and labels among them).
constexpr std::array<std::string_view, 10> kHeaderParts = {"TopBar",       "StageName",    "PauseButton", "WaveMarker",
                                                           "DefenderName", "AttackerName", "Timer",       "EnemyRow",
                                                           "RageMode",     "RaidGage"};
constexpr std::array<std::string_view, 8> kSlotBarParts = {"ManaBack", "Mana1",    "Mana2",     "ManaText",
                                                           "Bottom",   "RButtons", "StageAuto", "SkyTeams"};

// Widens lo..hi to a rectangle's lowest and highest edges (one of no size is left out).
void GrowByRect(const engine::render::Rect& r, float& lo, float& hi) {
  if (r.h <= 0.0f || r.w <= 0.0f) return;
  lo = std::min(lo, r.y);
  hi = std::max(hi, r.top());
}

// The lowest and highest edges of the given widgets, those switched off or of no size apart.
void GrowByRects(const std::vector<engine::ui::Widget*>& widgets, float& lo, float& hi) {
  for (const engine::ui::Widget* w : widgets)
    if (w->enabled()) GrowByRect(w->WorldRect(), lo, hi);
}

// The lowest and highest edges of the widgets shown under an object.
void GrowByWidgets(const GameObject& part, float& lo, float& hi) {
  if (!part.activeInHierarchy()) return;
  GrowByRects(part.GetComponentsInChildren<engine::ui::Widget>(false), lo, hi);
}

template <std::size_t N>
bool IsPart(const std::array<std::string_view, N>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The widgets of one band's parts as the last look under the HUD's camera found them, part by
// part: which widgets a part has changes only with the objects under it (its membership stamp),
// and which parts there are only with the camera root's children (the HUD's other objects, the
// gauges and texts that come and go, change neither). Places and sizes (tweens, fills) are read
// anew at each measure. A part is looked into only while shown: the states under it then
// change only by changes under it.
struct KeptParts {
  // A shown widget of a group with its rectangle as last measured and what it was measured
  // from: its world stamp, height and pivot, and its width as last seen.
  struct Measured {
    const engine::ui::Widget* widget;
    const GameObject* object;     // the widget's object when it was found
    std::uint64_t stamp = ~0ull;  // ~0: not measured yet
    int width = 0, height = 0;
    engine::ui::Pivot pivot = engine::ui::Pivot::Center;
    engine::render::Rect rect;
  };
  // The widgets of the part's own object, or of one object right under it and everything under
  // that (a hero slot of the slot bar), in the order a walk of the part meets them.
  // The edges an object's widgets reached when last measured, kept with what they were
  // measured at: the object's subtree stamp (nothing under it moved, resized or switched since)
  // and world stamp (nothing above it moved).
  struct Bounds {
    std::uint64_t subtree = ~0ull, world = ~0ull;  // ~0: not measured yet
    float lo = 0.0f, hi = 0.0f;
  };
  struct Group {
    const GameObject* object;
    std::uint64_t creation = 0;   // the object's creation number
    std::uint64_t stamp = ~0ull;  // its membership stamp when looked into
    std::vector<Measured> widgets;
    Bounds bounds;
  };
  struct Part {
    const GameObject* object;
    std::uint64_t stamp = ~0ull;  // ~0: not looked into yet
    // The part's own widgets first, then one group per object right under it: a change under
    // one hero slot (its glow switched) looks into that slot alone again.
    std::vector<Group> groups;
    Bounds bounds;
  };
  // The HUD's camera as the last look found it, while nothing under the HUD changed.
  const GameObject* hud = nullptr;
  std::uint64_t hudStamp = ~0ull;
  const engine::ui::UICamera* camera = nullptr;
  const GameObject* root = nullptr;
  std::uint64_t rootCreation = 0;
  std::uint64_t rootStamp = ~0ull;  // the root's structure stamp when its children were compared
  std::vector<std::pair<const GameObject*, std::uint64_t>> children;  // the root's, with creation numbers
  std::vector<Part> parts;
  // Objects measured whole beside the parts (the bag's cells), in the order given.
  std::vector<Group> cells;
};

// Reads the widgets under a group's object again, shown or not, when a widget under it came,
// went or moved to another place in the tree since the last read (its membership stamp: a glow
// switched on or off is no such change, and which widgets show is read at each measure); `own`:
// the object's own widgets alone. A widget found again on the same object keeps what was
// measured of it: its rectangle stands while its stamp, height and pivot do.
void KeepGroupWidgets(KeptParts::Group& g, bool own) {
  if (g.stamp == g.object->WidgetMembershipStamp()) return;
  g.stamp = g.object->WidgetMembershipStamp();
  const std::vector<engine::ui::Widget*> found = own ? g.object->GetComponents<engine::ui::Widget>()
                                                     : g.object->GetComponentsInChildren<engine::ui::Widget>(true);
  std::vector<KeptParts::Measured> widgets;
  widgets.reserve(found.size());
  std::size_t before = 0;  // the walk meets the widgets found again in the order it met them
  for (const engine::ui::Widget* w : found) {
    const GameObject* o = &w->gameObject();
    std::size_t at = before;
    while (at < g.widgets.size() && (g.widgets[at].widget != w || g.widgets[at].object != o)) ++at;
    if (at < g.widgets.size()) {
      widgets.push_back(g.widgets[at]);
      before = at + 1;
    } else {
      widgets.push_back({w, o});
    }
  }
  g.widgets = std::move(widgets);
}

// As GrowByRects over the shown widgets of a group, each rectangle measured again only when its
// widget moved or resized; `world`: the group's object's world stamp as just read (each
// widget's is found from it, walking up only to the object). The group's object is shown.
void GrowByGroup(KeptParts::Group& g, std::uint64_t world, float& lo, float& hi) {
  const engine::Transform& top = g.object->transform();
  for (KeptParts::Measured& m : g.widgets) {
    const engine::ui::Widget& w = *m.widget;
    // As a walk of the shown objects meets them: on, on an object shown.
    if (!w.enabled() || !m.object->activeInHierarchy()) continue;
    const std::uint64_t stamp = w.transform().WorldStampUnder(top, world);
    // A widget's lowest and highest edges follow its world place and scale, height and pivot,
    // not its width (a gauge's fill that shortens): a width that stays above nothing leaves them
    // and its having a size as they were measured (the kept x and width are read by no one).
    const int width = w.width();
    if (m.stamp != stamp || m.height != w.height() || m.pivot != w.pivot() || (m.width > 0) != (width > 0))
        [[unlikely]] {
      m.stamp = stamp;
      m.height = w.height(), m.pivot = w.pivot();
      m.rect = w.WorldRect();
    }
    m.width = width;
    GrowByRect(m.rect, lo, hi);
  }
}

// Widens lo..hi to the edges kept in `kept` while the object's subtree stamp and its world
// stamp `world` (as just read) still read as they were measured at; else measures them anew
// with `measure` (which widens the range it is given and is handed `world`) and keeps them.
// The same edges as measuring each time: a range is the lowest and highest of its rectangles'
// edges, whichever way they are grouped.
template <class Measure>
void GrowByKeptBounds(const GameObject& o, std::uint64_t world, KeptParts::Bounds& kept, float& lo, float& hi,
                      Measure&& measure) {
  const std::uint64_t subtree = o.transform().SubtreeStamp();
  if (kept.subtree != subtree || kept.world != world) {
    kept.lo = std::numeric_limits<float>::max();
    kept.hi = std::numeric_limits<float>::lowest();
    measure(kept.lo, kept.hi, world);
    kept.subtree = subtree;
    kept.world = world;
  }
  lo = std::min(lo, kept.lo);
  hi = std::max(hi, kept.hi);
}

// As GrowByGroup, after the group's widgets were read again if something under it changed; its
// edges are kept while nothing under its object or above it moved. `world`: the object's world
// stamp as just read.
void GrowByKeptGroup(KeptParts::Group& g, std::uint64_t world, bool own, float& lo, float& hi) {
  GrowByKeptBounds(*g.object, world, g.bounds, lo, hi, [&g, own](float& glo, float& ghi, std::uint64_t at) {
    KeepGroupWidgets(g, own);
    GrowByGroup(g, at, glo, ghi);
  });
}

// Widens lo..hi to the edges of a shown part's widgets, each group under it looked at and
// measured only if it changed; `world`: the part's world stamp as just read.
void MeasurePart(KeptParts::Part& part, std::uint64_t world, float& lo, float& hi) {
  const engine::Transform& pt = part.object->transform();
  // The objects right under the part change only with which widgets are under it.
  if (part.stamp != part.object->WidgetMembershipStamp()) {
    part.stamp = part.object->WidgetMembershipStamp();
    const auto& under = pt.children();
    bool sameChildren = part.groups.size() == under.size() + 1;
    for (std::size_t i = 0; sameChildren && i < under.size(); ++i)
      sameChildren = part.groups[i + 1].object == under[i] && part.groups[i + 1].creation == under[i]->creationOrder();
    if (!sameChildren) {
      part.groups.assign(1, {part.object});
      for (const GameObject* child : under) part.groups.push_back({child, child->creationOrder()});
    }
    // The part's own widgets are read again at each change under it; a group under it only
    // when something under its object changed.
    part.groups[0].stamp = ~0ull;
  }
  // The part's own widgets are measured again at each change under it (its subtree stamp
  // counts its children's changes too); the widgets that did not move keep their measures.
  // The groups under it find their world stamps from the part's.
  part.groups[0].bounds = {};
  GrowByKeptGroup(part.groups[0], world, true, lo, hi);
  for (std::size_t i = 1; i < part.groups.size(); ++i)
    GrowByKeptGroup(part.groups[i], part.groups[i].object->transform().WorldStampUnder(pt, world), false, lo, hi);
}

// The lowest and highest edges of the shown widgets of the named parts under the HUD's camera.
template <std::size_t N>
void GrowByParts(const GameObject& hud, const std::array<std::string_view, N>& names, KeptParts& kept, float& lo,
                 float& hi) {
  if (!engine::FrameCachesOn()) {
    const auto* cam = hud.GetComponentInChildren<engine::ui::UICamera>(true);
    const GameObject& root = cam ? cam->gameObject() : hud;
    for (const GameObject* child : root.transform().children())
      if (child && IsPart(names, child->name())) GrowByWidgets(*child, lo, hi);
    return;
  }
  if (kept.hud != &hud || kept.hudStamp != hud.StructureStamp()) {
    kept.hud = &hud;
    kept.hudStamp = hud.StructureStamp();
    kept.camera = hud.GetComponentInChildren<engine::ui::UICamera>(true);
  }
  const GameObject& root = kept.camera ? kept.camera->gameObject() : hud;
  const auto& children = root.transform().children();
  // The root's children change only with a change under it (its structure stamp).
  bool same = kept.root == &root && kept.rootCreation == root.creationOrder();
  if (same && kept.rootStamp != root.StructureStamp()) {
    same = kept.children.size() == children.size();
    for (std::size_t i = 0; same && i < children.size(); ++i)
      same = kept.children[i].first == children[i] && kept.children[i].second == children[i]->creationOrder();
  }
  kept.rootStamp = root.StructureStamp();
  if (!same) {
    kept.root = &root;
    kept.rootCreation = root.creationOrder();
    kept.children.clear();
    kept.parts.clear();
    for (const GameObject* child : children) {
      kept.children.emplace_back(child, child ? child->creationOrder() : 0);
      if (child && IsPart(names, child->name())) kept.parts.push_back({child});
    }
  }
  // The parts find their world stamps from the root's.
  const std::uint64_t rootWorld = root.transform().WorldStamp();
  for (KeptParts::Part& part : kept.parts) {
    if (!part.object->activeInHierarchy()) continue;
    // A part nothing moved, resized or switched in or above since it was measured reaches
    // where it did; else each group under it is looked at, and measured only if it changed.
    GrowByKeptBounds(*part.object, part.object->transform().WorldStampUnder(root.transform(), rootWorld), part.bounds,
                     lo, hi,
                     [&part](float& plo, float& phi, std::uint64_t world) { MeasurePart(part, world, plo, phi); });
  }
}

// The lowest and highest edges of the widgets shown under each of the objects, as GrowByWidgets
// over each, with what is kept of each object's widgets.
template <class T>
void GrowByObjects(const std::vector<T*>& objects, KeptParts& kept, float& lo, float& hi) {
  if (!engine::FrameCachesOn()) {
    for (const T* o : objects) GrowByWidgets(o->gameObject(), lo, hi);
    return;
  }
  kept.cells.resize(objects.size(), {nullptr});
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const GameObject& o = objects[i]->gameObject();
    KeptParts::Group& g = kept.cells[i];
    if (g.object != &o || g.creation != o.creationOrder()) g = {&o, o.creationOrder()};
    if (!o.activeInHierarchy()) continue;
    GrowByKeptGroup(g, o.transform().WorldStamp(), false, lo, hi);
  }
}

KeptParts g_headerParts, g_slotBarParts;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The bands over the field

engine::render::Rect CGameUIManager::HeaderRect() const {
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  GrowByParts(gameObject(), kHeaderParts, g_headerParts, lo, hi);
  GrowByObjects(i_dropTessars, g_headerParts, lo, hi);
  if (lo > hi) return {};
  const engine::render::VirtualScreen& s = engine::render::CurrentScreen();
  const float top = s.height * 0.5f;
  return {-s.width * 0.5f, lo, s.width, std::max(0.0f, top - lo)};
}

engine::render::Rect CGameUIManager::SlotBarRect() const {
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  GrowByParts(gameObject(), kSlotBarParts, g_slotBarParts, lo, hi);
  if (lo > hi) return {};
  const engine::render::VirtualScreen& s = engine::render::CurrentScreen();
  const float bottom = -s.height * 0.5f;
  return {-s.width * 0.5f, bottom, s.width, std::max(0.0f, hi - bottom)};
}

// ---------------------------------------------------------------------------------------------
// Set-up

CGameController* CGameUIManager::Controller() {
  if (!m_gameController) {
    GameObject* o = GameObject::FindWithTag("GameController");
    m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
  }
  return m_gameController;
}

void CGameUIManager::Awake() {
  BattleHudBase::Awake();
  Controller();
  Build();
}

void CGameUIManager::Build() {
  auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  GameObject* root = cam ? &cam->gameObject() : &gameObject();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);

  // The gauges and texts over the units, below everything else of the HUD.
  i_objHUDRoot = GameObject::Create("HUDRoot", root);
  i_objHUDRoot->AddComponent<engine::ui::Panel>()->SetDepth(-10);
  // Their followers are placed in one pass a frame.
  m_followers = i_objHUDRoot->AddComponent<UIFollowGroup>();

  // Top: stage title and the wave markers.
  layerui::MakeSprite("TopBar", root, {0, 600, 0}, 720, 80, "play_top_bar", Color(0, 0, 0, 0.45f), 1);
  i_labelStageName = layerui::MakeLabel("StageName", root, {-170, 600, 0}, 360, 50, 30, 2, text);
  // The pause button in the top bar's corner, the wave markers left of it.
  layerui::MakeButton(
      "PauseButton", root, {318, 600, 0}, 68, 68, "II", [this] { OnClickPauseButton(); }, nullptr, 3);
  for (int i = 0; i < kWaveMarkers; ++i) {
    GameObject* marker = GameObject::Create("WaveMarker", root);
    marker->transform().SetLocalPosition({250.0f - 44.0f * i, 600, 0});
    auto* dot = marker->AddComponent<Sprite>();
    dot->SetSpriteName("play_indi_point_a");
    dot->SetSize(30, 30);
    dot->SetColor(Color::FromBytes(0x8a, 0x96, 0xb0));
    dot->SetDepth(2);
    if (i > 0) {
      Label* l = layerui::MakeLabel("Wave", marker, {0, 0, 0}, 40, 36, 25, 3, Color::White());
      (void)l;
    }
    marker->SetActive(false);
    i_objWave.push_back(marker);
  }

  // The bag row under the top bar: one cell per dropped token, the flying token and its landing.
  GameObject* bag = GameObject::Create("Bag", root);
  bag->transform().SetLocalPosition({-300, 520, 0});
  for (int i = 0; i < kBagCells; ++i) {
    GameObject* cell = GameObject::Create("DropCell", bag);
    cell->transform().SetLocalPosition({static_cast<float>(i * kBagCellGap), 0, 0});
    auto* script = cell->AddComponent<StageDropTessarScript>();
    cell->SetActive(false);
    i_dropTessars.push_back(script);
  }
  i_objDropTessar = &layerui::MakeSprite("DropTessar", bag, {0, 0, 0}, 64, 64, "tessar_default",
                                         Color::FromBytes(0xff, 0xd8, 0x6b), 50)
                         ->gameObject();
  i_objDropTessar->SetActive(false);
  i_objDropTessarImpact = &layerui::MakeSprite("DropImpact", bag, {0, 0, 0}, 96, 96, "tessar_impact",
                                               Color(1.0f, 0.9f, 0.5f, 0.5f), 49)
                               ->gameObject();
  i_objDropTessarImpact->SetActive(false);

  // Bottom: the mana gauge over the hero slots.
  layerui::MakeSprite("ManaBack", root, {0, -420, 0}, kManaWidth + 8, 26, "play_mana_bg", Color(0, 0, 0, 0.6f), 1);
  i_spriteMana1 = layerui::MakeSprite("Mana1", root, {0, -420, 0}, kManaWidth, 18, "play_mana_01",
                                      Color::FromBytes(0x9a, 0xd0, 0xff), 2);
  i_spriteMana2 = layerui::MakeSprite("Mana2", root, {0, -420, 0}, kManaWidth, 18, "play_mana_02",
                                      Color::FromBytes(0x3a, 0x8a, 0xfe), 3);
  for (Sprite* s : {i_spriteMana1, i_spriteMana2}) {
    s->SetType(engine::ui::SpriteType::Filled);
    s->SetFillAmount(0.0f);
  }
  i_labelMana = layerui::MakeLabel("ManaText", root, {0, -392, 0}, 300, 30, 22, 4, text);
  i_objBottom = GameObject::Create("Bottom", root);
  i_objBottom->transform().SetLocalPosition({0, -540, 0});
  for (int i = 0; i < kHeroSlots; ++i) {
    GameObject* slot = GameObject::Create("HeroSlot", i_objBottom);
    auto* hero = slot->AddComponent<InGameHeroScript>();
    hero->TakeRefreshToHud();
    m_refreshedSlots.push_back(hero);
    i_InGameHeroButtons.push_back(hero);
  }
  // Slot 0 is the leader's, with the large frame.
  for (std::size_t i = 0; i < i_InGameHeroButtons.size(); ++i) i_InGameHeroButtons[i]->m_isLarge = i == 0;
  LayHeroSlots(kShownHeroSlots);

  // Middle: guide text, tooltip, blitz badge, banners, cut-in and the timing gauge.
  i_labelGuide = layerui::MakeLabel("Guide", root, {0, 160, 0}, 640, 60, 30, 30, Color::FromBytes(0xff, 0xf0, 0xa0));
  i_labelGuide->gameObject().SetActive(false);
  i_objSkillTooltip = GameObject::Create("SkillTooltip", root);
  i_objSkillTooltip->transform().SetLocalPosition({0, 380, 0});
  // Across the screen: the mode HUDs' team names along the edges stay hidden behind it.
  layerui::MakeSprite("Back", i_objSkillTooltip, {0, 0, 0}, 704, 130, "play_tooltip_bg",
                      Color(0.05f, 0.07f, 0.12f, 0.85f), 30);
  i_labelSkillTitle = layerui::MakeLabel("Title", i_objSkillTooltip, {0, 36, 0}, 600, 40, 30, 31, Color::White());
  i_labelSkillDesc = layerui::MakeLabel("Desc", i_objSkillTooltip, {0, -20, 0}, 600, 70, 24, 31, text);
  i_objSkillTooltip->SetActive(false);
  i_spriteBlitzCombo = layerui::MakeSprite("BlitzCombo", root, {270, 300, 0}, 120, 60, "play_blitz_02",
                                           Color::FromBytes(0xff, 0x60, 0x40), 32);
  i_spriteBlitzCombo->gameObject().SetActive(false);

  // The centre banners stand in the middle of the screen, over the field: clear of the header's
  // marks (the rage banner below the opponent's row), the skill-power banner of a skin's cast
  // below the cut-in's art. Their panel draws over the units' gauges (panels 1 to 6) and under
  // the popups (50).
  GameObject* messages = GameObject::Create("MessagePanel", root);
  messages->transform().SetLocalPosition({0, 0, 0});
  messages->AddComponent<engine::ui::Panel>()->SetDepth(kMessagePanelDepth);
  i_messagePanel = messages->AddComponent<GameMessagePanel>();
  i_skillUI = GameObject::Create("SkillUI", root)->AddComponent<SkillUI>();
  i_scSkillIntensityPopup = GameObject::Create("SkillIntensity", root)->AddComponent<InGameSkillInsensityScript>();
  BuildPausePanel(root);
  BuildResultScreens(root);
}

void CGameUIManager::Start() {
  // Set-up before the first frame: the title, the auto-skill flag, the markers, empty bag.
  SetUpStage();
  if (CGameController* c = Controller()) c->AutoSkill(CUserData::Instance().userInfoData.isAutoPlay);
  // The unattended run's speed and automatic casts (and its long-run exit) come after.
  BattleHudBase::Start();
}

std::string CGameUIManager::StageTitle() {
  CGameManager& gm = CGameManager::Instance();
  const auto& stage = gm.m_currentStageInfo;
  if (!stage) return "";
  const StageType type = stage->nStageType;
  if (type == StageType::INFINITY_) return Format(Localization::Get("INFINITY_MODE_PLAY"), gm.InfinityLevel());
  if (stage->nId == 1001) return Localization::Get("STAGE_NAME_1001");
  const std::string stageName = Localization::Get(Format("STAGE_NAME_{0}", stage->nId));
  switch (type) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT: return Format("{0} - {1}", GameMessagePanel::ChapterNameCut(stage->nChapterId), stageName);
    case StageType::MEMORY: return stageName;
    default:
      return Format("{0} - {1}", Localization::Get(Format("CHAPTER_NAME_{0}", stage->nChapterId)), stage->nId % 10);
  }
}

void CGameUIManager::SetUpStage() {
  if (i_labelStageName) i_labelStageName->SetText(StageTitle());
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  const int waves = stage ? stage->nWaveCount : 0;
  for (int i = 0; i < static_cast<int>(i_objWave.size()); ++i) {
    GameObject* marker = i_objWave[i];
    marker->SetActive(i < waves);
    if (i > 0 && i < waves)
      if (auto* l = marker->transform().Find("Wave")
                        ? marker->transform().Find("Wave")->gameObject().GetComponent<Label>()
                        : nullptr)
        l->SetText(std::to_string(waves - i));
  }
  for (StageDropTessarScript* cell : i_dropTessars) cell->gameObject().SetActive(false);
  if (i_objSkillTooltip) i_objSkillTooltip->SetActive(false);
  if (i_spriteBlitzCombo) i_spriteBlitzCombo->gameObject().SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Per frame: the back key and the mana gauge

void CGameUIManager::Update() {
  StepTexts();
  if (!engine::input::Input::GetBackKeyDown()) return;
  // A layer open above the HUD takes the key (it switches the HUD camera's input off).
  const auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  if (!CUtils::IsCollisionEnabled(cam) || CUserData::Instance().userInfoData.isTutorial) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  OnClickBackButton();
}

int CGameUIManager::EaseMana(int nShown, int nReal) {
  if (nReal > nShown) return std::clamp(nShown + std::clamp((nReal - nShown) / 30, 1, 100), 0, nReal);
  const int step = std::clamp((nShown - nReal) / 10, 1, 100);
  return std::clamp(nShown - step, nReal, std::max(nShown, nReal));
}

// "[5AAAFE]{0}[-] / {1}" written out, the shown mana its counting number: it eases to the real
// one frame by frame.
void CGameUIManager::WriteManaText(int nShown, int nMax, CountingText& text) {
  text.Start();
  text.Append("[5AAAFE]");
  text.AppendCounted(nShown);
  text.Append("[-] / ");
  text.AppendNumber(nMax);
}

std::string CGameUIManager::ManaText(int nShown, int nMax) {
  CountingText text;
  WriteManaText(nShown, nMax, text);
  return std::string(text.text());
}

namespace {
// Each started one that is on and not going, with what the refresh is given.
template <class T, class... Given>
void RefreshStarted(const std::vector<T*>& list, const Given&... given) {
  for (T* t : list)
    if (t->started() && t->enabled() && t->gameObject().activeInHierarchy() && !t->IsDestroying()) t->Refresh(given...);
}
}  // namespace

void CGameUIManager::StepTexts() {
  // Each as its own update would: once started, while on. The HUD updates before any of them
  // (it was made first), so a text added later in the frame starts from this frame's clock,
  // as it did.
  const float delta = engine::Time::deltaTime();
  for (engine::ui::FloatingText* t : m_steppedTexts)
    if (t->started() && t->enabled() && t->gameObject().activeInHierarchy() && !t->IsDestroying()) t->Step(delta);
}

void CGameUIManager::RefreshGagesAndSlots() {
  RefreshStarted(m_refreshedSlots, CGameManager::Instance().m_gameStatus);
  RefreshStarted(m_refreshedGages);
}

void CGameUIManager::LateUpdate() {
  UpdateManaGage();
  // The slots were made right after the HUD and the gauges later: each is refreshed where its
  // own late update came.
  RefreshGagesAndSlots();
}

void CGameUIManager::UpdateManaGage() {
  const CGameController* c = Controller();
  if (!c) return;
  const int real = c->m_nCurrentMana;
  const int max = c->m_nMaxMana;
  const bool rising = real > m_nCurrentMana;
  m_nCurrentMana = EaseMana(m_nCurrentMana, real);
  // A maximum of 0 shows an empty gauge.
  auto share = [max](int v) { return max > 0 ? static_cast<float>(v) / static_cast<float>(max) : 0.0f; };
  if (i_spriteMana1) i_spriteMana1->SetFillAmount(share(m_nCurrentMana) + 0.01f);
  if (i_spriteMana2) i_spriteMana2->SetFillAmount(rising ? share(m_nCurrentMana) : share(real));
  if (i_labelMana && (m_nCurrentMana != m_nLabelMana || max != m_nLabelMaxMana)) {
    // Written into the kept text and then into the label's own room, no text made for each
    // number: a shown mana of as many digits under the same maximum over the last one's digits.
    const bool sameMax = max == m_nLabelMaxMana;
    m_nLabelMana = m_nCurrentMana;
    m_nLabelMaxMana = max;
    if (!sameMax || !m_manaText.WriteOver(m_nCurrentMana, *i_labelMana)) {
      WriteManaText(m_nCurrentMana, max, m_manaText);
      m_manaText.Finish(*i_labelMana);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Slots, markers, badge

void CGameUIManager::SetHeroList() {
  CGameController* c = Controller();
  if (!c) return;
  const int units = static_cast<int>(c->m_objMyHeros.size());
  LayHeroSlots(std::clamp(units, static_cast<int>(kShownHeroSlots), static_cast<int>(kHeroSlots)));
  for (int i = 0; i < units; ++i) SetHeroButton(i);
}

void CGameUIManager::LayHeroSlots(int count) {
  // Five slots 144 apart fill the 720-wide row; six are drawn at five sixths of that.
  const float scale = count > kShownHeroSlots ? static_cast<float>(kShownHeroSlots) / static_cast<float>(count) : 1.0f;
  const float pitch = 144.0f * scale;
  for (int i = 0; i < static_cast<int>(i_InGameHeroButtons.size()); ++i) {
    engine::Transform& t = i_InGameHeroButtons[i]->transform();
    t.SetLocalPosition({pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f), 0, 0});
    t.SetLocalScale({scale, scale, 1.0f});
    i_InGameHeroButtons[i]->gameObject().SetActive(i < count);
  }
}

void CGameUIManager::SetHeroButton(int nIndex) {
  CGameController* c = Controller();
  if (!c || nIndex < 0 || nIndex >= static_cast<int>(c->m_objMyHeros.size()) ||
      nIndex >= static_cast<int>(i_InGameHeroButtons.size()))
    return;
  const CAIBaseScript* unit = c->m_objMyHeros[nIndex].Get();
  if (!unit || !unit->m_heroData) return;
  i_InGameHeroButtons[nIndex]->SetHeroData(*unit->m_heroData, unit->m_heroStat, nIndex);
}

void CGameUIManager::SetWavePoint(int nIndex, int nMaxIndex) {
  const int a = nMaxIndex - nIndex;
  for (int i = 0; i < nMaxIndex && i < static_cast<int>(i_objWave.size()); ++i) {
    GameObject* marker = i_objWave[i];
    auto* dot = marker->GetComponent<Sprite>();
    engine::Transform* lt = marker->transform().Find("Wave");
    Label* label = lt ? lt->gameObject().GetComponent<Label>() : nullptr;
    if (i == a) {
      dot->SetSpriteName("play_indi_point_b");
      dot->SetColor(Color::FromBytes(0xff, 0xd2, 0x4a));
      dot->MakePixelPerfect();
      if (a != 0 && label) {
        label->SetColor(Color::FromBytes(0xff, 0xff, 0x00));
        label->SetFontSize(28);
      }
    } else {
      dot->SetSpriteName("play_indi_point_a");
      dot->SetColor(Color::FromBytes(0x8a, 0x96, 0xb0));
      dot->MakePixelPerfect();
      if (i > 0 && label) {
        label->SetColor(i < a ? Color::White() : Color::FromBytes(0x80, 0x80, 0x80));
        label->SetFontSize(25);
      }
    }
  }
}

void CGameUIManager::SetBlitzCombo(int nCombo) {
  if (!i_spriteBlitzCombo) return;
  if (nCombo >= 2 && nCombo <= 4) {
    i_spriteBlitzCombo->SetSpriteName(Format("play_blitz_0{0}", nCombo));
    i_spriteBlitzCombo->gameObject().SetActive(true);
  } else {
    i_spriteBlitzCombo->gameObject().SetActive(false);
  }
}

// ---------------------------------------------------------------------------------------------
// Banners

void CGameUIManager::ShowStartMessage() {
  if (i_messagePanel) i_messagePanel->ShowStartMessage();
}
void CGameUIManager::ShowBossMessage() {
  if (i_messagePanel) i_messagePanel->ShowBossMessage();
}
void CGameUIManager::ShowVictoryMessage() {
  if (i_messagePanel) i_messagePanel->ShowVictoryMessage();
}
void CGameUIManager::ShowGameOverMessage() {
  if (i_messagePanel) i_messagePanel->ShowGameOverMessage();
}
void CGameUIManager::ShowDrawMessage() {
  if (i_messagePanel) i_messagePanel->ShowDrawMessage();
}
void CGameUIManager::ShowTimeUpMessage() {
  if (i_messagePanel) i_messagePanel->ShowTimeUpMessage();
}
void CGameUIManager::ShowRetryMessage() {
  if (i_messagePanel) i_messagePanel->ShowRetryMessage();
}
void CGameUIManager::ShowSkillPowerMessage(int nStep, bool isSkin) {
  BattleHudBase::ShowSkillPowerMessage(nStep, isSkin);  // the record of skill calls
  if (i_messagePanel) i_messagePanel->ShowSkillPowerMessage(nStep, isSkin);
}

void CGameUIManager::ShowGuideText(const std::string& strText) {
  if (!i_labelGuide) return;
  i_labelGuide->SetText(strText);
  i_labelGuide->gameObject().SetActive(true);
}

void CGameUIManager::HideGuideText() {
  if (i_labelGuide) i_labelGuide->gameObject().SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Gauges and floating texts over the units

IHPGage* CGameUIManager::ShowHPGage(CAIBaseScript& unit, float fUpFactor) {
  HPGageScript*& gage = m_gages[&unit];
  if (!gage) {
    GameObject* o = GameObject::Create("HPGage", i_objHUDRoot ? i_objHUDRoot : &gameObject());
    gage = o->AddComponent<HPGageScript>();
    gage->TakeRefreshToHud();
    m_refreshedGages.push_back(gage);
    auto* follow = o->AddComponent<UIFollowTarget>();
    follow->target = engine::Ref<GameObject>(&unit.gameObject());
    follow->fUpfactor = fUpFactor;
    // Both live on the gauge's object, so the gauge outlives no call of its follower.
    follow->onPlaced = [g = gage] { g->KeepOnScreen(); };
    if (m_followers) m_followers->Add(*follow);
  }
  gage->ShowHPGage(unit);
  return gage;
}

IHUDText* CGameUIManager::ShowHPText(CAIBaseScript& unit, float fUpFactor) {
  HUDTextScript*& holder = m_texts[&unit];
  if (!holder) {
    GameObject* o = GameObject::Create("HUDText", i_objHUDRoot ? i_objHUDRoot : &gameObject());
    holder = o->AddComponent<HUDTextScript>();
    holder->Build();
    holder->m_hudText->StepByOwner();
    m_steppedTexts.push_back(holder->m_hudText);
    auto* follow = o->AddComponent<UIFollowTarget>();
    follow->target = engine::Ref<GameObject>(&unit.gameObject());
    follow->fUpfactor = fUpFactor;
    follow->disableIfInvisible = false;
    if (m_followers) m_followers->Add(*follow);
  }
  return holder;
}

void CGameUIManager::SetGameCamera(engine::render::WorldCamera* camera) {
  if (!i_objHUDRoot) return;
  for (UIFollowTarget* follow : i_objHUDRoot->GetComponentsInChildren<UIFollowTarget>(true))
    follow->SetGameCamera(camera);
}

// ---------------------------------------------------------------------------------------------
// The token flight into the bag

void CGameUIManager::SetCellFace(StageDropTessarScript& cell, const std::string& strDrop) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = strDrop.find('_', from);
    parts.push_back(strDrop.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (parts.size() >= 4) {
    const std::string& p = parts[3];
    if (!p.empty() && (p[0] == 'P' || p[0] == 'J')) cell.SetTessarEtc();
    else if (!p.empty() && p[0] == 'W') {
      const auto weapon = WeaponRewardCode::Parse(p);
      if (!weapon) engine::log::Warning("battle bag", weapon.error());
      cell.SetTessarWeapon(weapon ? weapon->nLevel : 0);
    } else cell.SetTessarHero(CUtils::ParseInt(p));
    return;
  }
  const std::string& p = parts[0];
  if (!p.empty() && (p[0] == 'H' || p[0] == 'G')) cell.SetTessarHero(CUtils::ParseInt(std::string_view(p).substr(1)));
  else cell.SetTessarHero(CUtils::ParseInt(p));
}

void CGameUIManager::ShowDropTessar(GameObject* obj) {
  // A flight still under way lands first: one token at a time.
  if (m_nLanded < m_nFlight) CompleteDropTessar();
  const int flight = ++m_nFlight;
  m_dropToken = engine::Ref<GameObject>(obj);
  CGameManager& gm = CGameManager::Instance();
  CGameController* c = Controller();
  const int wave = c ? c->m_nCurrentWave - 1 : -1;
  const bool hasCell = m_nDropIndex >= 0 && m_nDropIndex < static_cast<int>(i_dropTessars.size());
  m_nFlightCell = hasCell ? m_nDropIndex : -1;
  if (wave >= 0 && wave < static_cast<int>(gm.m_currentStageDrops.size()) && hasCell)
    SetCellFace(*i_dropTessars[m_nDropIndex], gm.m_currentStageDrops[wave]);
  else
    engine::log::Warning("battle hud",
                         Format("token {0} of wave {1} has no drop text or bag cell", m_nDropIndex, wave + 1));

  if (i_objDropTessarImpact) i_objDropTessarImpact->SetActive(false);
  if (i_objDropTessar) {
    i_objDropTessar->SetActive(true);
    if (obj) {
      if (engine::render::WorldCamera* world = engine::render::WorldCamera::ForLayer(obj->layer())) {
        const Vec3 screen = world->WorldToScreenPoint(obj->transform().position());
        i_objDropTessar->transform().SetPosition(engine::render::ScreenToUIWorldPoint(screen));
      }
    }
    Vec3 local = i_objDropTessar->transform().localPosition();
    local.z = 0.0f;
    i_objDropTessar->transform().SetLocalPosition(local);
    const int r = engine::EffectRandom::Range(-200, 200);
    std::vector<Vec3> path{local,
                           {local.x * 0.5f + static_cast<float>(r), local.y * 0.5f, 0},
                           {static_cast<float>(m_nDropIndex * kBagCellGap), 0, 0}};
    CSoundManager::Instance().PlayUISound(UISound::DROP_HERO3);
    engine::tween::TweenArgs args;
    args.name = "DropTessar";
    args.time = kFlightSeconds;
    args.isLocal = true;
    args.ease = engine::tween::Ease::EaseInOutCubic;
    args.onCompleteFn = [this, flight] {
      if (m_nLanded < flight && m_nFlight == flight) CompleteDropTessar();
    };
    engine::tween::Tweens::MoveAlongPath(i_objDropTessar, path, args);
  }
  if (c) {
    engine::tween::TweenArgs tint;
    tint.name = "floorColor";
    tint.time = 0.4f;
    tint.delay = 0.8f;
    tint.onUpdateColor = [this](Color colour) {
      if (CGameController* gc = Controller()) gc->SetFloorTint(colour);
    };
    engine::tween::Tweens::ColorTo(&c->gameObject(), Color(0, 0, 0, 1), Color::White(), tint);
  }
  StartRoutine(DropFallback(flight));
}

engine::Routine CGameUIManager::DropFallback(int nFlight) {
  co_await engine::WaitRealSeconds(kFlightFallbackRealSeconds);
  if (m_nLanded < nFlight && m_nFlight == nFlight) {
    engine::log::Warning("battle hud", "the token's flight did not end: it lands now");
    CompleteDropTessar();
  }
}

void CGameUIManager::CompleteDropTessar() {
  if (m_nLanded >= m_nFlight) return;
  m_nLanded = m_nFlight;
  CSoundManager::Instance().PlayUISound(UISound::DROP_HERO4);
  if (i_objDropTessar) {
    engine::tween::Tweens::StopByName(i_objDropTessar, "DropTessar");
    i_objDropTessar->SetActive(false);
    if (i_objDropTessarImpact) {
      i_objDropTessarImpact->transform().SetPosition(i_objDropTessar->transform().position());
      i_objDropTessarImpact->SetActive(true);
    }
  }
  // The world token goes back to the pool.
  if (GameObject* t = m_dropToken.Get(); t && t->activeSelf()) {
    t->SetActive(false);
    if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(t);
  }
  m_dropToken = {};
  if (CGameController* c = Controller()) c->PauseAll(false);
  if (m_nFlightCell >= 0 && m_nFlightCell < static_cast<int>(i_dropTessars.size()))
    i_dropTessars[m_nFlightCell]->gameObject().SetActive(true);
  ++m_nDropIndex;
}

// ---------------------------------------------------------------------------------------------
// The skill tooltip

SkillTooltipText CGameUIManager::TooltipFor(const ActiveSkillInfo& skill, int nSkillLevel, int nBlitzStep,
                                            float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) {
  static const char* kSuffix[] = {"  Great!!",
                                  "  [FF0000]Blitz!! x 1[-]",
                                  "  [FF0000]Blitz!! x 2[-]",
                                  "  [FF0000]Blitz!! x 3[-]",
                                  "  [FF0000]Blitz!! x 4[-]",
                                  "  [FF0000]Blitz!! x 5[-]"};
  const float factors[] = {1.1f,
                           fBlitzPowerFactor + 1.2f,
                           fBlitzPowerFactor + 1.3f,
                           fBlitzPowerFactor + 1.4f,
                           fBlitzPowerFactor + 1.5f,
                           fBlitzPowerFactor + 2.0f};
  static const float kSkill75[] = {1, 2, 3, 4, 5, 10};
  SkillTooltipText t;
  const int id = skill.nSkillId;
  t.title = Format("[FFFF00]{0}[-]", Localization::Get(Format("HERO_SKILL_NAME_{0}", id)));
  const int count = static_cast<int>(skill.fSkillPowers.size());
  const int idx = std::clamp(nSkillLevel - 1, 0, count - 1);
  float power = skill.fSkillPowers[idx];
  float sub = skill.fSkillSubPowers[std::clamp(nSkillLevel - 1, 0, static_cast<int>(skill.fSkillSubPowers.size()) - 1)];
  const bool stepped = nBlitzStep >= 0 && nBlitzStep <= 5;
  if (stepped && skill.fMaxPower != -1.0f && id != 75) {
    t.title += kSuffix[nBlitzStep];
    power *= factors[nBlitzStep];
  }
  if (stepped && skill.fMaxSubPower != -1.0f && id != 75) sub *= factors[nBlitzStep];
  else if (stepped && id == 75) {
    t.title += kSuffix[nBlitzStep];
    power += kSkill75[nBlitzStep];
  }
  if (skill.fMaxPower > 0.0f) power = std::clamp(power, 0.0f, skill.fMaxPower);
  if (skill.fMaxSubPower > 0.0f) sub = std::clamp(sub, 0.0f, skill.fMaxSubPower);
  const std::string desc = Localization::Get(Format("HERO_SKILL_DESC_{0}", id));
  if (id == 69) {
    power = std::trunc(power);
  } else {
    power = RoundTenth(power);
    sub = RoundTenth(sub);
    switch (id) {
      case 131:
      case 139:
      case 173:
      case 174:
      case 175:
      case 183:
      case 184:
      case 187:
        t.desc = Format(desc, static_cast<int>(std::nearbyint(std::trunc(power) * fManaCostFactor)));
        t.fPower = power, t.fSubPower = sub;
        return t;
      case 127:
      case 179:
      case 269:
        t.desc = Format(desc, RoundTenth(fCoolTime));
        t.fPower = power, t.fSubPower = sub;
        return t;
      case 298:
        t.desc = Format(desc, power, sub, power * skill.fSkillSubValues[0]);
        t.fPower = power, t.fSubPower = sub;
        return t;
      default: break;
    }
  }
  t.desc = skill.fSkillSubPowers.back() > 0.0f ? Format(desc, power, sub) : Format(desc, power);
  t.fPower = power;
  t.fSubPower = sub;
  return t;
}

void CGameUIManager::ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                      float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) {
  BattleHudBase::ShowSkillTooltip(skill, nSkillLevel, isShow, nBlitzStep, fBlitzPowerFactor, fManaCostFactor,
                                  fCoolTime);
  if (m_hideTooltip) StopRoutine(m_hideTooltip);
  m_hideTooltip = {};
  if (i_objSkillTooltip) i_objSkillTooltip->SetActive(isShow);
  if (!skill) return;
  const SkillTooltipText t = TooltipFor(*skill, nSkillLevel, nBlitzStep, fBlitzPowerFactor, fManaCostFactor, fCoolTime);
  if (i_labelSkillTitle) i_labelSkillTitle->SetText(t.title);
  if (i_labelSkillDesc) i_labelSkillDesc->SetText(t.desc);
  m_hideTooltip = StartRoutine(HideSkillTooltipAfter());
}

void CGameUIManager::HideSkillTooltip() {
  if (i_objSkillTooltip) i_objSkillTooltip->SetActive(false);
}

engine::Routine CGameUIManager::HideSkillTooltipAfter() {
  co_await engine::WaitSeconds(kTooltipSeconds);
  HideSkillTooltip();
}

// ---------------------------------------------------------------------------------------------
// The timing gauge and the cut-in

void CGameUIManager::ShowSkillInsensityGage(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap) {
  // The unattended run stops the gauge by script (the base's count of looks and grade);
  // a tutorial step is never scripted.
  m_isGaugeScripted = IsScripted() && nTutorial == 0;
  BattleHudBase::ShowSkillInsensityGage(hero, nTutorial, fBlitzGap, fGreatGap);
  if (i_scSkillIntensityPopup) i_scSkillIntensityPopup->Show(hero, nTutorial, fBlitzGap, fGreatGap);
}

bool CGameUIManager::IsSelectedSkillInsensity() {
  if (!i_scSkillIntensityPopup) return true;
  if (m_isGaugeScripted) {
    if (!BattleHudBase::IsSelectedSkillInsensity()) return false;
    i_scSkillIntensityPopup->Stop(true);
    return true;
  }
  return i_scSkillIntensityPopup->IsSelected();
}

int CGameUIManager::CheckBlitz() {
  if (m_isGaugeScripted) return BattleHudBase::CheckBlitz();
  return i_scSkillIntensityPopup ? i_scSkillIntensityPopup->CheckBlitz() : 0;
}

void CGameUIManager::StopSkillInsensity() {
  if (i_scSkillIntensityPopup) i_scSkillIntensityPopup->Stop(false);
}

void CGameUIManager::ShowSkillUI(const HeroInfo& hero, bool isTeam) {
  BattleHudBase::ShowSkillUI(hero, isTeam);
  if (i_skillUI) i_skillUI->ShowSkillUI(hero, isTeam);
}

void CGameUIManager::HideSkillUI() {
  BattleHudBase::HideSkillUI();
  if (i_skillUI) i_skillUI->HideSkillUI();
}

// ---------------------------------------------------------------------------------------------
// The battle tutorial's hooks

void CGameUIManager::ShowTutorialStep(int nId) {
  engine::Time::SetTimeScale(0.0f);
  if (IBattleOverlay* o = BattleHooks::TutorialOverlay()) o->Show(nId);
}

void CGameUIManager::ClickTutorialNext(int nTMId) { StartRoutine(ClickTutorialNextRoutine(nTMId)); }

engine::Routine CGameUIManager::ClickTutorialNextRoutine(int nTMId) {
  CGameController* c = Controller();
  InGameSkillInsensityScript* gauge = i_scSkillIntensityPopup;
  const int quest = MainQuest();
  switch (nTMId) {
    case 0:
      if (!gauge) co_return;
      if (gauge->CheckBlitz() == 2) {
        gauge->Stop(true);
        HideGuideText();
        NextTutorial(quest == 1101 ? 1201 : 1401, 3.0f);
      } else {
        engine::Time::SetTimeScale(0.0f);
        ShowTutorialStep(quest == 1101 ? 1002 : 1301);
        gauge->Init();
        gauge->Resume();
      }
      break;
    case 1:
      if (c) c->DoForceSkill(0);
      ShowGuideText(Localization::Get("TUTORIAL_GAME_GUIDE"));
      break;
    case 2:
      if (c) c->DoForceSkill(0);
      break;
    case 5:
      if (c) c->DoForceSkill(0);
      co_await engine::WaitSeconds(0.5f);
      if (quest == 1002 && gauge) {
        co_await engine::WaitUntil([gauge] { return gauge->CheckBlitz() == 2; });
        ShowTutorialStep(1101);
      }
      break;
    case 6:
      if (c) c->DoSkill(1);
      co_await engine::WaitSeconds(0.5f);
      if (quest == 1203 && gauge) {
        co_await engine::WaitUntil([gauge] { return gauge->CheckBlitz() == 2; });
        ShowTutorialStep(1301);
      }
      break;
    default: break;
  }
}

void CGameUIManager::NextTutorial(int nId, float fTime) { StartRoutine(NextTutorialRoutine(nId, fTime)); }

engine::Routine CGameUIManager::NextTutorialRoutine(int nId, float fTime) {
  co_await engine::WaitSeconds(fTime);
  ShowTutorialStep(nId);
}

void CGameUIManager::RunSPTutorial(int nSPId) {
  if (nSPId != 2) return;
  if (IBattleOverlay* o = BattleHooks::TutorialOverlay()) o->Hide();
  engine::Time::SetTimeScale(0.0f);
  PopupUI::Instance().ShowPicTutorialPopup(101, &gameObject(), "PicTutorialClose");
}

void CGameUIManager::PicTutorialClose() { ShowTutorialStep(1001); }

void CGameUIManager::ShowSkillTooltipTutorial() { StartRoutine(ShowSkillTooltipTutorialRoutine()); }

engine::Routine CGameUIManager::ShowSkillTooltipTutorialRoutine() {
  if (i_InGameHeroButtons.empty()) co_return;
  i_InGameHeroButtons[0]->ShowSkillTooltip(true);
  co_await engine::WaitSeconds(1.0f);
  i_InGameHeroButtons[0]->ShowSkillTooltip(false);
}
