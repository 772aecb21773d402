#include "battle/hud/results/AWarResultDetail.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/DuelResultCells.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

using duel_result::kDefeat;
using duel_result::kGold;
using duel_result::kText;
using duel_result::MakeTitle;

GameObject* MakeGroup(const char* name, GameObject* parent, engine::Vec3 pos) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(pos);
  return o;
}

}  // namespace

void AWarResultDetail::Build() {
  if (i_labelCurPoint) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  duel_result::MakeBackdrop(root, 40, 900);

  i_objWin = MakeTitle("Win", root, {0, 420, 0}, "VICTORY", 64, kGold);
  i_objLose = MakeTitle("Lose", root, {0, 420, 0}, "DEFEAT", 64, kDefeat);
  i_objDraw = MakeTitle("Draw", root, {0, 420, 0}, "DRAW", 64, kText);
  i_objNormalWin = MakeTitle("NormalWin", root, {0, 340, 0}, "DEFENCE WAR", 30, kText);
  i_objNormalLose = MakeTitle("NormalLose", root, {0, 340, 0}, "DEFENCE WAR", 30, kText);
  i_objNormalDraw = MakeTitle("NormalDraw", root, {0, 340, 0}, "DEFENCE WAR", 30, kText);
  i_objGradeWin = MakeTitle("GradeWin", root, {0, 340, 0}, "PROMOTION SERIES", 30, kGold);
  i_objGradeLose = MakeTitle("GradeLose", root, {0, 340, 0}, "PROMOTION SERIES", 30, kGold);
  i_objGradeDraw = MakeTitle("GradeDraw", root, {0, 340, 0}, "PROMOTION SERIES", 30, kGold);

  // The point block of a normal battle: the total counted, the change beside it.
  i_objPoint = MakeGroup("Point", root, {0, 200, 0});
  layerui::MakeLabel("PointTitle", i_objPoint, {0, 60, 0}, 400, 40, 26, 43, kText)->SetText("WAR POINTS");
  i_labelCurPoint = layerui::MakeLabel("CurPoint", i_objPoint, {-40, 0, 0}, 260, 60, 48, 43, kGold);
  GameObject* getPoint = MakeGroup("GetPoint", i_objPoint, {140, 0, 0});
  i_labelGetPoint = layerui::MakeLabel("GetPointLabel", getPoint, {0, 0, 0}, 140, 50, 34, 43, duel_result::kGain);
  i_labelRemainPoint = layerui::MakeLabel("RemainPoint", i_objPoint, {0, -60, 0}, 560, 40, 24, 43, kText);

  // The promotion-series marks.
  i_objHistory = MakeGroup("History", root, {0, 200, 0});
  for (int i = 0; i < kHistoryMarks; ++i) {
    const float x = -200.0f + 100.0f * static_cast<float>(i);
    i_spriteStep[static_cast<std::size_t>(i)] = layerui::MakeSprite("Step", i_objHistory, {x, 0, 0}, 40, 40,
                                                                    "play_indi_point_a",
                                                                    Color::FromBytes(0x5a, 0x66, 0x80), 42);
    i_labelHistory[static_cast<std::size_t>(i)] = layerui::MakeLabel("Mark", i_objHistory, {x, 0, 0}, 60, 50, 25, 44);
  }

  // The two reward slots.
  GameObject* rewards = MakeGroup("Rewards", root, {0, -60, 0});
  i_gridReward = rewards->AddComponent<engine::ui::Grid>();
  i_gridReward->cellWidth = 220.0f;
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* slot = GameObject::Create("Reward", rewards);
    i_objReward[i] = slot;
    layerui::MakeSprite("Back", slot, {0, 0, 0}, 200, 110, "result_reward_bg", Color::FromBytes(0x2a, 0x33, 0x4a), 41);
    i_spriteReward[i] = layerui::MakeSprite("Icon", slot, {-50, 0, 0}, 70, 70, "00_coin_icon", kGold, 42);
    i_labelReward[i] = layerui::MakeLabel("Count", slot, {40, 0, 0}, 120, 40, 28, 43, kText);
  }

  i_objNextPanel = MakeGroup("NextPanel", root, {0, -360, 0});
  layerui::MakeButton(
      "Next", i_objNextPanel, {0, 0, 0}, 260, 80, "NEXT", [this] { OnClickNext(); }, nullptr, 50);

  // The popup with its three pages.
  i_objPopup = MakeGroup("Popup", root, {0, 0, 0});
  i_objPopup->AddComponent<engine::ui::Panel>()->SetDepth(60);
  layerui::MakeSprite("Shade", i_objPopup, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);

  i_objGradeUpSuccess = MakeGroup("GradeUpSuccess", i_objPopup, {0, 0, 0});
  i_spriteGUSBG = layerui::MakeSprite("Back", i_objGradeUpSuccess, {0, 0, 0}, 620, 812, "popup_board",
                                      Color::FromBytes(0x22, 0x2c, 0x44), 2);
  MakeTitle("Title", i_objGradeUpSuccess, {0, 250, 0}, "PROMOTED", 48, kGold);
  i_spriteGUSSprite = layerui::MakeSprite("Grade", i_objGradeUpSuccess, {0, 120, 0}, 140, 140, "annihilation_tessar_1",
                                          kGold, 3);
  i_labelGradeNameNormal = layerui::MakeLabel("GradeName", i_objGradeUpSuccess, {0, 20, 0}, 560, 40, 28, 4, kText);
  i_objGUSFirstRewardBG = MakeGroup("FirstRewardBG", i_objGradeUpSuccess, {0, -130, 0});
  layerui::MakeSprite("Back", i_objGUSFirstRewardBG, {0, 0, 0}, 560, 150, "result_reward_bg",
                      Color::FromBytes(0x2a, 0x33, 0x4a), 3);
  GameObject* gus = MakeGroup("FirstRewards", i_objGradeUpSuccess, {0, -130, 0});
  i_gridGUS = gus->AddComponent<engine::ui::Grid>();
  i_gridGUS->cellWidth = 130.0f;
  for (int i = 0; i < kGradeUpRewardCells; ++i) {
    GameObject* cell = GameObject::Create("FirstReward", gus);
    i_objGUSFirstReward.push_back(cell);
    i_spriteGUSFirstReward.push_back(layerui::MakeSprite("Icon", cell, {0, 10, 0}, 70, 70, "00_gem_icon", kGold, 4));
    i_labelGUSFirstReward.push_back(layerui::MakeLabel("Count", cell, {0, -45, 0}, 120, 30, 22, 5, kText));
  }
  layerui::MakeButton(
      "Close", i_objGradeUpSuccess, {0, -300, 0}, 220, 70, "OK", [this] { OnClickPopupClose(); }, nullptr, 6);

  i_objGradeUpFail = MakeGroup("GradeUpFail", i_objPopup, {0, 0, 0});
  layerui::MakeSprite("Back", i_objGradeUpFail, {0, 0, 0}, 620, 520, "popup_board", Color::FromBytes(0x33, 0x22, 0x28),
                      2);
  MakeTitle("Title", i_objGradeUpFail, {0, 170, 0}, "PROMOTION FAILED", 44, kDefeat);
  i_labelGUFPoint = layerui::MakeLabel("Point", i_objGradeUpFail, {0, 40, 0}, 400, 60, 44, 4, kGold);
  layerui::MakeButton(
      "Close", i_objGradeUpFail, {0, -170, 0}, 220, 70, "OK", [this] { OnClickPopupClose(); }, nullptr, 6);

  i_objGradeDown = MakeGroup("GradeDown", i_objPopup, {0, 0, 0});
  layerui::MakeSprite("Back", i_objGradeDown, {0, 0, 0}, 620, 600, "popup_board", Color::FromBytes(0x33, 0x22, 0x28),
                      2);
  MakeTitle("Title", i_objGradeDown, {0, 220, 0}, "DEMOTED", 44, kDefeat);
  i_spriteDownGrade = layerui::MakeSprite("Grade", i_objGradeDown, {0, 90, 0}, 140, 140, "annihilation_tessar_1",
                                          Color::FromBytes(0x9a, 0xa6, 0xc0), 3);
  i_labelDownDesc = layerui::MakeLabel("Desc", i_objGradeDown, {0, -20, 0}, 560, 40, 26, 4, kText);
  i_labelDownPoint = layerui::MakeLabel("Point", i_objGradeDown, {0, -80, 0}, 400, 50, 36, 4, kGold);
  layerui::MakeButton(
      "Close", i_objGradeDown, {0, -220, 0}, 220, 70, "OK", [this] { OnClickPopupClose(); }, nullptr, 6);

  for (GameObject* g : {i_objNextPanel, i_objPopup, i_objHistory, i_objPoint}) g->SetActive(false);
}

