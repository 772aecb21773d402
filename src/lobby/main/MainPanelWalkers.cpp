// The main screen's walking heroes: the six paths from the three path objects, the smooth
// point on a path, and the placement of the current team's first four heroes.
#include <algorithm>
#include <cmath>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "lobby/main/MainNPCHeroScript.h"
#include "lobby/main/MainPanel.h"

using namespace engine;

namespace {

// The points of the three path objects, in the content's units: the near walk left to right,
// the turn up along the right side, and the far walk right to left.
const std::vector<Vec3> kPathPoints[] = {
    {{-300, -395, 0}, {-100, -405, 0}, {100, -405, 0}, {300, -395, 0}},
    {{300, -395, 0}, {325, -385, 0}, {320, -370, 0}, {295, -360, 0}},
    {{295, -360, 0}, {100, -352, 0}, {-100, -352, 0}, {-295, -360, 0}},
};

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f *
           ((-a + 3.0f * b - 3.0f * c + d) * t3 + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (-a + c) * t + 2.0f * b);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

std::vector<std::vector<Vec3>> MainPanel::BuildPaths(const std::vector<GameObject*>& pathObjects) {
  const std::size_t n = pathObjects.size();
  std::vector<std::vector<Vec3>> paths(2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<Vec3> points;
    if (pathObjects[i])
      for (GameObject* child : pathObjects[i]->transform().children())
        points.push_back(child->transform().localPosition());
    paths[2 * n - 1 - i].assign(points.rbegin(), points.rend());
    paths[i] = std::move(points);
  }
  return paths;
}

Vec3 MainPanel::PointOnPath(const std::vector<Vec3>& points, float fraction) {
  if (points.empty()) return {};
  if (points.size() == 1) return points.front();
  // The ends are continued by their mirror points, so the curve starts and ends on them.
  const std::size_t segments = points.size() - 1;
  auto at = [&](std::ptrdiff_t k) {
    if (k < 0) return points[0] + (points[0] - points[1]);
    if (k > static_cast<std::ptrdiff_t>(segments)) return points[segments] + (points[segments] - points[segments - 1]);
    return points[static_cast<std::size_t>(k)];
  };
  const float u = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(segments);
  const auto seg = std::min(static_cast<std::ptrdiff_t>(std::floor(u)), static_cast<std::ptrdiff_t>(segments) - 1);
  const float t = u - static_cast<float>(seg);
  return CatmullRom(at(seg - 1), at(seg), at(seg + 1), at(seg + 2), t);
}

Vec3 MainPanel::GetPointPath(int pathId, float fraction) const {
  if (pathId < 0 || pathId >= PathCount()) return {};
  return PointOnPath(m_npcPaths[static_cast<std::size_t>(pathId)], fraction);
}

void MainPanel::MakeWalkers(GameObject& content) {
  GameObject* layer = GameObject::Create("Walkers", &content);
  for (std::size_t i = 0; i < std::size(kPathPoints); ++i) {
    GameObject* path = GameObject::Create("Path" + std::to_string(i), layer);
    for (std::size_t k = 0; k < kPathPoints[i].size(); ++k)
      GameObject::Create("Point" + std::to_string(k), path)->transform().SetLocalPosition(kPathPoints[i][k]);
    i_objPath.push_back(path);
  }
  m_npcPaths = BuildPaths(i_objPath);
  for (int i = 0; i < kNPCCount; ++i) {
    GameObject* o = GameObject::Create("NPC" + std::to_string(i), layer);
    auto* npc = o->AddComponent<MainNPCHeroScript>();
    npc->i_shadow = &layerui::MakeSprite("Shadow", o, {0, -34, 0}, 64, 18, "shadow", Color{0, 0, 0, 0.35f}, 2)
                         ->gameObject();
    npc->i_objCharacter = GameObject::Create("Character", o)->AddComponent<figure::Figure>();
    // The figure is tapped through a clear area over it.
    auto* touch = layerui::MakeSprite("Touch", o, {0, 0, 0}, 80, 80, "", Color{1, 1, 1, 0}, 3);
    touch->gameObject().AddComponent<ui::Button>()->AddOnClick([npc] { npc->OnClick(); });
    o->SetActive(false);
    i_npcs.push_back(npc);
  }
}

void MainPanel::StartNPCAction() {
  m_nNPCType = static_cast<int>(CUtils::RandomBelow(10));
  int path = static_cast<int>(CUtils::RandomBelow(static_cast<std::size_t>(std::max(1, PathCount()))));
  if (StripX() > 300.0f && path == 1) path = 0;
  const std::vector<int> team = CUtils::GetCurrentTeam();
  const auto& heroes = CUserData::Instance().userInfoData.heroList;
  int placed = 0;
  for (std::size_t i = 0; i < i_npcs.size(); ++i) {
    MainNPCHeroScript* npc = i_npcs[i];
    if (!npc) continue;
    const int id = i < team.size() ? team[i] : 0;
    // A slot whose hero the player no longer holds stays empty.
    const MyHeroInfo* mine = id != 0 ? heroes.Find(id) : nullptr;
    if (!mine) {
      npc->gameObject().SetActive(false);
      continue;
    }
    npc->gameObject().SetActive(true);
    ++placed;
    npc->SetHeroInfo(CGameManager::Instance().GenerateHeroInfoData(*mine), this);
    if (m_nNPCType <= 6) npc->SetPath(path, 0.6f - 0.15f * static_cast<float>(i), 0.5f, 0.2f);
    else npc->SetPath(path, Random::Range(0.0f, 0.8f), 0.5f, Random::Range(0.15f, 0.25f));
  }
  log::Trace("lobby", "walking heroes: " + std::to_string(placed) + " on path " + std::to_string(path));
}
