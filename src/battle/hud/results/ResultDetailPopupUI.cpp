/*
 * Ranks the units of each side by their battle statistics and shows them in a popup table. A
 * mode's fill goes through Fill and FillSide, which collect hero records and statistics from the
 * controller's units, to SetSideDetail, which ranks them and writes the rows. The ranks of the
 * player's side stay in m_listRank, where GetRankByIndex reads them, so a fill has to come before
 * that query. Show and Hide switch just the body under the popup object, and the entry points that
 * touch widgets call Build first.
 */
#include "battle/hud/results/ResultDetailPopupUI.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/ResultDetailThumbScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

std::string ResultRankKey::Text() const {
  // Subtracting from 98 makes fewer defeats a larger leading number, in line with the
  // greater-is-better order. Beaten 2, attack 1234, kills 2 and defense 567 give
  // "96_00001234_2_0000567". The widths are minimums, so larger values make the text longer;
  // ranking compares the numbers and not this text.
  return engine::ui::Format("{0}_{1:D8}_{2:D1}_{3:D7}", 98 - nBeaten, nAttack, nKillCount, nDefense);
}

std::vector<ResultRankKey> ResultDetailPopupUI::SetRankValue(
    const std::vector<BattleResultInfo>& battleResultInfoList) {
  std::vector<ResultRankKey> keys;
  keys.reserve(battleResultInfoList.size());
  // Compares each unit with the whole side in three statistics. The comparisons are strict, so a
  // unit never beats itself and ties count for neither. Take attack/defense/kills of A 100/10/2, B
  // 80/30/1 and C 80/20/0: A is beaten twice on defense, B once each on attack and kills, C four
  // times. A and B tie at 2, and A's higher attack puts it first.
  for (const BattleResultInfo& u : battleResultInfoList) {
    // The initialiser follows the field order of ResultRankKey, where kills stand before defense.
    ResultRankKey key{0, u.nAttack, u.nKillCount, u.nDefense};
    for (const BattleResultInfo& other : battleResultInfoList) {
      if (other.nAttack > u.nAttack) ++key.nBeaten;
      if (other.nDefense > u.nDefense) ++key.nBeaten;
      if (other.nKillCount > u.nKillCount) ++key.nBeaten;
    }
    keys.push_back(key);
  }
  return keys;
}

std::vector<ResultRankKey> ResultDetailPopupUI::SetRankValue(
    const std::vector<engine::Ref<CAIBaseScript>>& battleResultInfoList) {
  std::vector<BattleResultInfo> results;
  results.reserve(battleResultInfoList.size());
  for (const engine::Ref<CAIBaseScript>& unit : battleResultInfoList)
    results.push_back(unit ? unit->BattleResult : BattleResultInfo{});
  return SetRankValue(results);
}

// Equal keys share a rank and the next one skips: two equal best keys both get 1 and the third
// gets 3. More than one row can therefore carry the MVP mark.
int ResultDetailPopupUI::GetRankByValue(const std::vector<ResultRankKey>& source, int targetIdx) {
  if (targetIdx < 0 || static_cast<std::size_t>(targetIdx) >= source.size()) return -1;
  int rank = 1;
  for (const ResultRankKey& key : source)
    if (key > source[static_cast<std::size_t>(targetIdx)]) ++rank;
  return rank;
}

void ResultDetailPopupUI::SetSideDetail(bool isMine, const std::vector<const HeroInfo*>& heroes,
                                        const std::vector<BattleResultInfo>& stats) {
  // The row lists are empty until Build has run, and the loop below would then write nothing.
  Build();
  const std::vector<ResultDetailThumbScript*>& rows = isMine ? i_heroResults : i_emenyheroResults;
  // Keys are made from every statistics entry, including those whose row ends up blank or lies
  // past the last row, so such entries still count in the ranks of the others.
  const std::vector<ResultRankKey> keys = SetRankValue(stats);
  // Clears the ranks of an earlier fill; rows skipped as blank below keep this 0. The opponent's
  // side leaves the list alone, since GetRankByIndex answers for the player's side only.
  if (isMine) m_listRank.assign(rows.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const HeroInfo* hero = i < heroes.size() && i < stats.size() ? heroes[i] : nullptr;
    if (!hero) {
      rows[i]->SetBlank();
      continue;
    }
    const int rank = GetRankByValue(keys, static_cast<int>(i));
    rows[i]->SetResultDetail(*hero, rank, stats[i].nAttack, stats[i].nDefense, stats[i].nKillCount);
    if (isMine) m_listRank[i] = rank;
  }
}

void ResultDetailPopupUI::FillSide(bool isMine, const std::vector<engine::Ref<CAIBaseScript>>& units) {
  // A unit gone from the scene or without a record counts as zeros and shows a blank row.
  std::vector<const HeroInfo*> heroes;
  std::vector<BattleResultInfo> stats;
  // Both lists grow by one entry per unit, even for a missing one, so index i means the same unit
  // in heroes, in stats and in the rows.
  for (const engine::Ref<CAIBaseScript>& r : units) {
    CAIBaseScript* unit = r.Get();
    heroes.push_back(unit && unit->m_heroData ? &*unit->m_heroData : nullptr);
    stats.push_back(unit ? unit->BattleResult : BattleResultInfo{});
  }
  SetSideDetail(isMine, heroes, stats);
}

