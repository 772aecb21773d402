// One chapter cell of the special list: kind, name, description, remaining time or key
// price, event bonus marks, and the body that unfolds into its stage rows. A locked cell
// opens with keys (the open-key command); an own or free cell counts its time down once
// a second from the real time since start-up.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class StageButton;

class SpecialChapterButton : public engine::Component {
  ENGINE_COMPONENT(SpecialChapterButton, engine::Component)
 public:
  static constexpr int kNoLimit = -10000;
  static constexpr int kCellHeight = 150;
  static constexpr float kUnfoldSeconds = 0.25f;
  static void Bind(engine::ClassBinder<SpecialChapterButton>& b);
  static SpecialChapterButton* Make(engine::GameObject& parent, int chapterId);

  void SetChapter(int nChapterId, int nRemainTime, bool bOwn, bool bFree, const std::string& strPrice,
                  engine::GameObject* objReceiver);
  void SetPrice();
  void SetInfo();
  void OnClickCenter();
  void OpenDungeon();
  void CompleteOpenDungeon(const std::string& answer);
  void FailedOpenDungeon(const std::string& answer);
  engine::Routine UpdateTime();
  void ShowDropInfo(int stageId);
  void HideDropInfo(int stageId);
  int GetRemainTime() const { return m_nRemainTime; }

  // The kind picture and text of a chapter id, and whether the booster mark shows; null
  // picture: the cell keeps its own.
  struct Kind {
    const char* picture;
    const char* text;
    bool booster;
  };
  static Kind KindOf(int chapterId);

  int chapterId() const { return m_nChapterId; }
  bool isLock() const { return m_bLock; }
  bool isOwn() const { return m_bOwn; }
  bool isOpen() const { return m_isOpen; }
  // The body is on screen: unfolded, or unfolding or folding.
  bool bodyShown() const;
  const std::string& price() const { return m_strPrice; }
  const std::vector<StageButton*>& rows() const { return m_rows; }

  engine::ui::Sprite* i_spriteLabelBG = nullptr;
  engine::ui::Label* i_labelChapterType = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Label* i_labelChapterDesc = nullptr;
  engine::ui::Label* i_labelTimeLeft = nullptr;
  engine::ui::Label* i_labelPurchasedRemainTime = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objRemainTime = nullptr;
  engine::GameObject* i_objPurchasedRemainTime = nullptr;
  engine::GameObject* i_objStaminaBonus = nullptr;
  engine::GameObject* i_objDropBonus = nullptr;
  engine::GameObject* i_objBooster = nullptr;
  engine::ui::Sprite* i_spriteChpaterBG = nullptr;  // the body that unfolds
  engine::GameObject* i_gridStage = nullptr;
  engine::ui::Sprite* i_spritePrice = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  bool i_playTween = false;  // the unfold trigger is enabled

 private:
  void Unfold(bool open);
  void OnUnfoldFinished();
  int m_nChapterId = 0;
  int m_nRemainTime = 0;
  bool m_bOwn = false;
  bool m_bLock = false;
  bool m_isOpen = false;
  std::string m_strPrice;
  engine::Ref<engine::GameObject> m_objReceiver;
  engine::ui::Label* m_labelLeftTime = nullptr;
  std::vector<StageButton*> m_rows;
};
