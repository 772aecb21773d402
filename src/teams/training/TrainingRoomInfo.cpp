#include "teams/training/TrainingRoomInfo.h"

#include <algorithm>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/services/CSDKManager.h"
#include "net/services/CVideoAdsManager.h"
#include "teams/training/TrainingLooks.h"
#include "teams/training/TrainingPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {
int WholeSeconds(float s) { return static_cast<int>(std::trunc(s)); }

// A kind button: its user-level gate and whether it asks for a room above level 5 (the
// special room is exempt).
struct KindButton {
  const char* name;
  const char* key;
  TrainingType kind;
  int userLevel;
  bool highRoom;
  bool special;  // on the special room's set
};
constexpr KindButton kKindButtons[] = {
    {"Exp", "TRAINING_EXP", TrainingType::EXP, 3, false, false},
    {"Fusion", "TRAINING_FUSION", TrainingType::FUSION, 4, false, false},
    {"Evolution", "TRAINING_EVOLUTION", TrainingType::EVOLUTION, 14, false, false},
    {"Skill", "TRAINING_SKILL", TrainingType::SKILL, 11, false, false},
    {"Leader", "TRAINING_BUFF", TrainingType::LEADER, 13, false, true},
    {"LimitBreak", "TRAINING_LIMITBREAK", TrainingType::LIMIT_BREAK, 70, true, true},
    {"Prizm", "TRAINING_PRIZM", TrainingType::PRISM, 60, false, true},
    {"MaxExp", "TRAINING_MAX_EXP", TrainingType::MAX_EXP, 0, true, true},
    {"MaxFusion", "TRAINING_MAX_FUSION", TrainingType::MAX_FUSION, 0, true, true},
};
}  // namespace

void TrainingRoomInfo::Bind(ClassBinder<TrainingRoomInfo>& b) {
  b.Method("ProcessUpgrade", &TrainingRoomInfo::ProcessUpgrade);
  b.Method("RoomUpgradeResult", &TrainingRoomInfo::RoomUpgradeResult);
  b.Method("ProcessQuickGem", &TrainingRoomInfo::ProcessQuickGem);
  b.Method("ProcessQuickAd", &TrainingRoomInfo::ProcessQuickAd);
  b.Method("SetResultOK", &TrainingRoomInfo::SetResultOK);
  b.Method("ProcessCancel", &TrainingRoomInfo::ProcessCancel);
  b.Method("SetResultCancel", &TrainingRoomInfo::SetResultCancel);
  b.Method("OnClickExpTraining", &TrainingRoomInfo::OnClickExpTraining);
  b.Method("OnClickFusionTraining", &TrainingRoomInfo::OnClickFusionTraining);
  b.Routine("UpdateTime", &TrainingRoomInfo::UpdateTime);
}

