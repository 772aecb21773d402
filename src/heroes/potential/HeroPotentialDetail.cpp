/*
 * Shows a hero's potential steps and takes the purchase of the next one from cost check to server
 * request. SetHeroInfo copies the hero, fills steps and costs and leaves the verdict in
 * m_isPossible; OnClickPotential reads it and opens a confirmation, which leads to BuyPotential by
 * name. The step is not raised locally: OnResult asks the card to refresh. Awake must run before
 * SetHeroInfo, which indexes the widgets made there.
 */
#include "heroes/potential/HeroPotentialDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroCardHost.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {

// Null means there is no such step. Asked for nSubStat1 + 1, this doubles as the test for whether
// anything is left to buy.
const HeroPotentialInfo* Step(const HeroInfo& hero, int step) {
  const auto* rec = CGameManager::Instance().GameData().dicHeroPotentialData.Find(std::to_string(hero.nBaseHeroId) +
                                                                                  "_" + std::to_string(step));
  return rec && *rec ? rec->get() : nullptr;
}

}  // namespace

// The step button's message, the confirmation and the server answer reach this panel through these
// names, so they must match the strings used there.
void HeroPotentialDetail::Bind(engine::ClassBinder<HeroPotentialDetail>& b) {
  b.Method("OnClickPotential", &HeroPotentialDetail::OnClickPotential);
  b.Method("BuyPotential", &HeroPotentialDetail::BuyPotential);
  b.Method("OnResult", &HeroPotentialDetail::OnResult);
  b.Method("ProcessSubmit", &HeroPotentialDetail::ProcessSubmit);
  b.Method("OnClickClose", &HeroPotentialDetail::OnClickClose);
}

void HeroPotentialDetail::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Bg", self, {0, -95, 0}, 600, 490, "potential_panel", engine::Color{0.08f, 0.1f, 0.14f, 1}, 1);
  layerui::MakeLabel("Title", self, {0, 128, 0}, 560, 34, 26, 3)->SetText(Localization::Get("HERO_POTENTIAL_TITLE"));
  GameObject* steps = GameObject::Create("Steps", self);
  steps->transform().SetLocalPosition({0, 94, 0});
  // Entry 0 is step 1 at the top. Each step sits 40 lower, which leaves 2 between backgrounds 38
  // high.
  for (int k = 0; k < kSteps; ++k) {
    HeroPotentialButton* b = HeroPotentialButton::Make(*steps, k);
    b->transform().SetLocalPosition({0, -40.0f * static_cast<float>(k), 0});
    i_heroPotentials.push_back(b);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    // The three cost slots stand at x -180, 0 and 180.
    const float x = -180.0f + 180.0f * static_cast<float>(i);
    GameObject* slot = GameObject::Create("Cost" + std::to_string(i + 1), self);
    slot->transform().SetLocalPosition({x, -312, 0});
    // The piece icon and the item icon occupy the same place, and SetHeroInfo shows at most one.
    // The amount label hangs on the slot itself, so it serves both.
    i_objPieces[i] = GameObject::Create("Piece", slot);
    i_spritePieces[i] = layerui::MakeSprite("PieceIcon", i_objPieces[i], {-40, 0, 0}, 40, 40, "",
                                            engine::Color::White(), 3);
    i_spriteItems[i] = layerui::MakeSprite("ItemIcon", slot, {-40, 0, 0}, 40, 40, "", engine::Color::White(), 3);
    i_labelItems[i] = layerui::MakeLabel("Amount", slot, {30, 0, 0}, 100, 24, 18, 3);
  }
}

bool HeroPotentialDetail::SplitCost(const std::string& text, std::string& code, int& amount) {
  const auto cut = text.find('_');
  // The code needs a letter and at least one more character: "J12_30" has its cut at 3 and passes,
  // "J_30" has it at 1 and fails. SetHeroInfo relies on this when it drops the first letter.
  if (text.empty() || cut == std::string::npos || cut < 2) return false;
  code = text.substr(0, cut);
  const std::string count = text.substr(cut + 1);
  // Only digits pass, so a sign or a second underscore is refused. The code has already been
  // written by then; callers must not use it when the result is false.
  if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) return false;
  amount = CUtils::ParseInt(count);
  return true;
}

