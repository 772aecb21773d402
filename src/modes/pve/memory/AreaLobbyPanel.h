// The trial lobby (TRIAL_INFO, TrialPanel) and the lost-stage lobby (LOST_STAGE, LostPanel):
// one panel with a table of their differences (status command and keys, entry counts of the
// player data, region events, area cards, background, reset items). It lists one area card
// per region event, the entry icons (entries used and left) and the quick-pass tickets; an
// area opens a detail view with its card and its chapter block of stage rows; with the
// entries used up the player may buy an entry reset priced by the "RESET_LOST_{n}" row.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game/GameEnums.h"
#include "data/player/EventInfo.h"
#include "lobby/LobbyPanel.h"
#include "stage/areas/AreaCard.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
class AreaChapterButton;

namespace modes {

class AreaLobbyPanel : public LobbyPanel, public IAreaLobby {
  ENGINE_COMPONENT(AreaLobbyPanel, LobbyPanel)
 public:
  static constexpr int kIcons = 10;
  static constexpr int kIconWidth = 35;
  // What tells the two lobbies apart.
  struct Traits {
    AreaKind kind;
    LobbyMenu menu;
    const char* enterKey;     // the answer key of entries used
    const char* resetKey;     // the answer key of resets used
    GameEventType eventType;  // the region events
    const char* resetItem;    // the reset bought: this followed by n
    const char* background;   // the lobby's background texture ("" none)
    const char* titleKey;
  };
  static const Traits& TraitsOf(AreaKind kind);

  static void Bind(engine::ClassBinder<AreaLobbyPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent, AreaKind kind);

  // The lost lobby's region choice: per region (the event's second value) one event, an
  // active one first, else the one that starts soonest; events already past are dropped.
  static std::vector<EventInfo> ChooseLostRegions(const std::vector<EventInfo>& events,
                                                  const std::function<bool(const EventInfo&)>& isActive,
                                                  const std::function<int(const EventInfo&)>& secondsToStart);
  // The trial lobby's areas: its region events that are active now, in list order.
  static std::vector<EventInfo> ChooseTrialAreas(const std::vector<EventInfo>& events,
                                                 const std::function<bool(const EventInfo&)>& isActive);

  void OnActive() override;
  // Back from a battle the lobby opens here: the start-up popups it left show.
  void OnEntranceFinished() override { CheckPopupOnFirstEntrance(); }
  void OnBackKey() override;
  bool CloseInnerPopup() override;

  void GetStageList();
  void SetStageList(const std::string& answer);
  void RefreshStamina(int allowed, int used);
  void EnterDetailStage(int chapterId) override;
  void SetDetailStage();
  void SetResetPopup();
  void OnClickSubmitReset();
  void ResetSuccess(const std::string& answer);
  void SuccessQuickPass();
  void OnClickDetailClose();
  void OnClickHideReset();
  void OnClickBack();

  // The price of the next reset: the number after the price text's first character of
  // "RESET_LOST_{n}"; none when the row is missing.
  std::optional<int> ResetPrice() const;
  std::string ResetItem() const;  // "resetOrdeal_2"

  AreaKind kind() const { return m_kind; }
  int maxCount() const { return m_maxCount; }
  int enterCount() const { return m_enterCount; }
  int resetMaxCount() const { return m_resetMaxCount; }
  int resetCount() const { return m_resetCount; }
  int selectedChapter() const { return m_nSelectedChapter; }
  const std::vector<AreaCard*>& cards() const { return m_cards; }
  bool detailShown() const;
  bool resetPopupShown() const;
  int iconsShown() const;
  float iconAlpha(int i) const;
  int iconBackgroundWidth() const;
  AreaChapterButton* chapterBlock() const { return m_chapterBlock; }

  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Label* i_labelResetDesc = nullptr;
  engine::ui::Label* i_labelResetCount = nullptr;
  engine::ui::Label* i_labelResetCost = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  AreaKind m_kind = AreaKind::TRIAL;
  int m_maxCount = 0;
  int m_enterCount = 0;
  int m_resetMaxCount = 0;
  int m_resetCount = 0;
  int m_nSelectedChapter = -1;
  std::vector<AreaCard*> m_cards;
  AreaChapterButton* m_chapterBlock = nullptr;

  engine::GameObject* i_objAreaList = nullptr;
  engine::GameObject* i_objCardGrid = nullptr;
  engine::GameObject* i_objDetail = nullptr;
  engine::GameObject* i_objDetailHolder = nullptr;
  engine::GameObject* i_objResetPopup = nullptr;
  engine::ui::Sprite* i_spriteIconBG = nullptr;
  std::array<engine::ui::Sprite*, kIcons> i_icons{};
};

// The two lobbies by their own names.
struct TrialPanel {
  static engine::GameObject* Make(engine::GameObject& parent) { return AreaLobbyPanel::Make(parent, AreaKind::TRIAL); }
};
struct LostPanel {
  static engine::GameObject* Make(engine::GameObject& parent) { return AreaLobbyPanel::Make(parent, AreaKind::LOST); }
};

}  // namespace modes
