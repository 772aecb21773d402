#include "gacha/summon/GachaOpItemScript.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/BoxGachaCommands.h"
#include "net/commands/GachaCommands.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

int IdOfName(const std::string& name) {
  const std::size_t bar = name.find('_');
  return bar == std::string::npos ? 0 : CUtils::ParseInt(std::string_view(name).substr(bar + 1));
}

}  // namespace

// --- The tile ---

void GachaOpItemScript::Bind(ClassBinder<GachaOpItemScript>& b) {
  b.Method("Refresh", &GachaOpItemScript::Refresh);
  b.Method("ShowHelp", &GachaOpItemScript::ShowHelp);
}

GachaOpItemScript* GachaOpItemScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_Op_Box", &parent);
  o->SetActive(false);
  auto* t = o->AddComponent<GachaOpItemScript>();
  Ref<GachaOpItemScript> self(t);
  layerui::MakeButton("BG", o, {0, 0, 0}, GachaItemScript::kWidth, GachaItemScript::kHeight, "", [self] {
    if (GachaOpItemScript* s = self.Get()) s->OnClickTile();
  }, nullptr, 4);
  t->i_labelTitle = layerui::MakeLabel("Title", o, {-40, 105, 0}, 520, 40, 30, 8);
  t->i_labelDesc = layerui::MakeLabel("Desc", o, {0, -110, 0}, 640, 36, 22, 8);
  layerui::MakeButton("Help", o, {290, 105, 0}, 56, 48, "?", [self] {
    if (GachaOpItemScript* s = self.Get()) s->ShowHelp();
  }, nullptr, 9);
  for (int i = 0; i < kCards; ++i) {
    OptionCardObject card = MakeOptionCardObject(*o, ("Card" + std::to_string(i)).c_str(),
                                                 {-260.0f + 130.0f * static_cast<float>(i), 0, 0}, 110, 6);
    t->HideOptionInfo(card);
    t->i_objOptionCards.push_back(card);
  }
  return t;
}

GachaOpItemScript* GachaOpItemScript::SetInfo(int nId, const std::string& strName, GameObject* objReceiver) {
  m_objReceiver = objReceiver;
  m_nId = nId;
  m_nType = CUtils::GetGachaType(nId);
  i_labelTitle->SetText("");
  i_labelDesc->SetText("");
  gameObject().SetName(strName);
  return this;
}

void GachaOpItemScript::OnClickTile() {
  if (GameObject* r = m_objReceiver.Get()) r->SendMessage("OnClickMainButton", Value(&gameObject()));
  else engine::log::Trace("gacha", "the option box's header takes no tap");
}

void GachaOpItemScript::OnEnable() {
  if (m_nId > 0) Refresh();
}

void GachaOpItemScript::ShowInfo(const std::string& answer) {
  const auto a = net::gacha::ReadEvent(answer);
  if (!a) {
    engine::log::Warning("gacha", "the option box's answer is unreadable: " + a.error());
    return;
  }
  const net::gacha::StandingBlock* block = nullptr;
  for (const auto& b : a->standing)
    if (b.stype == "O") {
      block = &b;
      break;
    }
  if (!block) {
    engine::log::Info("gacha", Format("option box {0}: the answer offers no cards", m_nId));
    return;
  }
  m_optionCardArray = block->sval;
  m_hasCards = true;
  const int first = !m_optionCardArray.empty() && !m_optionCardArray[0].empty() ? m_optionCardArray[0][0] : 0;
  i_labelTitle->SetText(first ? CUtils::GetOptionNameWithoutLevel(first) : std::string());
  // Only as many groups as the tile has cards are drawn; the rest stay face down.
  for (std::size_t i = 0; i < m_optionCardArray.size() && i < i_objOptionCards.size(); ++i)
    if (!m_optionCardArray[i].empty()) ShowOptionCard(i_objOptionCards[i], m_optionCardArray[i][0], true);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_GACHA || !CUtils::IsEventActiveByEventInfo(e)) continue;
    if (CUtils::ParseInt(e.strValue2) != m_nId) continue;
    const std::string left = Trim(Format(Localization::Get("GACHA_REMAIN_TIME"),
                                         CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(e))));
    i_labelDesc->SetText(Format("{0} ({1})", Format(Localization::Get("GACHA_IMAGE_DESC_100"), i_labelTitle->text()), left));
    break;
  }
}

void GachaOpItemScript::Refresh() {
  if (!gameObject().activeInHierarchy()) return;
  for (const OptionCardObject& c : i_objOptionCards) HideOptionInfo(c);
  if (GachaPanel* panel = GachaPanel::Find()) panel->GetGachaEvent(true);
}

void GachaOpItemScript::ShowHelp() {
  if (!m_hasCards) {
    engine::log::Info("gacha", "the option box's help waits for its cards");
    return;
  }
  CLobbyUIManager* m = CLobbyUIManager::Find();
  GameObject* gacha = m ? m->Panel(LobbyMenu::GACHA) : nullptr;
  if (!gacha) return;
  gacha->SendMessage("ShowGachaOpHelp", Value(nlohmann::json(m_optionCardArray).dump()));
}

void GachaOpItemScript::HideOptionInfo(const OptionCardObject& card) { HideOptionCard(card); }

// --- The help popup ---

void GachaOpHelpPopup::Bind(ClassBinder<GachaOpHelpPopup>& b) { b.Method("OnClickClose", &GachaOpHelpPopup::OnClickClose); }