GameObject* AWarResultDetail::GetPointParent() const {
  engine::Transform* t = i_labelGetPoint ? i_labelGetPoint->gameObject().transform().parent() : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void AWarResultDetail::ShowPage(GameObject* page) {
  for (GameObject* p : {i_objGradeUpSuccess, i_objGradeUpFail, i_objGradeDown})
    if (p) p->SetActive(p == page);
  if (i_objPopup) i_objPopup->SetActive(true);
}

void AWarResultDetail::Show(const std::string& strData) {
  engine::log::Trace("battle", "result screen AWAR");
  if (!m_gameController) {
    GameObject* o = GameObject::FindWithTag("GameController");
    m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
  }
  const auto answer = net::duelresult::ReadDefenceStatus(strData);
  if (!answer)
    engine::log::Warning("awar result", "the result answer is unreadable, shown as empty: " + answer.error());
  ShowAnswer(answer ? *answer : net::duelresult::DefenceStatusAnswer{});
}

void AWarResultDetail::ShowAnswer(const net::duelresult::DefenceStatusAnswer& answer) {
  const int cstatus = answer.nGradeStatus;
  const int up = answer.nUp;
  const int point = answer.nPoint;
  const int tpoint = answer.nTotalPoint;
  const int level = answer.level.value_or(0);

  // 1. The panels start hidden.
  m_nStatus = 0;
  m_nGetPoint = point;
  for (GameObject* g : {i_objHistory, i_objPoint, i_objPopup})
    if (g) g->SetActive(false);
  // 2. A promotion battle is due.
  if (up == 0 && answer.nIsUp == 1) CUserData::Instance().SetAwarPromotion(true);
  // 3. and 4.
  const bool gradeBattle = cstatus != -1 || up == 1;
  if (gradeBattle) {
    const std::string& history = answer.strHistory;
    SetHistory(history.size() > 1 ? history.substr(1) : std::string());
    if (i_objHistory) i_objHistory->SetActive(true);
    if (cstatus == 0) {
      ShowPage(i_objGradeUpFail);
    } else if (cstatus == 1) {
      ShowPage(i_objGradeUpSuccess);
      if (i_labelGradeNameNormal)
        i_labelGradeNameNormal->SetText(Format(Localization::Get("AWAR_SUCCESS_PROMOTION_3"),
                                               Localization::Get(Format("AWAR_COLOR_GRADE_{0}", level))));
      if (i_spriteGUSSprite) {
        i_spriteGUSSprite->SetSpriteName(CUtils::GetAWarGradeIcon(level));
        i_spriteGUSSprite->MakePixelPerfect();
      }
      SetGradeUpReward(answer.gradeUpRewards);
    } else {
      StartRoutine(ShowNext(0.5f));
    }
  } else {
    if (i_objPoint) i_objPoint->SetActive(true);
    if (CGameManager::Instance().AWarAttackerInfoData().nGrade < level) {
      ShowPage(i_objGradeDown);
      if (i_spriteDownGrade) {
        i_spriteDownGrade->SetSpriteName(CUtils::GetAWarGradeIcon(level));
        i_spriteDownGrade->MakePixelPerfect();
      }
      if (i_labelDownDesc)
        i_labelDownDesc->SetText(Format(Localization::Get("AWAR_DOWN_2"),
                                        Localization::Get(Format("AWAR_GRADE_{0}", level))));
      if (i_labelDownPoint) i_labelDownPoint->SetText(Format("{0:N0}", tpoint));
    } else {
      StartRoutine(ShowNext(0.5f));
    }
  }
  // 5. The total points.
  m_nCurPoint = tpoint;
  if (i_labelCurPoint) i_labelCurPoint->SetText(std::to_string(static_cast<long long>(tpoint) - point));
  if (i_labelGUFPoint) i_labelGUFPoint->SetText(std::to_string(tpoint));
  // 6. The points won count up.
  GameObject* getParent = GetPointParent();
  if (point != 0) {
    m_nStatus = 1;
    StartRoutine(ShowPoint());
    if (getParent) getParent->SetActive(false);
  } else if (getParent) {
    getParent->SetActive(true);
  }
  if (i_labelGetPoint) {
    i_labelGetPoint->SetText(Format(point >= 1 ? "+{0}" : "{0}", point));
    i_labelGetPoint->SetColor(duel_result::ChangeColor(point));
  }
  // 7. The points to the next grade.
  const int apoint = answer.nPointsToNext;
  if (i_labelRemainPoint)
    i_labelRemainPoint->SetText(apoint >= 1 ? Format(Localization::Get("AWAR_PROMOTION_INFO"), apoint) : "");
  // 8. The outcome banner.
  SetResult(gradeBattle, answer.status.value_or(0));
  // 9. The reward and the coins.
  for (std::size_t i = 0; i < 2; ++i) {
    if (i_objReward[i]) i_objReward[i]->SetActive(false);
    const std::string& code = i == 0 ? answer.strReward : answer.strCoin;
    if (code.empty()) continue;
    if (SetReward(code, i_spriteReward[i], i_labelReward[i]) && i_objReward[i]) i_objReward[i]->SetActive(true);
  }
  if (i_gridReward) i_gridReward->Reposition();
}

engine::Routine AWarResultDetail::ShowPoint() {
  engine::Time::SetTimeScale(1.0f);
  if (m_nGetPoint == 0) {
    m_nStatus = 2;
    co_return;
  }
  co_await engine::WaitSeconds(0.5f);
  const int step = m_nGetPoint > 0 ? 1 : -1;
  for (long long n = static_cast<long long>(m_nCurPoint) - m_nGetPoint;;) {
    if (n == m_nCurPoint) {
      if (GameObject* parent = GetPointParent()) parent->SetActive(true);
      m_nStatus = 2;
      co_return;
    }
    n += step;
    if (i_labelCurPoint) i_labelCurPoint->SetText(std::to_string(n));
    co_await engine::WaitSeconds(kPointStepSeconds);
  }
}

engine::Routine AWarResultDetail::ShowNext(float fDelay) {
  co_await engine::WaitSeconds(fDelay);
  if (i_objNextPanel) i_objNextPanel->SetActive(true);
}

void AWarResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nStatus == 1) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  Leave();
}