TrainingRoomInfo* TrainingRoomInfo::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("TrainingRoomInfo", &parent);
  auto* t = root->AddComponent<TrainingRoomInfo>();
  Ref<TrainingRoomInfo> self(t);
  auto button = [&](const char* name, GameObject* under, Vec3 pos, int w, const std::string& caption,
                    std::function<void(TrainingRoomInfo&)> click) {
    return layerui::MakeButton(
        name, under, pos, w, 58, caption,
        [self, click] {
          if (TrainingRoomInfo* i = self.Get()) click(*i);
        },
        nullptr, 34);
  };
  // A modal card over the tiles: a dark veil takes the touches outside it.
  layerui::MakeButton(
      "Veil", root, {0, -100, 0}, 720, 1000, "", [] {}, nullptr, 30);
  layerui::MakeSprite("Card", root, {0, -100, 0}, 620, 640, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3c), 31);
  t->i_spriteTrainingGate = layerui::MakeSprite("Gate", root, {0, 120, 0}, 200, 120, "training_gate_a",
                                                Color::FromBytes(0x5a, 0x4a, 0x3a), 32);
  button("Close", root, {260, 170, 0}, 70, "X", [](TrainingRoomInfo& i) { i.OnClickClose(); });
  t->i_labelWhistleCount = layerui::MakeLabel("Whistles", root, {0, -390, 0}, 560, 36, 22, 33);

  // Busy room.
  t->i_objActive = GameObject::Create("Active", root);
  t->i_labelTrainingRoomTitle1 = layerui::MakeLabel("RoomTitle", t->i_objActive, {0, 30, 0}, 560, 40, 28, 33);
  t->i_labelTrainingTitle = layerui::MakeLabel("Kind", t->i_objActive, {0, -10, 0}, 560, 36, 24, 33);
  t->i_labelHeroInfo = layerui::MakeLabel("HeroInfo", t->i_objActive, {0, -50, 0}, 560, 36, 24, 33);
  t->i_labelTime = layerui::MakeLabel("Time", t->i_objActive, {0, -95, 0}, 300, 40, 30, 33);
  Sprite* bar = layerui::MakeSprite("Bar", t->i_objActive, {0, -130, 0}, 480, 18, "training_bar_bg",
                                    Color::FromBytes(0x10, 0x10, 0x10), 32);
  Sprite* front = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 480, 18, "training_bar_a",
                                      Color::FromBytes(0x60, 0xd0, 0x60), 33);
  t->i_sliderTime = bar->gameObject().AddComponent<ProgressBar>();
  t->i_sliderTime->SetForeground(front, 480);
  button("QuickItem", t->i_objActive, {-200, -200, 0}, 180, Localization::Get("TRAINING_QUICK_ITEM"),
         [](TrainingRoomInfo& i) { i.OnClickQuickItem(); });
  t->i_labelQuickItems = layerui::MakeLabel("Items", t->i_objActive, {-200, -245, 0}, 180, 30, 22, 33);
  button("QuickGem", t->i_objActive, {0, -200, 0}, 180, Localization::Get("TRAINING_QUICK_GEM"),
         [](TrainingRoomInfo& i) { i.OnClickQuickGem(); });
  t->i_labelQuickGems = layerui::MakeLabel("Gems", t->i_objActive, {0, -245, 0}, 180, 30, 22, 33);
  t->i_objButtonAd = &button("QuickAd", t->i_objActive, {200, -200, 0}, 180, Localization::Get("TRAINING_QUICK_AD"),
                             [](TrainingRoomInfo& i) { i.OnClickQuickAd(); })
                          ->gameObject();
  t->i_buttonCancel = button("Cancel", t->i_objActive, {0, -310, 0}, 220, Localization::Get("TRAINING_CANCEL"),
                             [](TrainingRoomInfo& i) { i.OnClickCancel(); });

  // Idle room.
  t->i_objBlank = GameObject::Create("Blank", root);
  t->i_labelTrainingRoomTitle2 = layerui::MakeLabel("RoomTitle", t->i_objBlank, {0, 30, 0}, 560, 40, 28, 33);
  t->i_labelTrainingRoomInfo1 = layerui::MakeLabel("Info1", t->i_objBlank, {0, -10, 0}, 560, 36, 22, 33);
  t->i_labelTrainingRoomInfo2 = layerui::MakeLabel("Info2", t->i_objBlank, {0, -45, 0}, 560, 36, 22, 33);
  t->i_objUpgradeButton = &button("Upgrade", t->i_objBlank, {0, -100, 0}, 300, "", [](TrainingRoomInfo& i) {
                             i.OnClickRoomUpgrade();
                           })->gameObject();
  t->i_spriteUpgradeIcon = layerui::MakeSprite("Icon", t->i_objUpgradeButton, {-110, 0, 0}, 36, 36, "coin",
                                               Color::FromBytes(0xe0, 0xb0, 0x30), 36);
  t->i_labelUpgradeCoins = layerui::MakeLabel("Price", t->i_objUpgradeButton, {-20, 0, 0}, 120, 36, 24, 36);
  t->i_labelUpgradeTime = layerui::MakeLabel("Time", t->i_objUpgradeButton, {80, 0, 0}, 120, 36, 22, 36);
  t->i_objCompleteButton = GameObject::Create("Complete", t->i_objBlank);
  layerui::MakeLabel("Max", t->i_objCompleteButton, {0, -100, 0}, 300, 40, 26, 33)
      ->SetText(Localization::Get("TRAINING_ROOM_MAX"));
  t->i_objButtons = GameObject::Create("Buttons", t->i_objBlank);
  t->i_objSpecialButtons = GameObject::Create("SpecialButtons", t->i_objBlank);
  int normal = 0, special = 0;
  for (const KindButton& k : kKindButtons) {
    int& n = k.special ? special : normal;
    const float x = -200.0f + 200.0f * static_cast<float>(n % 3);
    const float y = -180.0f - 70.0f * static_cast<float>(n / 3);
    ++n;
    const TrainingType kind = k.kind;
    button(k.name, k.special ? t->i_objSpecialButtons : t->i_objButtons, {x, y, 0}, 180, Localization::Get(k.key),
           [kind](TrainingRoomInfo& i) { i.OnClickKind(kind); });
  }
  root->SetActive(false);
  return t;
}

