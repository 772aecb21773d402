/*
 * Builds a region's map page and sets the look of its chapter nodes from the player's progress.
 * Make creates the nodes, the dim layer and the reason label that SetRegion later writes to, so
 * pages come from Make. The background picture follows its own path: OnEnable loads it and
 * OnDisable drops it, whatever SetRegion was told.
 */
#include "stage/map/WorldRegion.h"

#include "core/assets/ASSETPATH.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "stage/StageRoad.h"
#include "stage/map/WorldChapterButton.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The bosses that guard nodes of the pages: the node's chapter, its boss stage and the boss's
// hero id.
struct BossNode {
  int chapter, lastStage, heroId;
};
// Each stage id is the chapter times ten plus 5: chapter 203 has stage 2035.
constexpr BossNode kBossNodes[] = {{101, 1015, 429}, {103, 1035, 101}, {105, 1055, 664}, {110, 1105, 531},
                                   {203, 2035, 671}, {210, 2105, 685}, {303, 3035, 494}, {310, 3105, 102}};
}  // namespace

int WorldRegion::ChapterCount(int region) {
  // This ends as the highest chapter number found, not a tally: with first stages for chapters 1,
  // 2 and 4 the result is 4, and chapter 3 still gets a place.
  int count = 0;
  for (int c = 1; c <= kChapters; ++c) {
    const int chapter = region * 100 + c;
    for (int level : {0, 10000, 20000})
      if (stage::FirstStage(chapter + level)) count = c;
  }
  return count;
}

Vec3 WorldRegion::NodePlace(int i, int n) {
  constexpr float kSpacing = 120.0f;
  // Centres the row on 0: two nodes stand at x -60 and 60, five run from -240 to 240.
  if (n <= 5) return {kSpacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f), 0, 0};
  // Node 5 takes column 4, right under node 4, and node 9 ends in column 0, so consecutive nodes
  // stay neighbours. Indexes past 9 would leave the grid, which kChapters rules out.
  const int col = i < 5 ? i : 9 - i;
  return {-240.0f + kSpacing * static_cast<float>(col), i < 5 ? 150.0f : -150.0f, 0};
}

WorldRegion* WorldRegion::Make(GameObject& parent, int region, float x) {
  GameObject* page = GameObject::Create(std::to_string(region), &parent);
  page->transform().SetLocalPosition({x, 0, 0});
  auto* r = page->AddComponent<WorldRegion>();
  // The background: a shape until the page's picture is loaded.
  GameObject* map = GameObject::Create("Map", page);
  r->m_mainTexture = map->AddComponent<Texture>();
  r->m_mainTexture->SetTextureName("region_map");
  r->m_mainTexture->SetSize(680, 600);
  r->m_mainTexture->SetDepth(5);
  r->m_mainTexture->SetColor(Color::FromBytes(0x2c, 0x3c, 0x30));
  const int n = ChapterCount(region);
  for (int i = 0; i < n; ++i) {
    const Vec3 at = NodePlace(i, n);
    // The last argument of the node's Make is the offset back to the previous node; the first node
    // has none and uses a point 60 units to its left.
    const Vec3 from = i == 0 ? Vec3{at.x - 60, at.y, 0} : NodePlace(i - 1, n);
    r->i_chapterButtons.push_back(WorldChapterButton::Make(*page, region * 100 + i + 1, at,
                                                           {from.x - at.x, from.y - at.y, 0}));
    for (const BossNode& b : kBossNodes)
      if (b.chapter == region * 100 + i + 1) r->i_chapterButtons.back()->SetBoss(b.lastStage, b.heroId);
  }
  // The label is a child of the dim layer, so switching the layer off hides the reason too.
  r->i_objDim = &layerui::MakeSprite("Dim", page, {0, 0, 0}, 680, 600, "dim", Color{0, 0, 0, 0.6f}, 40)->gameObject();
  r->i_labelReason = layerui::MakeLabel("Reason", r->i_objDim, {0, 0, 0}, 600, 60, 28, 41);
  r->i_objDim->SetActive(false);
  return r;
}