// Finds the controller by its scene tag. Without one the empty list stands in, which blanks the
// rows and leaves the ranks at 0. The raid form does not write the opponent's rows at all.
void ResultDetailPopupUI::Fill(bool bothSides) {
  Build();
  GameObject* o = GameObject::FindWithTag("GameController");
  CGameController* controller = o ? o->GetComponent<CGameController>() : nullptr;
  static const std::vector<engine::Ref<CAIBaseScript>> kNone;
  FillSide(true, controller ? controller->m_objMyHeros : kNone);
  if (bothSides) FillSide(false, controller ? controller->m_objEnemyHeros : kNone);
}

void ResultDetailPopupUI::SetRaidResultDetail() { Fill(false); }
void ResultDetailPopupUI::SetSancResultDetail() { Fill(true); }
void ResultDetailPopupUI::SetArenaResultDetail() { Fill(true); }
void ResultDetailPopupUI::SetPVPResultDetail() { Fill(true); }
void ResultDetailPopupUI::SetFMatchResultDetail() { Fill(true); }
void ResultDetailPopupUI::SetMazeResultDetail() { Fill(true); }

// Before the first fill m_listRank is empty and a valid row answers 0. Neither 0 nor -1 equals 1,
// so callers that test for rank 1 set no ace mark in those cases.
int ResultDetailPopupUI::GetRankByIndex(int nIdx) const {
  if (nIdx < 0 || static_cast<std::size_t>(nIdx) >= i_heroResults.size()) return -1;
  return static_cast<std::size_t>(nIdx) < m_listRank.size() ? m_listRank[static_cast<std::size_t>(nIdx)] : 0;
}

void ResultDetailPopupUI::Show() {
  Build();
  i_objPopupBody->SetActive(true);
  engine::log::Trace("results", "statistics popup shown");
  // After an earlier showing the tween rests at full size, so it is rewound to make the board grow
  // from 0.8 to 1.0 again.
  i_tweenBG->ResetToBeginning();
  i_tweenBG->PlayForward();
}

void ResultDetailPopupUI::Hide() {
  Build();
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPopupBody->SetActive(false);
}

bool ResultDetailPopupUI::IsBodyShown() const { return i_objPopupBody && i_objPopupBody->activeSelf(); }

// Enabling the popup object always starts with the statistics hidden, whatever state the body was
// left in.
void ResultDetailPopupUI::OnEnable() {
  Build();
  i_objPopupBody->SetActive(false);
}

void ResultDetailPopupUI::Build() {
  if (i_objPopupBody) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(70);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  i_objPopupBody = GameObject::Create("Body");
  i_objPopupBody->transform().SetParent(&root->transform(), false);
  layerui::MakeSprite("Shade", i_objPopupBody, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.7f), 50);
  // A tap on the shade closes the popup; the board itself swallows its own taps.
  engine::ui::Button* close = layerui::MakeButton(
      "Close", i_objPopupBody, {0, 0, 0}, 720, 1280, "", [this] { Hide(); }, nullptr, 51);
  // The button's face is made fully transparent so the shade beneath it stays visible. Its depth
  // of 51 lies between the shade at 50 and the board at 52.
  if (auto* face = close->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  engine::ui::Sprite* board = layerui::MakeSprite("Board", i_objPopupBody, {0, 0, 0}, 680, 1180, "popup_bg",
                                                  Color::FromBytes(0x14, 0x18, 0x26), 52);
  board->SetTouchable(true);
  GameObject* bg = &board->gameObject();
  i_tweenBG = bg->AddComponent<engine::ui::TweenScale>();
  i_tweenBG->from = {0.8f, 0.8f, 1.0f};
  i_tweenBG->to = {1.0f, 1.0f, 1.0f};
  i_tweenBG->duration = 0.2f;
  i_tweenBG->ease = engine::tween::Ease::EaseOutCubic;
  layerui::MakeLabel("Title", bg, {0, 555, 0}, 600, 50, 34, 60, gold)
      ->SetText(Localization::Get("RESULT_DETAIL_TITLE"));
  // The column positions equal the label positions in ResultDetailThumbScript::Build; moving one
  // without the other puts the numbers out of line with their headings.
  const auto header = [&](float y) {
    const std::pair<const char*, float> columns[] = {{"RESULT_DETAIL_RANK", -150.0f},
                                                     {"RESULT_DETAIL_ATK", -20.0f},
                                                     {"RESULT_DETAIL_DEF", 150.0f},
                                                     {"RESULT_DETAIL_KILL", 260.0f}};
    for (const auto& [key, x] : columns)
      layerui::MakeLabel(key, bg, {x, y, 0}, 170, 30, 20, 60, text)->SetText(Localization::Get(key));
  };
  // Rows go down by kHeight, 84 units. The player's six centres run from 445 to 25 and end above
  // the line at -30; the opponent's run from -120 to -540, whose lower edge at -582 stays inside
  // the board's -590. Being children of the board, they scale with its opening tween.
  const auto rows = [&](const char* name, float top, std::vector<ResultDetailThumbScript*>& out) {
    for (int i = 0; i < kRows; ++i) {
      GameObject* row = GameObject::Create(engine::ui::Format("{0}{1}", name, i));
      row->transform().SetParent(&bg->transform(), false);
      row->transform().SetLocalPosition({0, top - static_cast<float>(i) * ResultDetailThumbScript::kHeight, 0});
      out.push_back(row->AddComponent<ResultDetailThumbScript>());
    }
  };
  header(505);
  rows("Hero", 445, i_heroResults);
  layerui::MakeSprite("Line", bg, {0, -30, 0}, 620, 4, "line", Color::FromBytes(0x3a, 0x42, 0x5a), 55);
  header(-60);
  rows("Enemy", -120, i_emenyheroResults);
  i_objPopupBody->SetActive(false);
}
