// The main mission content of the quest popup: the current main quest with its title, goal,
// progress, target stage and reward preview, and one button that goes to where the quest is
// done or collects the reward (the next "M" quest is then added and shown). A NEW quest is
// accepted when it is drawn. The go-to functions keep no popup state and serve other screens.
#pragma once

#include <functional>
#include <string>

#include "data/game/GameEnums.h"
#include "data/player/UserInfo.h"
#include "data/tables/QuestType.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class CLobbyUIManager;

namespace lobby {
// The quest popup that hosts the mission content, and the lobby manager's quest save; the
// program wires them, tests put recorders in. An empty save answers its success at once (the
// quest list stays on the device until the save command is wired).
struct MissionLinks {
  std::function<void()> hideQuestPopup;
  // Closes the popup as its own close button does (its close callback is called); the content's
  // close button uses it, and hides the popup when it is empty.
  std::function<void()> closeQuestPopup;
  // Reopens the main-mission tab (no opening animation) for the receiver and method.
  std::function<void(engine::GameObject* receiver, const std::string& method)> showMainMission;
  std::function<void(engine::GameObject* receiver, const std::string& success, const std::string& completedId)>
      saveQuest;
  static MissionLinks& Current();
};
}  // namespace lobby

class MainMissionDetail : public engine::Component {
  ENGINE_COMPONENT(MainMissionDetail, engine::Component)
 public:
  static constexpr float kStampDelay = 0.5f;
  static constexpr float kStampSoundDelay = 0.25f;
  static void Bind(engine::ClassBinder<MainMissionDetail>& b);
  // The content under parent, on the 720 x 1280 design screen.
  static MainMissionDetail* Make(engine::GameObject& parent);

  void ShowMainMission(const UserQuest& quest, engine::GameObject* receiver, const std::string& method);
  void ShowMissionEmpty();
  void OnClickOkButton();
  void OnClickCancelButton();
  // Development builds only: completes the quest on the spot.
  void OnClickSkip();
  void OnResultAccept(const std::string& answer);
  void OnResultComplete(const std::string& answer);

  // --- Rules, shared with other screens ---
  // The quest icon of a quest type; empty when the icon stays as it is.
  static std::string IconOf(QuestType type);
  // Progress credited at acceptance for what the player already has.
  static int CreditedProgress(const QuestInfo& quest, const UserInfo& user, int currentNormalStage);
  struct RewardPreview {
    enum class Block { None, Hero, Option, Etc, Piece, Item } block = Block::None;
    int id = 0;         // hero, card or item number
    std::string icon;   // the misc block's icon
    std::string count;  // the count text ("x 3"), empty for heroes and cards
  };
  static RewardPreview PreviewOf(const std::string& code);
  // The arena's opening time for the toast: hour of the server-corrected day, as local time.
  static std::string ArenaOpenTime(int hourUtc, engine::DateTime serverNow, int localOffsetSeconds);

  static void TryMoveToStageQuestAndFallbackOther(int stageId, QuestType type, CLobbyUIManager* uiManager);
  static void InternalMoveToQuest(QuestType type, CLobbyUIManager* uiManager);
  static void TryMoveToArena(CLobbyUIManager* uiManager);

  // One row of a go-to table: what a quest kind's button opens, behind which gates. The main
  // quest line's rows are MainRouteOf; the sub-quest chains follow the same rows where they
  // agree and name their own where they differ.
  struct QuestRoute {
    enum class Kind {
      NONE,       // nothing happens, the popup stays open
      NOT_READY,  // the "ERROR_NOT_READY" toast, the popup stays open
      ARENA,      // the arena while it is open (else its opening time), level 20, inventory
      PANEL,      // the level gate, the popup hidden, the inventory gate, the panel
      DAILY,      // the popup hidden, the quest popup on its daily tab
    } kind = Kind::NONE;
    int level = 0;      // 0: no level gate
    bool room = false;  // the inventory check and the world-map sound
    LobbyMenu menu = LobbyMenu::DUNGEON;
    const char* method = "";
  };
  static QuestRoute MainRouteOf(QuestType type);
  // Follows a row; `hide` hides the popup that hosts the quest.
  static void FollowRoute(const QuestRoute& route, CLobbyUIManager* uiManager, const std::function<void()>& hide);

  // Read by tests and screenshots.
  const UserQuest& quest() const { return m_userQuest; }
  engine::ui::Label* titleLabel() const { return i_labelMissionTitle; }
  engine::ui::Label* descLabel() const { return i_labelMissionDesc; }
  engine::ui::Label* subLabel() const { return i_labelMissionDescSub; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::ui::Label* okLabel() const { return i_labelOKButton; }
  engine::ui::Sprite* questIcon() const { return i_spriteQuestIcon; }
  engine::ui::Sprite* pieceIcon() const { return i_spritePieceIcon; }
  engine::GameObject* stamp() const { return i_objComplete; }
  engine::GameObject* block(RewardPreview::Block b) const;

 private:
  void Draw();
  void DoAccept();
  void DoComplete();
  void MoveToQuest();
  void ShowReward();
  engine::Routine ShowCompleteLater();

  UserQuest m_userQuest;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strFuction1;
  std::string m_completedReward;  // the reward code of the quest just collected

  engine::ui::Sprite* i_spriteQuestIcon = nullptr;
  engine::ui::Label* i_labelMissionTitle = nullptr;
  engine::ui::Label* i_labelMissionDesc = nullptr;
  engine::ui::Label* i_labelMissionDescSub = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelOKButton = nullptr;
  engine::GameObject* i_objReward = nullptr;
  engine::GameObject* i_objItem = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::GameObject* i_objEtc = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteItemIcon = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  engine::GameObject* i_objCompleteEffect = nullptr;
  engine::GameObject* i_objButtons = nullptr;
};
