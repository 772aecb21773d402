/*
 * Builds and fills one cell of the evolution popup. MakeCell creates the widgets once and leaves
 * the cell blank; later fills reuse them, swapping the figure, the stars and the held design row.
 * Everything visible hangs under a body object, so blanking hides that and leaves the root active.
 * A tap travels from the background button to the root by method name, and from there to the popup
 * on the receiver.
 */
#include "heroes/card/EvolutionHeroButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/EvolutionPopupUI.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

void EvolutionHeroButton::Bind(engine::ClassBinder<EvolutionHeroButton>& b) {
  // The name "SetHeroInfo" reaches the id version, which takes an engine value; the overload
  // taking a row is for direct C++ calls.
  b.Method("SetHeroInfo", &EvolutionHeroButton::SetHeroInfoById);
  b.Method("SetBlank", &EvolutionHeroButton::SetBlank);
  b.Method("OnClickShowMode", &EvolutionHeroButton::OnClickShowMode);
}

EvolutionHeroButton* EvolutionHeroButton::MakeCell(GameObject& parent, GameObject* receiver) {
  GameObject* root = GameObject::Create("EvolutionHeroButton", &parent);
  auto* c = root->AddComponent<EvolutionHeroButton>();
  c->m_objReceiver = receiver;
  GameObject* body = GameObject::Create("Body", root);
  c->i_objBody = body;
  auto* bg = layerui::MakeSprite("BG", body, {0, 0, 0}, 116, 220, "evolution_cell_bg", Color{0.2f, 0.22f, 0.3f, 1}, 1);
  bg->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClickShowMode");
  GameObject* hero = GameObject::Create("Hero", body);
  hero->transform().SetLocalPosition({0, 20, 0});
  c->i_hero = hero->AddComponent<engine::figure::Figure>();
  c->i_hero->radius = 44.0f;
  c->i_hero->timeScale = 1.0f;
  // Seven stars 15 apart run from x = -45 to x = 45, centred on the cell.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", body, {-45.0f + 15.0f * static_cast<float>(i), -80, 0}, 14,
                                                    14, "team_thumb_star_gold", Color::White(), 3));
  c->SetBlank();
  return c;
}

void EvolutionHeroButton::SetHeroInfoById(const engine::Value& heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(static_cast<int>(heroId.AsInt()));
  // Passing the current receiver back in keeps the tap target unchanged when a recycled cell is
  // refilled.
  if (row && *row) SetHeroInfo(*row, m_objReceiver.Get());
  else SetBlank();
}

void EvolutionHeroButton::SetHeroInfo(std::shared_ptr<const HeroBaseInfo> row, GameObject* receiver) {
  // A null row returns before the receiver is touched, so a blanked cell keeps its tap target for
  // the next fill.
  if (!row) {
    SetBlank();
    return;
  }
  i_objBody->SetActive(true);
  m_heroInfo = row;
  m_objReceiver = receiver;
  gameObject().SetName(std::to_string(row->nRarity));
  // The queue falls as rarity rises: rarity 3 gives 5057, rarity 6 gives 5054.
  herofigure::Setup(*i_hero, *row, {.skin = "normal", .renderQueue = 5060 - row->nRarity, .outlineWidth = 0.001f});
  StarRow::SetStars(i_spriteRarity, CUtils::GetStarFigures(*row, 0), StarRule::Design());
}

void EvolutionHeroButton::SetBlank() {
  // Dropping the row makes heroInfo() return null, so a recycled cell cannot report its previous
  // form.
  m_heroInfo.reset();
  if (GameObject* body = i_objBody.Get()) body->SetActive(false);
}

void EvolutionHeroButton::OnClickShowMode() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GameObject* receiver = m_objReceiver.Get();
  // A receiver that is gone or has no popup component ends the tap after the click sound.
  if (auto* popup = receiver ? receiver->GetComponent<EvolutionPopupUI>() : nullptr) popup->ShowHero(m_heroInfo.get());
}

void EvolutionHeroButton::SetHeroAnimation(const std::string& name) {
  if (i_hero && i_hero->skeleton()) i_hero->SetAnimation(0, name, true);
}

void EvolutionHeroButton::ReverseHero(bool reverse) {
  // The unreversed figure stands at a yaw of 180 degrees, the reversed one at 0.
  if (i_hero) i_hero->transform().SetLocalEulerAngles(reverse ? m_vReverse : m_vOriginal);
}

bool EvolutionHeroButton::bodyShown() const { return i_objBody && i_objBody->activeSelf(); }

// Reads each star's own active flag, so hiding the body does not empty the list.
std::vector<std::string> EvolutionHeroButton::stars() const {
  std::vector<std::string> out;
  for (auto* s : i_spriteRarity)
    if (s->gameObject().activeSelf()) out.push_back(s->spriteName());
  return out;
}

}  // namespace heroes