void AWarResultDetail::OnClickPopupClose() {
  if (i_objPopup) i_objPopup->SetActive(false);
  StartRoutine(ShowNext(0.1f));
}

bool AWarResultDetail::SetReward(const std::string& strReward, engine::ui::Sprite* sprite, engine::ui::Label* label) {
  const std::size_t cut = strReward.find('_');
  if (cut == std::string::npos || cut == 0) {
    engine::log::Warning("awar result", "a reward text without a count is skipped: '" + strReward + "'");
    return false;
  }
  const int count = CUtils::ParseInt(strReward.substr(cut + 1));
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  auto etc = [&](const char* name) {
    if (sprite) thumbs.SetEtcThumb(sprite, name);
  };
  auto text = [&](const std::string& t) {
    if (label) label->SetText(t);
  };
  switch (strReward[0]) {
    case 'C':
      etc("00_coin_icon");
      text(Format("x{0:N0}", count));
      break;
    case 'G':
      etc("00_gem_icon");
      text(Format("x{0}", count));
      break;
    case 'H':
      etc(count == 2 ? "00_hero_icon" : "item_thumbnail_99");
      text("");
      break;
    case 'J':
      etc("item_piece");
      text("");
      break;
    case 'P':
      if (sprite) thumbs.SetItemThumb(sprite, static_cast<int>(RewardCode::Parse(strReward).id));
      text(Format("x{0}", count));
      break;
    case 'S':
      etc("00_stam_icon");
      text(Format("x{0}", count));
      break;
    default: break;
  }
  return true;
}

