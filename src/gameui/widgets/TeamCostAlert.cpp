/*
 * Warns that a team costs too much by scrolling two copies of one text across a bar. The root
 * object's active flag is the whole on/off state: a cost check switches it and, when over, sets
 * both strips moving. From then on each strip's finish callback sends that strip round again, so
 * no per-frame code is needed here.
 */
#include "gameui/widgets/TeamCostAlert.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"

using engine::GameObject;
using engine::Vec3;
using engine::ui::TweenPosition;

namespace {
constexpr float kEdge = 760.0f;
}

void TeamCostAlert::Bind(engine::ClassBinder<TeamCostAlert>& b) {
  b.Method("AlertCostOver", &TeamCostAlert::AlertCostOver);
  b.Method("StopCostAlert", &TeamCostAlert::StopCostAlert);
  b.Method("RepeatCostAlert", &TeamCostAlert::RepeatCostAlert);
}

TeamCostAlert* TeamCostAlert::Make(GameObject& parent, Vec3 pos) {
  GameObject* root = GameObject::Create("AlertCost", &parent);
  root->transform().SetLocalPosition(pos);
  auto* c = root->AddComponent<TeamCostAlert>();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 720, 36, "team_cost_alert_bg", engine::Color{0.5f, 0.05f, 0.05f, 0.8f},
                      30);
  // The finish callbacks hold Refs and look the component up at each finish, so a banner or strip
  // that has gone ends in a null check.
  engine::Ref<GameObject> self(root);
  for (int i = 0; i < 2; ++i) {
    auto* label = layerui::MakeLabel(i == 0 ? "Strip1" : "Strip2", root, {i == 0 ? 0.0f : kEdge, 0, 0}, 700, 30, 22, 31,
                                     engine::Color{1, 0.85f, 0.3f, 1});
    label->SetText(engine::ui::Localization::Get("TEAM_COST_OVER_ALERT"));
    auto* tween = label->gameObject().AddComponent<TweenPosition>();
    tween->SetEnabled(false);
    GameObject* strip = &label->gameObject();
    engine::Ref<GameObject> stripRef(strip);
    tween->AddOnFinished([self, stripRef] {
      if (GameObject* o = self.Get())
        if (auto* a = o->GetComponent<TeamCostAlert>()) a->RepeatCostAlert(stripRef.Get());
    });
    c->i_objCostAlertLabel[i] = tween;
  }
  root->SetActive(false);
  return c;
}

// A cost equal to the maximum still passes: 30 of 30 hides the banner, 31 of 30 starts it.
bool TeamCostAlert::CheckTeamCost(int nCost, int nMaxCost) {
  if (nMaxCost < nCost) {
    AlertCostOver();
    return false;
  }
  StopCostAlert();
  return true;
}

void TeamCostAlert::AlertCostOver() {
  gameObject().SetActive(true);
  // Both strips cover 760 units per 3 seconds (760 in 3, 1520 in 6), which keeps them 760 apart in
  // even motion: when the first ends at -760, the second is at 0 and the first re-enters at 760.
  const float from[2] = {0.0f, kEdge};
  const float seconds[2] = {3.0f, 6.0f};
  for (int i = 0; i < 2; ++i) {
    TweenPosition* t = i_objCostAlertLabel[i];
    if (!t) continue;
    const Vec3 p = t->transform().localPosition();
    t->from = {from[i], p.y, p.z};
    t->to = {-kEdge, p.y, p.z};
    t->duration = seconds[i];
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void TeamCostAlert::RepeatCostAlert(GameObject* strip) {
  if (!strip) return;
  auto* t = strip->GetComponent<TweenPosition>();
  if (!t) return;
  t->from = {kEdge, 0, 0};
  t->to = {-kEdge, 0, 0};
  t->duration = 6.0f;
  t->ResetToBeginning();
  t->PlayForward();
}

void TeamCostAlert::StopCostAlert() { gameObject().SetActive(false); }