void TrainingRoomInfo::SetTrainingRoom(TrainingRoom* record, TrainingPanel* panel, bool isSpecial) {
  StopRoutine("UpdateTime");
  m_trainingRoom = record;
  m_trainingPanel = panel;
  m_isSpecial = isSpecial;
  i_objBlank->SetActive(false);
  i_objActive->SetActive(false);
  i_objButtonAd->SetActive(false);
  if (!record) return;
  i_labelWhistleCount->SetText(Format(Localization::Get("TRAINING_WHISTLE_COUNT"), CUtils::GetItemCount(kTicketItem)));
  const bool specialRoom = record->nRoomId == training::kSpecialRoomId;
  if (const std::string gate = training::GatePicture(record->nRoomId, record->nRoomLv); !gate.empty())
    i_spriteTrainingGate->SetSpriteName(gate);

  if (record->nRoomStatus != 0) {
    i_objActive->SetActive(true);
    i_labelTrainingRoomTitle1->SetText(specialRoom ? Localization::Get("TRAINING_GUILD")
                                                   : Format(Localization::Get("TRAINING_ROOM_LV"), record->nRoomLv));
    i_labelTrainingTitle->SetText(training::KindTitle(record->nTrainingType));
    if (const training::KindLook* look = training::LookOf(record->nTrainingType); look && panel)
      panel->SetTitle(Localization::Get(look->titleKey));
    if (record->nTrainingType == TrainingType::UPGRADE) {
      i_labelHeroInfo->SetText(Format(Localization::Get("TRAINING_UPGRADE_NSTEP"), record->nRoomLv + 1));
    } else if (const MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(record->nHeroId)) {
      const HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(*h);
      i_labelHeroInfo->SetText(Format("[FFFF00]{0}.{1}[-] {2}", Localization::Get("BASIC_LV"),
                                      CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel), hero.strName));
    } else {
      i_labelHeroInfo->SetText("");
    }
    i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(record->fRemindTime)));
    StartRoutine("UpdateTime");
    return;
  }

  if (isSpecial) {
    i_labelTrainingRoomTitle2->SetText(Localization::Get("TRAINING_ROOM_SPECIAL"));
    i_labelTrainingRoomInfo1->SetText(Localization::Get("TRAINING_ROOM_SPECIAL_INFO"));
  } else {
    i_labelTrainingRoomTitle2->SetText(Format(Localization::Get("TRAINING_ROOM_LV"), record->nRoomLv));
    i_labelTrainingRoomInfo1->SetText(Format(Localization::Get("TRAINING_ROOM_UPGRADE_INFO_1"), record->nRoomLv + 1));
  }
  i_objBlank->SetActive(true);
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(UpgradePriceId());
  if (isSpecial || record->nRoomLv >= m_nMaxRoomLv || !row || !*row) {
    i_labelTrainingRoomInfo2->SetText("");
    i_objUpgradeButton->SetActive(false);
    i_objCompleteButton->SetActive(true);
  } else {
    const ItemPriceInfo& price = **row;
    i_labelUpgradeCoins->SetText(std::to_string(CUtils::GetPriceBuyCode(UpgradePriceId())));
    i_spriteUpgradeIcon->SetSpriteName(price.strPrice.starts_with("G") ? "gem" : "coin");
    i_labelUpgradeTime->SetText(Format("({0})", CTimerManager::GetShortTimeString(price.nCount)));
    i_labelTrainingRoomInfo2->SetText(Format(Localization::Get(record->nRoomLv == 5 ? "TRAINING_ROOM_UPGRADE_INFO_3"
                                                                                    : "TRAINING_ROOM_UPGRADE_INFO_2"),
                                             record->nRoomLv + 2));
    i_objUpgradeButton->SetActive(true);
    i_objCompleteButton->SetActive(false);
  }
  i_objButtons->SetActive(!isSpecial);
  i_objSpecialButtons->SetActive(isSpecial);
}

