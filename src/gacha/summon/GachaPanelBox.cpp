// The summon screen's draws whose state the server keeps: the box page's load, draw and change
// of box with their answers, the infinity gacha's roll and take, and the ticket event's points
// with its wrapping gauge.
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/summon/GachaBoxGacha.h"
#include "gacha/summon/GachaOpItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "gacha/summon/GachaSpTessarBoxDetailScript.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"
#include "gacha/summon/GaugeSlide.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/BoxGachaCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
const RoutineName kUpdateTime("UpdateTime");
}

int GachaPanel::BoxId() const {
  const int id = m_nGachaIndex;
  if (CUtils::GetGachaType(id) != GachaType::GACHA_COLLAB) return id;
  const auto step = m_dicBoxCount.find(id);
  return id * 10 + (step == m_dicBoxCount.end() ? 1 : step->second);
}

GachaBoxGacha* GachaPanel::BoxPage() const {
  return CUtils::GetGachaType(m_nGachaIndex) == GachaType::GACHA_OP_BOX ? m_opBoxPage : m_boxPage;
}

// --- The box ---

void GachaPanel::GetBoxGacha(bool isFirst) {
  CWWWConnect::Instance().Connect(net::boxgacha::BoxText(m_nGachaIndex), &gameObject(),
                                  isFirst ? "ShowBoxGacha" : "RefreshBoxGacha", "");
}

bool GachaPanel::ReadBoxAnswer(const std::string& answer, bool bEffect) {
  const auto box = net::boxgacha::ReadBox(answer);
  if (!box) {
    engine::log::Warning("gacha", Format("the box answer of gacha {0} is unreadable: {1}", m_nGachaIndex, box.error()));
    m_nBoxGachaGems = 0;
    BoxPage()->ShowEmpty(BoxId());
    return false;
  }
  m_nBoxGachaGems = box->udata.price;
  m_isMainBox = box->udata.isMain == 1;
  if (bEffect) {
    // A collab gacha's step follows the box's stage once it has one.
    const auto step = m_dicBoxCount.find(m_nGachaIndex);
    m_bBoxStageChanged = step != m_dicBoxCount.end() && step->second != box->udata.stage;
    if (m_bBoxStageChanged) step->second = box->udata.stage;
  }
  BoxPage()->SetData(*box, BoxId(), bEffect);
  return true;
}

void GachaPanel::ShowBoxGacha(const std::string& answer) {
  ReadBoxAnswer(answer, false);
  SetDetailTitle();
  StopRoutine("ShowDetailPanel");
  StartRoutine(ShowDetailPanel());
}

void GachaPanel::RefreshBoxGacha(const std::string& answer) {
  m_bBoxStageChanged = false;
  if (!ReadBoxAnswer(answer, true)) return;
  if (m_bBoxStageChanged && CUtils::GetGachaType(m_nGachaIndex) == GachaType::GACHA_COLLAB) {
    SetDetailTitle();
    m_bIsDataChanged = true;
  }
}

void GachaPanel::OnClickBoxGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (CUtils::GetGachaType(m_nGachaIndex) == GachaType::GACHA_BOX_EVENT) {
    if (CUtils::CheckBeforeBuy(Format("P33_{0}", m_nBoxGachaGems), true)) DoProcessBoxGacha();
    return;
  }
  if (!CUtils::CheckBeforeBuy(Format("G{0}", m_nBoxGachaGems), true)) return;
  Confirm(m_nBoxGachaGems, "DoProcessBoxGacha");
}

void GachaPanel::DoProcessBoxGacha() {
  if (AwaitsAnswer("SuccessBoxGacha")) {
    engine::log::Info("gacha", "a draw is on its way; the tap waits for its answer");
    return;
  }
  m_isGoldGacha = true;
  CWWWConnect::Instance().Connect(net::boxgacha::BoxBuyText(m_nGachaIndex), &gameObject(), "SuccessBoxGacha",
                                  "FailBoxGacha");
}