GachaOpHelpPopup* GachaOpHelpPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GachaOpHelp", &parent);
  auto* p = o->AddComponent<GachaOpHelpPopup>();
  Ref<GachaOpHelpPopup> self(p);
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 720, 1280, "shade", Color(0, 0, 0, 0.6f), 60)->SetTouchable(true);
  layerui::MakeSprite("Body", o, {0, 0, 0}, 660, 760, "popup_bg", Color::FromBytes(0x26, 0x2e, 0x40), 61);
  layerui::MakeLabel("Title", o, {0, 340, 0}, 600, 44, 30, 62)->SetText(Localization::Get("HELP_TITLE_OP_BOX_INFO"));
  // Three cards a row: a group of three fills one row.
  for (int i = 0; i < kCards; ++i) {
    const float x = -200.0f + 200.0f * static_cast<float>(i % 3);
    const float y = 230.0f - 130.0f * static_cast<float>(i / 3);
    OptionCardObject card = MakeOptionCardObject(*o, ("Card" + std::to_string(i)).c_str(), {x, y, 0}, 110, 63);
    card.root->SetActive(false);
    p->i_objOptionCards.push_back(card);
  }
  layerui::MakeButton("Close", o, {0, -330, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), [self] {
    if (GachaOpHelpPopup* s = self.Get()) s->OnClickClose();
  }, nullptr, 66);
  o->SetActive(false);
  return p;
}

void GachaOpHelpPopup::ShowHelpPopup(const std::vector<std::vector<int>>& groups) {
  gameObject().SetActive(true);
  std::size_t k = 0;
  for (const auto& group : groups)
    for (int id : group) {
      if (k >= i_objOptionCards.size()) {
        engine::log::Info("gacha", "the option box lists more cards than its help shows");
        return;
      }
      ShowOptionCard(i_objOptionCards[k++], id, true);
    }
}

void GachaOpHelpPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  gameObject().SetActive(false);
}

// --- The choice panel ---

void GachaSelectPanel::Bind(ClassBinder<GachaSelectPanel>& b) {
  b.Method("OnClickMainButton", &GachaSelectPanel::OnClickMainButton);
  b.Method("BoxOpen", &GachaSelectPanel::BoxOpen);
  b.Method("SuccessBoxOpen", &GachaSelectPanel::SuccessBoxOpen);
  b.Method("FailBoxOpen", &GachaSelectPanel::FailBoxOpen);
  b.Method("OnClickTessarChoiceItem", &GachaSelectPanel::OnClickTessarChoiceItem);
}

GachaSelectPanel* GachaSelectPanel::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("SelectPanel", &parent);
  auto* p = o->AddComponent<GachaSelectPanel>();
  Ref<GachaSelectPanel> self(p);
  GameObject* grid = GameObject::Create("Grid", o);
  grid->transform().SetLocalPosition({0, 150, 0});
  p->i_gridMain = grid->AddComponent<Grid>();
  p->i_gridMain->arrangement = Arrangement::Vertical;
  p->i_gridMain->cellWidth = static_cast<float>(GachaItemScript::kWidth);
  p->i_gridMain->cellHeight = static_cast<float>(GachaItemScript::kHeight) + 10;
  layerui::MakeSprite("ItemIcon", o, {120, 293, 0}, 40, 40, "item_icon", Color::White(), 12);
  p->i_labelChoiceBoxItemCount = layerui::MakeLabel("ItemCount", o, {200, 293, 0}, 110, 36, 26, 12);
  layerui::MakeButton("Shop", o, {290, 293, 0}, 80, 44, "+", [self] {
    if (GachaSelectPanel* s = self.Get()) s->OnClickTessarChoiceItem();
  }, nullptr, 14);
  return p;
}

void GachaSelectPanel::SetSelectGacha(const std::vector<int>& listGachaList, GameObject* objParent) {
  m_objParent = objParent;
  const std::vector<GameObject*> old = i_gridMain->gameObject().transform().children();
  for (GameObject* c : old) GameObject::Destroy(c);
  for (int id : listGachaList) {
    GachaItemScript* tile = GachaItemScript::Create(i_gridMain->gameObject(), GachaType::GACHA_BOX);
    tile->gameObject().SetActive(true);
    tile->SetInfo(id, Format("Gacha_{0}", id), CUtils::GetGachaHeroList(id), 0, &gameObject(), 1, false, 0);
    tile->SetChoiceBoxList();
  }
  i_gridMain->Reposition();
  RefreshCount();
}

void GachaSelectPanel::RefreshCount() {
  i_labelChoiceBoxItemCount->SetText(Format("x{0}", CUtils::GetItemCount(34)));
}

void GachaSelectPanel::OnClickMainButton(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (tile) m_nGachaIndex = IdOfName(tile->name());
}

void GachaSelectPanel::BoxOpen(GameObject* tile) {
  if (!tile) return;
  CWWWConnect::Instance().Connect(net::boxgacha::ChoiceBoxText(IdOfName(tile->name())), &gameObject(), "SuccessBoxOpen",
                                  "FailBoxOpen");
}

void GachaSelectPanel::SuccessBoxOpen(const std::string& answer) {
  if (net::boxgacha::ReadChoiceBoxResult(answer) == 1)
    if (GameObject* parent = m_objParent.Get()) parent->SendMessage("GetGachaEvent", Value(true));
  RefreshCount();
}

void GachaSelectPanel::FailBoxOpen(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (!reason.empty()) ToastUI::Instance().Show(Localization::Get(reason));
  RefreshCount();
}

void GachaSelectPanel::OnClickTessarChoiceItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ShowPanel(LobbyMenu::SHOP);
}

}  // namespace gacha
