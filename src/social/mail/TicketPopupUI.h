// The lotto ticket, an overlay of the popup frame opened by a lotto mail: four covered digits
// uncovered from the left with timed pauses; the event's lucky digit lights and adds 5 gems, a
// digit that is not lucky breaks the lit run to its left; the prize row of the ticket's
// trailing digits becomes claimable. The claim hands the mail back to its cell and posts the
// world notice of a first or second prize; closing without a claim tells the cell so (its
// list's claim buttons take taps again). TicketNumber is one digit, TicketReward one prize row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class TicketNumber : public engine::Component {
  ENGINE_COMPONENT(TicketNumber, engine::Component)
 public:
  static constexpr float kShrinkPerSecond = 2.0f;
  static void Bind(engine::ClassBinder<TicketNumber>&) {}
  static TicketNumber* Make(engine::GameObject& parent, float x);
  void SetData(int digit, int eventNo);
  void SetStatus(int status);
  int digit() const { return m_nNo; }
  int status() const { return m_nStatus; }
  bool covered() const;
  engine::ui::Sprite* picture() const { return i_spriteNo; }
  engine::GameObject* failMark() const { return i_objFail; }

 private:
  engine::Routine ShowAction(int status);
  int m_nNo = 0;
  int m_nStatus = 0;
  engine::ui::Sprite* i_spriteNo = nullptr;
  engine::GameObject* i_objBlock = nullptr;
  engine::GameObject* i_objSuccess = nullptr;
  engine::GameObject* i_objFocus = nullptr;
  engine::GameObject* i_objFail = nullptr;
};

class TicketReward : public engine::Component {
  ENGINE_COMPONENT(TicketReward, engine::Component)
 public:
  static constexpr int kCells = 3;
  static void Bind(engine::ClassBinder<TicketReward>&) {}
  static TicketReward* Make(engine::GameObject& parent, float y, std::function<void()> onClaim);
  void SetData(int n, int eventNo);
  void SetStatus();
  engine::ui::Button* button() const { return i_buttonReward; }
  engine::ui::Label* text() const { return i_labelReward; }
  engine::ui::Sprite* icon(int cell) const { return m_icons[static_cast<std::size_t>(cell)]; }
  engine::ui::Label* count(int cell) const { return m_counts[static_cast<std::size_t>(cell)]; }

 private:
  void SetReward(const std::string& code, int cell);
  engine::ui::Label* i_labelReward = nullptr;
  std::array<engine::GameObject*, kCells> i_objReward{};
  std::array<engine::ui::Sprite*, kCells> m_icons{};
  std::array<engine::ui::Label*, kCells> m_counts{};
  engine::ui::Button* i_buttonReward = nullptr;
};

class TicketPopupUI : public OverlayPopupFrame<TicketPopupUI> {
  ENGINE_COMPONENT(TicketPopupUI, OverlayPopupFrame<TicketPopupUI>)
 public:
  static constexpr const char* kMember = "TicketPopupUI";
  static constexpr const char* kLayout = "UI/CommonTicketPopupUIPrefab";
  static constexpr float kDepth = 9.5f;
  static void Bind(engine::ClassBinder<TicketPopupUI>& b);

  // Opens the ticket of `number` in event 1 or 7; okMethod is called on the receiver at the
  // claim, closeMethod when the ticket is closed without one.
  void GetTicketInfo(int number, int eventNo, engine::GameObject* receiver, const std::string& okMethod,
                     const std::string& closeMethod = {});
  void OnClickReward();
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  int number() const { return m_nNo; }
  TicketNumber* digitCell(int position) const { return i_ticketNumber[position]; }
  TicketReward* rewardRow(int position) const { return i_ticketReward[position]; }
  engine::ui::Label* bonusLabel() const { return i_labelBonusGem; }
  engine::ui::Sprite* titlePicture() const { return i_textureTitle; }
  engine::ui::Label* titleLabel() const { return m_labelTitle; }

 protected:
  void Awake() override;
  friend class OverlayPopupFrame<TicketPopupUI>;

 private:
  engine::Routine ShowAction();
  int m_nNo = 0;
  int m_nEventNo = 1;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction, m_strCloseFunction;
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::ui::Sprite* i_textureTitle = nullptr;
  engine::ui::Label* m_labelTitle = nullptr;  // the event's name over its title picture
  std::array<TicketReward*, 5> i_ticketReward{};
  std::array<TicketNumber*, 4> i_ticketNumber{};
  engine::ui::Label* i_labelBonusGem = nullptr;
};

}  // namespace social