std::string TrainingRoomInfo::UpgradePriceId() const {
  return Format("TRAINING_UPGRADE_{0}", m_trainingRoom ? m_trainingRoom->nRoomLv + 1 : 0);
}

void TrainingRoomInfo::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
  if (m_trainingPanel) m_trainingPanel->SetTitle(Localization::Get("TRAINING_TITLE"));
}

void TrainingRoomInfo::OnClickKind(TrainingType kind) {
  if (!m_trainingRoom || !m_trainingPanel) return;
  for (const KindButton& k : kKindButtons) {
    if (k.kind != kind) continue;
    if (k.userLevel > 0 && !CUtils::CheckUserLevel(k.userLevel, true)) return;
    if (k.highRoom && m_trainingRoom->nRoomId != training::kSpecialRoomId && m_trainingRoom->nRoomLv <= 5) {
      ToastUI::Instance().Show(Localization::Get("TRANS_LOW_TRAINING_LEVEL"));
      return;
    }
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    m_trainingPanel->ShowTrainingSetPanel(m_trainingRoom->nIndex, kind);
    gameObject().SetActive(false);
    return;
  }
}

void TrainingRoomInfo::OnClickRoomUpgrade() {
  if (!m_trainingRoom || m_trainingRoom->nRoomId == training::kSpecialRoomId) return;
  if (m_trainingRoom->nRoomLv >= m_nMaxRoomLv) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    ToastUI::Instance().Show(Localization::Get("TRAINING_LV_ERROR"));
    return;
  }
  const std::string p = UpgradePriceId();
  if (!CUtils::CheckBeforeBuyCode(p)) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    return;
  }
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(p);
  if ((**row).strPrice.starts_with("G")) {
    PopupUI::Instance().Show("",
                             Format(Localization::Get("TRAINING_UPGRADE_GEM_CHECK"), (**row).strPrice.substr(1),
                                    m_trainingRoom->nRoomLv + 1),
                             2, &gameObject(), "ProcessUpgrade", "");
  } else {
    ProcessUpgrade();
  }
}

void TrainingRoomInfo::ProcessUpgrade() {
  if (!m_trainingRoom) return;
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(UpgradePriceId());
  if (!row || !*row || (**row).strPrice.empty()) return;
  const std::string& code = (**row).strPrice;
  const int amount = CUtils::ParseInt(code.substr(1));
  const bool gems = code.starts_with("G");
  CWWWConnect::Instance().Connect(Format("training.upgrade.room.php?room_no={0}&coins={1}&gems={2}",
                                         m_trainingRoom->nRoomId, gems ? 0 : amount, gems ? amount : 0),
                                  &gameObject(), "RoomUpgradeResult", "");
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_START);
}

void TrainingRoomInfo::RoomUpgradeResult(const std::string& answer) {
  // The room upgrade reports the coin spend whatever it was paid with.
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_COIN, "TRAINING_ROOM_UPGRADE");
  if (m_trainingPanel) m_trainingPanel->SetTrainingRoom(answer);
  gameObject().SetActive(false);
}