void GachaPanel::SuccessBoxGacha(const std::string& answer) {
  const auto a = net::boxgacha::ReadBoxDraw(answer);
  if (!a) {
    engine::log::Warning("gacha", "the box draw answer is unreadable: " + a.error());
    RefreshPlayerStatPanel();
    GetBoxGacha(false);
    return;
  }
  UserInfo& u = CUserData::Instance().userInfoData;
  std::vector<HeroInfo> heroes;
  for (int id : a->gachaList) {
    const MyHeroInfo* mine = u.heroList.Find(id);
    if (!mine) {
      engine::log::Warning("gacha", Format("the box draw names hero {0}, which the account does not hold", id));
      continue;
    }
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*mine));
  }
  const bool options = !a->optionList.empty();
  GachaPopupUI::Instance().ShowGachaResult({.heroes = heroes,
                                            .pieces = options ? a->optionList : a->itemList,
                                            .goldGacha = m_isGoldGacha,
                                            .receiver = &gameObject(),
                                            .specialHeroId = a->isGet,
                                            .optionBox = options});
  if (CUtils::GetGachaType(m_nGachaIndex) != GachaType::GACHA_BOX_EVENT)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, Format("GACHA_BOX_{0}", heroes.size()));
  if (CUtils::CheckQuest(static_cast<int>(QuestType::GACHA), 1) && m_uiManager)
    m_uiManager->SaveQuest(&gameObject(), "", "", "");
  RefreshPlayerStatPanel();
  GetGachaEvent(false);
}

void GachaPanel::FailBoxGacha(const std::string& answer) {
  FailGacha(answer);
  // The counts are drawn again from what the server holds.
  GetBoxGacha(false);
}

void GachaPanel::OnClickBoxGachaRest() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const int id = m_nGachaIndex;
  const GachaType kind = CUtils::GetGachaType(id);
  std::string text;
  if (kind == GachaType::GACHA_COLLAB && m_dicBoxCount.count(id))
    text = Localization::Get(Format("CONFIRM_COLLABGACHA_RESET_{0}", BoxId()));
  else if (kind == GachaType::GACHA_OP_BOX) text = Localization::Get("CONFIRM_OP_BOXGACHA_RESET");
  else if (m_isMainBox) text = Localization::Get("CONFIRM_BOXGACHA_RESET");
  else text = Localization::Get("CONFIRM_SUB_BOXGACHA_RESET");
  PopupUI::Instance().Show("", text, 2, &gameObject(), "ResetProcess");
}

void GachaPanel::ResetProcess() {
  CWWWConnect::Instance().Connect(net::boxgacha::BoxResetText(m_nGachaIndex), &gameObject(), "SuccessBoxReset",
                                  "FailBoxReset");
}

void GachaPanel::SuccessBoxReset(const std::string&) {
  GetBoxGacha(false);
  if (auto* op = i_objDetailTitle->GetComponentInChildren<GachaOpItemScript>()) op->Refresh();
  if (auto* sp = i_objDetailTitle->GetComponentInChildren<tavrik::GachaSpTessarBoxDetailScript>()) sp->Refresh();
}

void GachaPanel::FailBoxReset(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  GetBoxGacha(false);
}

// --- The infinity gacha ---

void GachaPanel::OnClickInfinityGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find("GACHA_P10");
  const std::string price = row && *row ? (*row)->strPrice : std::string();
  if (!CUtils::CheckBeforeBuy(price, true)) return;
  m_isGoldGacha = true;
  CWWWConnect::Instance().Connect(net::boxgacha::InfinityRollText(m_nGachaIndex % 10), &gameObject(),
                                  "SuccessInfinityGacha", "FailGacha");
}

void GachaPanel::SuccessInfinityGacha(const std::string& answer) {
  const auto a = net::boxgacha::ReadInfinityRoll(answer);
  if (!a) {
    engine::log::Warning("gacha", "the infinity roll answer is unreadable: " + a.error());
    RefreshPlayerStatPanel();
    return;
  }
  std::vector<HeroInfo> heroes;
  for (int id : a->gachaList)
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(id, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0));
  RefreshPlayerStatPanel();
  GachaPopupUI::Instance().ShowGachaResult({.heroes = heroes,
                                            .goldGacha = m_isGoldGacha,
                                            .receiver = &gameObject(),
                                            .specialHeroId = a->isGet,
                                            .infinity = true});
}

void GachaPanel::GetInfinityGacha() {
  CWWWConnect::Instance().Connect(net::boxgacha::InfinityTakeText(m_nGachaIndex % 10), &gameObject(),
                                  "SuccessInfinityTake", "FailGacha");
}

void GachaPanel::SuccessInfinityTake(const std::string&) {
  RefreshPlayerStatPanel();
  OnClickDetailClose();
}

// --- The ticket event ---

void GachaPanel::GetTicketEvent(bool isFirst) {
  CWWWConnect::Instance().Connect(net::boxgacha::TicketEventText(m_nGachaIndex), &gameObject(),
                                  isFirst ? "ShowTicketEventGacha" : "RefreshTicketEventGacha", "");
}