void HeroPotentialDetail::SetHeroInfo(const HeroInfo& hero, HeroCardHost* card) {
  m_objTarget = card;
  // A copy is kept because the tap and the confirmation come later and read the hero's id and step
  // from it.
  m_heroInfo = hero;
  // Starts true and is only ever lowered below, so a single uncovered cost out of three blocks the
  // purchase.
  m_isPossible = true;
  for (int k = 0; k < kSteps; ++k) i_heroPotentials[static_cast<std::size_t>(k)]->SetInfo(hero, k + 1, &gameObject());
  const HeroPotentialInfo* next = Step(hero, hero.nSubStat1 + 1);
  if (!next) {
    // Every step is open (or the table has none): nothing to buy, no costs to show.
    m_isPossible = false;
    // Hiding the slot, the piece's parent, takes both icons and the amount with it.
    for (std::size_t i = 0; i < 3; ++i) i_objPieces[i]->parent()->SetActive(false);
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    i_objPieces[i]->parent()->SetActive(true);
    std::string code;
    int need = 0;
    if (!SplitCost(next->strPieceList[i], code, need)) {
      // A cost without a code and amount cannot be covered: the step is refused.
      m_isPossible = false;
      i_objPieces[i]->SetActive(false);
      i_spriteItems[i]->gameObject().SetActive(false);
      i_labelItems[i]->SetText("");
      continue;
    }
    // The number after the letter: "J12" gives 12, read as a hero id after J and as an item id
    // after any other letter.
    const int id = CUtils::ParseInt(code.substr(1));
    int owned = 0;
    if (code[0] == 'J') {
      i_objPieces[i]->SetActive(true);
      i_spriteItems[i]->gameObject().SetActive(false);
      CThumbnailManager::Instance().SetHeroThumb(i_spritePieces[i], CUtils::GetHeroRealSpriteName(id), 1);
      owned = CUtils::GetHeroPieceCount(id);
    } else {
      i_objPieces[i]->SetActive(false);
      i_spriteItems[i]->gameObject().SetActive(true);
      CThumbnailManager::Instance().SetItemThumb(i_spriteItems[i], id);
      CUtils::ResizeSprite(*i_spriteItems[i], 40, true);
      owned = CUtils::GetItemCount(id);
    }
    // Owning exactly the needed amount is enough: 30/30 is plain, 29/30 turns red and refuses the
    // step.
    if (owned < need) {
      i_labelItems[i]->SetText(Format("[FF0000]{0}/{1}", owned, need));
      m_isPossible = false;
    } else {
      i_labelItems[i]->SetText(Format("{0}/{1}", owned, need));
    }
  }
}

void HeroPotentialDetail::OnClickPotential() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const HeroPotentialInfo* next = Step(m_heroInfo, m_heroInfo.nSubStat1 + 1);
  // Too few materials and no step left give the same toast.
  if (!m_isPossible || !next) {
    ToastUI::Instance().Show(Localization::Get("ERROR_ITEM"));
    return;
  }
  const std::string text = Format("{0}\n[00FFFF]{1}[-]\n\n{2}",
                                  Format(Localization::Get("HERO_POTENTIAL_DESC"), m_heroInfo.nSubStat1 + 1),
                                  PotentialStatText(next->nPotentialKey, next->nPotentialValue),
                                  Localization::Get("POTENTIAL_UPGRADE_CHECK_POPUP"));
  // Nothing is sent yet. The popup gets this object and the name of the method that makes the
  // purchase.
  PopupUI::Instance().Show("", text, 2, &gameObject(), "BuyPotential");
}

// Sends the id of this particular hero, not its base hero, and the step to reach: with nSubStat1
// at 3 it asks for 4.
void HeroPotentialDetail::BuyPotential() {
  CWWWConnect::Instance().Connect(net::hero::PotentialText(m_heroInfo.nId, m_heroInfo.nSubStat1 + 1), &gameObject(),
                                  "OnResult", "");
}

// The answer is not read here; the new state arrives through the card's refresh. The card pointer
// may be null if SetHeroInfo was given none.
void HeroPotentialDetail::OnResult(const std::string&) {
  if (m_objTarget) m_objTarget->Refresh();
}

void HeroPotentialDetail::ProcessSubmit() { PopupUI::Instance().OnPressOk(); }

void HeroPotentialDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

}  // namespace heroes