int TrainingRoomInfo::QuickGems() const {
  if (!m_trainingRoom) return 0;
  return CUtils::GetTimerGems(WholeSeconds(m_trainingRoom->fRemindTime), m_trainingRoom->nMaxTime);
}
int TrainingRoomInfo::QuickItems() const { return CUtils::GetQuickItem(QuickGems()); }

void TrainingRoomInfo::SendFinish(int gems, int tickets, int promotion) {
  if (!m_trainingRoom) return;
  CWWWConnect::Instance().Connect(
      Format("training.modify.room.php?room_no={0}&modify_type=success&gems={1}&ticket={2}&is_promotion={3}",
             m_trainingRoom->nRoomId, gems, tickets, promotion),
      &gameObject(), "SetResultOK", "");
}

void TrainingRoomInfo::OnClickQuickItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int tickets = QuickItems();
  if (!CUtils::CheckBeforeBuy(Format("P13_{0}", tickets), true)) return;
  SendFinish(0, tickets, 0);
}

void TrainingRoomInfo::OnClickQuickGem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const int gems = QuickGems();
  if (!CUtils::CheckBeforeBuy(Format("G{0}", gems), true)) return;
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_BUY_TRAINING_QUICK"), gems), 2, &gameObject(),
                           "ProcessQuickGem", "");
}

void TrainingRoomInfo::ProcessQuickGem() {
  // The price of the moment the player agreed, not the one shown in the question.
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, "TRAINING_QUICK");
  SendFinish(QuickGems(), 0, 0);
}

void TrainingRoomInfo::OnClickQuickAd() { CVideoAdsManager::Instance().ShowAd(&gameObject(), "ProcessQuickAd"); }
void TrainingRoomInfo::ProcessQuickAd() { SendFinish(0, 0, 1); }

void TrainingRoomInfo::SetResultOK(const std::string&) {
  if (m_trainingPanel && m_trainingRoom) m_trainingPanel->OnClickTrainingResult(m_trainingRoom->nIndex);
  gameObject().SetActive(false);
}

void TrainingRoomInfo::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("TRAINING_CANCEL_CONFIRM"), 2, &gameObject(), "ProcessCancel", "");
}

void TrainingRoomInfo::ProcessCancel() {
  if (!m_trainingRoom) return;
  CWWWConnect::Instance().Connect(
      Format("training.modify.room.php?room_no={0}&modify_type=cancel&gems=0&ticket=0&is_promotion=0",
             m_trainingRoom->nRoomId),
      &gameObject(), "SetResultCancel", "");
}

void TrainingRoomInfo::SetResultCancel(const std::string& answer) {
  if (m_trainingRoom && m_trainingRoom->nHeroId != 0)
    if (MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(m_trainingRoom->nHeroId))
      h->isTraining = false;
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_CANCEL);
  if (m_trainingPanel) m_trainingPanel->SetTrainingRoom(answer);
  gameObject().SetActive(false);
}

Routine TrainingRoomInfo::UpdateTime() {
  bool first = true;
  while (m_trainingRoom) {
    const TrainingRoom& r = *m_trainingRoom;
    if (!first) i_labelTime->SetText(CTimerManager::GetTimeString(WholeSeconds(r.fRemindTime)));
    i_sliderTime->SetValue(r.nMaxTime > 0
                               ? std::clamp(1.0f - r.fRemindTime / static_cast<float>(r.nMaxTime), 0.0f, 1.0f)
                               : 1.0f);
    i_labelQuickGems->SetText(Format("x {0}", QuickGems()));
    i_labelQuickItems->SetText(Format("x {0}", QuickItems()));
    const bool video = r.fRemindTime <= kVideoSeconds && CVideoAdsManager::Instance().IsAdsReady();
    if (first) {
      i_buttonCancel->SetEnabled(true);
      i_objButtonAd->SetActive(video);
    } else if (video) {
      i_objButtonAd->SetActive(true);
    }
    first = false;
    if (r.fRemindTime <= 0.0f) {
      i_buttonCancel->SetEnabled(false);
      i_objButtonAd->SetActive(false);
      co_return;
    }
    co_await WaitRealSeconds(0.2f);
  }
}