bool WorldRegion::hasPicture() const { return m_mainTexture && m_mainTexture->picture(); }

// A shown page holds its picture "region_map_{0}" (the page's name) from the map pictures of
// the asset bundles; a hidden page lets it go.
void WorldRegion::OnEnable() {
  // The texture is null until Make has set it, so an earlier enable returns without loading.
  if (!m_mainTexture || m_mainTexture->picture()) return;
  const std::string name = "region_map_" + gameObject().name();
  auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Image, ASSETPATH::TEXTURE_MAP);
  // Remains the logged reason when the bundles give no asset and Decode never runs.
  std::string error = "missing";
  std::shared_ptr<const engine::render::Picture> picture;
  if (asset)
    picture = engine::render::Picture::Decode(std::vector<unsigned char>(asset->bytes.begin(), asset->bytes.end()),
                                              &error);
  if (!picture) {
    // A failed page tries again at its next enable, but warns once; the tinted shape stays as
    // background.
    if (!m_missingLogged) log::Warning("stage", "region picture '" + name + "': " + error);
    m_missingLogged = true;
    return;
  }
  m_mainTexture->SetTextureName(name);
  // The placeholder's dark tint would otherwise colour the picture.
  m_mainTexture->SetColor(Color::White());
  m_mainTexture->SetPicture(std::move(picture));
}

void WorldRegion::OnDisable() {
  if (m_mainTexture) m_mainTexture->SetPicture(nullptr);
}

const char* WorldRegion::LockReasonKey(int nRegionId) {
  const CGameManager& gm = CGameManager::Instance();
  // The order matters: a region past the last one is announced as coming, whatever the player has
  // cleared.
  if (nRegionId > gm.GetMaxRegion()) return "WORLD_COMING_SOON";
  const StageLevel level = gm.m_nLastStageLevel;
  if (level == StageLevel::NORMAL) return "PREV_WORLD_CLEAR";
  // Stage 3035 gives region 3. Above NORMAL, region 2 then lacks only its previous world, while
  // region 3 still asks for the lower difficulty.
  const int normalRegion = gm.CurrentNormalStageId() / 1000;
  if (normalRegion > nRegionId) return "PREV_WORLD_CLEAR";
  return level == StageLevel::HARD ? "PREV_NORMAL_WORLD_CLEAR" : "PREV_HARD_WORLD_CLEAR";
}

void WorldRegion::SetRegion(int nRegionId, bool isOpen, int nOpenChapter, bool isNewOpen) {
  // An open page shows the nodes of the chapters the stage table holds at the map's difficulty
  // (the last of them is the region's last chapter); a closed page shows all its nodes locked,
  // as its picture draws them. A node keeps its chapter number for its look.
  int last = -1;
  for (int i = 0; i < static_cast<int>(i_chapterButtons.size()); ++i) {
    const bool has = !isOpen || i_chapterButtons[i]->HasChapter();
    i_chapterButtons[i]->gameObject().SetActive(has);
    if (has) last = i;
  }
  i_objDim->SetActive(!isOpen);
  if (!isOpen) i_labelReason->SetText(Localization::Get(LockReasonKey(nRegionId)));
  // Chapters count from 1 and nodes from 0. With n = 3, nodes 0 and 1 lie behind the player, node
  // 2 is the current or newly opened one, and later nodes are locked.
  const int n = nOpenChapter;
  for (int i = 0; i <= last; ++i) {
    WorldChapterButton& node = *i_chapterButtons[i];
    if (!node.gameObject().activeSelf()) continue;
    const bool isLast = i == last;
    if (!isOpen) node.SetChapterStatus(false, false, isLast, false, true);
    else if (i + 1 < n) node.SetChapterStatus(true, false, isLast, true, false);
    else if (i + 1 == n && !isNewOpen) node.SetChapterStatus(true, false, isLast, false, false);
    else if (i + 1 == n) node.SetChapterStatus(false, true, isLast, false, false);
    else node.SetChapterStatus(false, false, isLast, false, false);
  }
}
