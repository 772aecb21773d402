// The battle statistics popup that the mode result screens open from their Details button: a
// row per hero of each side with its rank, damage dealt and taken and kills, the best of each
// side drawn as the MVP. The result screens fill it once through their mode's fill and ask it
// for the rank of each of their hero cells to put the ace mark on the MVP's cell.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/unit/AIState.h"
#include "data/game/HeroInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

class CAIBaseScript;
class CGameController;
class ResultDetailThumbScript;
namespace engine::ui {
class TweenScale;
}

// A unit's standing in its side. Better is fewer times beaten in the three statistics, then
// more damage dealt, more kills and more damage taken, compared as numbers (so damage above
// eight digits or kills above nine rank right).
struct ResultRankKey {
  int nBeaten = 0;
  std::int64_t nAttack = 0;
  int nKillCount = 0;
  std::int64_t nDefense = 0;

  // The key as text, "{98-beaten}_{atk:D8}_{kill:D1}_{def:D7}", for logs and checks.
  std::string Text() const;
  // Greater is better.
  friend std::strong_ordering operator<=>(const ResultRankKey& a, const ResultRankKey& b) {
    if (a.nBeaten != b.nBeaten) return b.nBeaten <=> a.nBeaten;
    if (a.nAttack != b.nAttack) return a.nAttack <=> b.nAttack;
    if (a.nKillCount != b.nKillCount) return a.nKillCount <=> b.nKillCount;
    return a.nDefense <=> b.nDefense;
  }
  friend bool operator==(const ResultRankKey& a, const ResultRankKey& b) = default;
};

class ResultDetailPopupUI : public engine::Component {
  ENGINE_COMPONENT(ResultDetailPopupUI, engine::Component)

 public:
  static void Bind(engine::ClassBinder<ResultDetailPopupUI>& b) {
    b.Method("Show", &ResultDetailPopupUI::Show);
    b.Method("Hide", &ResultDetailPopupUI::Hide);
  }

  static constexpr int kRows = 6;  // rows per side: the arenas field six heroes a side

  // The rank keys of the units of one side, in their order (a missing unit counts as zeros).
  static std::vector<ResultRankKey> SetRankValue(const std::vector<engine::Ref<CAIBaseScript>>& battleResultInfoList);
  static std::vector<ResultRankKey> SetRankValue(const std::vector<BattleResultInfo>& battleResultInfoList);
  // 1 + the number of keys better than entry targetIdx; -1 when targetIdx is outside.
  static int GetRankByValue(const std::vector<ResultRankKey>& source, int targetIdx);

  // One fill per mode: the player's side, and the opponent's except in the raid form.
  void SetRaidResultDetail();
  void SetSancResultDetail();
  void SetArenaResultDetail();
  void SetPVPResultDetail();
  void SetFMatchResultDetail();
  void SetMazeResultDetail();

  // Fills the rows of one side from heroes and their statistics (a missing record blanks its
  // row); the fills above read them from the battle's units.
  void SetSideDetail(bool isMine, const std::vector<const HeroInfo*>& heroes,
                     const std::vector<BattleResultInfo>& stats);

  // The rank shown in row nIdx of the player's side (0 for a blank row); -1 outside the rows.
  int GetRankByIndex(int nIdx) const;

  void Show();
  void Hide();
  bool IsBodyShown() const;

  // Makes the popup's widgets under this object.
  void Build();

  std::vector<ResultDetailThumbScript*> i_heroResults;
  std::vector<ResultDetailThumbScript*> i_emenyheroResults;
  engine::GameObject* i_objPopupBody = nullptr;
  engine::ui::TweenScale* i_tweenBG = nullptr;

 protected:
  void Awake() override { Build(); }
  void OnEnable() override;

 private:
  void Fill(bool bothSides);
  void FillSide(bool isMine, const std::vector<engine::Ref<CAIBaseScript>>& units);

  std::vector<int> m_listRank;  // the rank shown in each row of the player's side, 0 blank
};