void AWarResultDetail::SetHistory(const std::string& strHistory) {
  if (strHistory.empty()) return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kHistoryMarks); ++i) {
    engine::ui::Sprite* mark = i_spriteStep[i];
    engine::ui::Label* label = i_labelHistory[i];
    const bool won = i < strHistory.size() && strHistory[i] == '1';
    const bool played = i < strHistory.size();
    if (mark) {
      mark->SetSpriteName(won ? "play_indi_point_b" : "play_indi_point_a");
      mark->SetSize(won ? 50 : 40, won ? 50 : 40);
    }
    if (!label) continue;
    label->SetText(!played ? "-" : won ? "[00ff00]V[-]" : "[ff0000]X[-]");
    label->SetFontSize(won ? 30 : 25);
  }
}

void AWarResultDetail::SetGradeUpReward(const std::vector<std::string>& rewards) {
  if (rewards.empty()) {
    if (i_objGUSFirstRewardBG) i_objGUSFirstRewardBG->SetActive(false);
    if (i_spriteGUSBG) i_spriteGUSBG->SetSize(620, 620);
    return;
  }
  if (i_objGUSFirstRewardBG) i_objGUSFirstRewardBG->SetActive(true);
  if (i_spriteGUSBG) i_spriteGUSBG->SetSize(620, 812);
  for (std::size_t i = 0; i < i_objGUSFirstReward.size(); ++i) {
    bool on = i < rewards.size();
    if (on) on = SetReward(rewards[i], i_spriteGUSFirstReward[i], i_labelGUSFirstReward[i]);
    i_objGUSFirstReward[i]->SetActive(on);
  }
  if (i_gridGUS) i_gridGUS->Reposition();
}

void AWarResultDetail::SetResult(bool bGradeBattle, int nStatus) {
  for (GameObject* o : {i_objWin, i_objLose, i_objDraw, i_objNormalWin, i_objNormalLose, i_objNormalDraw, i_objGradeWin,
                        i_objGradeLose, i_objGradeDraw})
    if (o) o->SetActive(false);
  GameObject* banner = nStatus == 1 ? i_objWin : nStatus == 2 ? i_objDraw : i_objLose;
  GameObject* deco = bGradeBattle ? (nStatus == 1   ? i_objGradeWin
                                     : nStatus == 2 ? i_objGradeDraw
                                                    : i_objGradeLose)
                                  : (nStatus == 1   ? i_objNormalWin
                                     : nStatus == 2 ? i_objNormalDraw
                                                    : i_objNormalLose);
  if (banner) banner->SetActive(true);
  if (deco) deco->SetActive(true);
}