void GachaPanel::ShowTicketEventGacha(const std::string& answer) {
  const auto a = net::boxgacha::ReadTicketEvent(answer);
  if (!a) engine::log::Warning("gacha", "the ticket event answer is unreadable: " + a.error());
  const net::boxgacha::TicketEventAnswer t = a ? *a : net::boxgacha::TicketEventAnswer{};
  i_labelRateInfo->SetText(Format("{0}/{1}", t.sum, t.reward));
  i_sliderRateInfo->SetValue(t.Fraction());
  m_fRate = t.Fraction();
  i_labelRatePoint->SetText(Format("+{0}", t.point));
  i_labelRatePopupInfo->SetText(Format("{0}/{1}", t.sum, t.reward));
  i_sliderRatePopupInfo->SetValue(t.Fraction());
  SetDetailTitle();
  StopRoutine("ShowDetailPanel");
  StartRoutine(ShowDetailPanel());
}

void GachaPanel::RefreshTicketEventGacha(const std::string& answer) {
  const auto a = net::boxgacha::ReadTicketEvent(answer);
  if (!a) {
    engine::log::Warning("gacha", "the ticket event answer is unreadable: " + a.error());
    return;
  }
  i_labelRateInfo->SetText(Format("{0}/{1}", a->sum, a->reward));
  m_fRate = a->Fraction();
  i_labelRatePoint->SetText(Format("+{0}", a->point));
  i_labelRatePopupInfo->SetText(Format("{0}/{1}", a->sum, a->reward));
  i_sliderRatePopupInfo->SetValue(a->Fraction());
  StopRoutine(kUpdateTime);
  StartRoutine("UpdateTime");
}

Routine GachaPanel::UpdateTime() {
  const float start = i_sliderRateInfo->value();
  // The gauge passed a reward: it runs to the end and on from the start.
  if (start > m_fRate) m_fRate += 1.0f;
  co_await SlideGauge(Ref<ProgressBar>(i_sliderRateInfo), m_fRate, true);
}

// --- The layout of the box, ticket-event and infinity pages ---

void GachaPanel::BuildBoxPages() {
  Ref<GachaPanel> self(this);
  auto call = [self](void (GachaPanel::*fn)()) {
    return [self, fn] {
      if (GachaPanel* s = self.Get()) (s->*fn)();
    };
  };
  m_boxPage = GachaBoxGacha::Make(*i_objBoxGachaDetail, call(&GachaPanel::OnClickBoxGacha),
                                  call(&GachaPanel::OnClickBoxGachaRest));
  m_opBoxPage = GachaBoxGacha::Make(*i_objOpBoxGachaDetail, call(&GachaPanel::OnClickBoxGacha),
                                    call(&GachaPanel::OnClickBoxGachaRest));

  // The ticket event's points: the gauge, its count and the points a draw adds.
  auto gauge = [](GameObject* parent, Vec3 pos, int width, Label** label, ProgressBar** bar, int depth) {
    Sprite* back = layerui::MakeSprite("RateGauge", parent, pos, width, 26, "gauge_back",
                                       Color::FromBytes(0x18, 0x18, 0x20), depth);
    Sprite* front = layerui::MakeSprite("Front", &back->gameObject(), {0, 0, 0}, width, 26, "gauge_front",
                                        Color::FromBytes(0x60, 0xb0, 0xff), depth + 1);
    *bar = back->gameObject().AddComponent<ProgressBar>();
    (*bar)->SetForeground(front, width);
    (*bar)->SetValue(0.0f);
    *label = layerui::MakeLabel("RateInfo", parent, pos, width - 20, 24, 20, depth + 2);
  };
  gauge(i_objRateGachaDetail, {-40, -60, 0}, 480, &i_labelRateInfo, &i_sliderRateInfo, 10);
  i_labelRatePoint = layerui::MakeLabel("RatePoint", i_objRateGachaDetail, {250, -60, 0}, 110, 30, 24, 12,
                                        Color::FromBytes(0x80, 0xff, 0x80));
  layerui::MakeSprite("RatePopupBG", i_objRatePopup, {0, -100, 0}, 600, 300, "popup_bg",
                      Color::FromBytes(0x20, 0x26, 0x34), 40)
      ->SetTouchable(true);
  gauge(i_objRatePopup, {0, -150, 0}, 480, &i_labelRatePopupInfo, &i_sliderRatePopupInfo, 41);
}

}  // namespace gacha
