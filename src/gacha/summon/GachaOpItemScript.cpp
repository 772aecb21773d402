/*
 * Shows one option box as a tile: a row of cards, a title, a description with the remaining time,
 * and a help button. SetInfo gives the tile its id and tap receiver; ShowInfo later fills it from
 * the raw text of an event answer. Refresh does not draw new data itself: it turns the cards down
 * and asks GachaPanel for the events, and the panel hands the answer back to ShowInfo. Taps go to
 * the receiver as a message, while help goes through the lobby's gacha panel.
 */
#include "gacha/summon/GachaOpItemScript.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "lobby/CLobbyUIManager.h"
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

}  // namespace

// --- The tile ---

void GachaOpItemScript::Bind(ClassBinder<GachaOpItemScript>& b) {
  b.Method("Refresh", &GachaOpItemScript::Refresh);
  b.Method("ShowHelp", &GachaOpItemScript::ShowHelp);
}

GachaOpItemScript* GachaOpItemScript::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("Gacha_Op_Box", &parent);
  // Inactive while it is being built, so the tile is not live before SetInfo has given it an id;
  // the maker activates it afterwards.
  o->SetActive(false);
  auto* t = o->AddComponent<GachaOpItemScript>();
  Ref<GachaOpItemScript> self(t);
  layerui::MakeButton(
      "BG", o, {0, 0, 0}, GachaItemScript::kWidth, GachaItemScript::kHeight, "",
      [self] {
        if (GachaOpItemScript* s = self.Get()) s->OnClickTile();
      },
      nullptr, 4);
  t->i_labelTitle = layerui::MakeLabel("Title", o, {-40, 105, 0}, 520, 40, 30, 8);
  t->i_labelDesc = layerui::MakeLabel("Desc", o, {0, -110, 0}, 640, 36, 22, 8);
  layerui::MakeButton(
      "Help", o, {290, 105, 0}, 56, 48, "?",
      [self] {
        if (GachaOpItemScript* s = self.Get()) s->ShowHelp();
      },
      nullptr, 9);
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
  // The receiver gets this tile's object as the argument, so one handler can tell which tile was
  // tapped. Without a receiver, or once it is gone, the tap is merely traced.
  if (GameObject* r = m_objReceiver.Get()) r->SendMessage("OnClickMainButton", Value(&gameObject()));
  else engine::log::Trace("gacha", "the option box's header takes no tap");
}

void GachaOpItemScript::OnEnable() {
  // The id is 0 until SetInfo runs, so a tile enabled before that asks for nothing.
  if (m_nId > 0) Refresh();
}

void GachaOpItemScript::ShowInfo(const std::string& answer) {
  const auto a = net::gacha::ReadEvent(answer);
  if (!a) {
    engine::log::Warning("gacha", "the option box's answer is unreadable: " + a.error());
    return;
  }
  // The first block of type "O" wins. When there is none the method returns before touching any
  // field, so cards and labels from an earlier answer stay as they were.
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
  // The title comes from the first id of the first group. An empty list or an empty first group
  // gives 0, which leads to an empty title instead of an out-of-range read.
  const int first = !m_optionCardArray.empty() && !m_optionCardArray[0].empty() ? m_optionCardArray[0][0] : 0;
  i_labelTitle->SetText(first ? CUtils::GetOptionNameWithoutLevel(first) : std::string());
  // Only as many groups as the tile has cards are drawn; the rest stay face down.
  for (std::size_t i = 0; i < m_optionCardArray.size() && i < i_objOptionCards.size(); ++i)
    if (!m_optionCardArray[i].empty()) ShowOptionCard(i_objOptionCards[i], m_optionCardArray[i][0], true);
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_GACHA || !CUtils::IsEventActiveByEventInfo(e)) continue;
    // The event belongs to this box when its strValue2, read as a number, equals the tile's id.
    // The first active match supplies the time; with no match the description keeps its present
    // text.
    if (CUtils::ParseInt(e.strValue2) != m_nId) continue;
    const std::string left = Trim(Format(Localization::Get("GACHA_REMAIN_TIME"),
                                         CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(e))));
    i_labelDesc->SetText(Format("{0} ({1})", Format(Localization::Get("GACHA_IMAGE_DESC_100"), i_labelTitle->text()),
                                left));
    break;
  }
}

void GachaOpItemScript::Refresh() {
  if (!gameObject().activeInHierarchy()) return;
  for (const OptionCardObject& c : i_objOptionCards) HideOptionInfo(c);
  // True matters here: it sends the request without destroying the list. False would destroy this
  // very tile and build new ones.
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
  if (GachaPanel* panel = gacha->GetComponent<GachaPanel>()) panel->ShowGachaOpHelp(m_optionCardArray);
}

void GachaOpItemScript::HideOptionInfo(const OptionCardObject& card) { HideOptionCard(card); }

}  // namespace gacha
