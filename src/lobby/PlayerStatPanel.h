// The player header of the lobby: the bar above every lobby panel with level, name,
// experience, coins, gems, VIP and stamina with the time to the next point, the portrait of
// the representative hero, the bottom menu with its active-tab markers and the red dots of the
// tabs. The lobby manager talks to it by name ("SetPlayerStat", "SetMainTabButton",
// "SetMainButtonAlert", "CheckPopup"); its purse buttons open the shops.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

class CLobbyUIManager;
namespace lobby {
class StartupPopupChain;
struct StartupPopupActions;
}  // namespace lobby

class PlayerStatPanel : public engine::Component {
  ENGINE_COMPONENT(PlayerStatPanel, engine::Component)
 public:
  static constexpr const char* kObjectName = "PlayerStatPanel";
  static constexpr int kTabMarkers = 13;
  static constexpr float kFlashSeconds = 1.0f;
  // The open sub-menu's camera stands this far above the lobby's, under every popup's.
  static constexpr float kSubMenuDepthAbove = 0.05f;
  // The highest the bottom menu bar's top edge stands, in the lobby's units from the screen's
  // middle: on a screen 1280 units high (9:16 and wider) the bar's block sits 38 units under
  // the bottom edge and the bar reaches 162 above the block; taller screens put it lower. A
  // lobby panel's list ends at or above it, or the bar covers its last row.
  static constexpr float kBottomBarTop = -516.0f;

  static void Bind(engine::ClassBinder<PlayerStatPanel>& b);

  // Messages by name.
  void SetPlayerStat();
  void SetMainTabButton();
  void SetMainButtonAlert();
  void OnSubMenu();
  void OnOffSubMenu();
  void SetRepresentativeHero();
  void SetForceRepresentativeHero(int heroDesignTableId);
  // The start-up popup chain (StartupPopupChain.h): one pass; the friend request's OK; the
  // reward-event answer; the mentor help's OK; the update popup's OK.
  void CheckPopup();
  void OnClickRequestFriend();
  void CheckMainEvent(const std::string& answer);
  void OpenMentorUI();
  void MoveToMarket();
  // The version re-check on return from the background: asks the login server's list again
  // (10 s, errors ignored) and reads its answer.
  engine::Routine CheckClientVersion();
  enum class VersionVerdict { None, Update, Maintenance };
  static VersionVerdict ReadVersionAnswer(const std::string& body, const std::string& currentVersion);
  void CheckVersion(const std::string& body);
  // The chain's actions; tests put a recorder in (null restores the screens).
  void SetPopupActions(std::shared_ptr<lobby::StartupPopupActions> actions);
  lobby::StartupPopupChain& popupChain();

  // Buttons.
  void OnClickStaminaButton();
  void OnClickCoinButton();
  void OnClickGemButton();
  void OnClickVIPButton();
  void OnClickChangeHero();
  void MoveToTraining();
  void OnClickPropertyButton() {}
  void OnClickQA();

  // Answers of the header's own requests.
  void SetButtonAlert(const std::string& answer);
  void ResultStaminaUpdate(const std::string& answer);

  // The stamina text rule: current C of maximum M with T seconds to the next point; empty
  // when the text stays as it is (below the maximum with no charge running).
  static std::string StaminaText(int current, int maximum, int secondsToNext);
  // Top and bottom offsets of the two layout blocks for a screen of this width / height.
  struct Anchors {
    int topTop, topBottom, bottomTop, bottomBottom;
  };
  static Anchors AnchorsFor(float aspect);

  // Read by tests and screenshots.
  engine::ui::Label* levelLabel() const { return i_labelLevel; }
  engine::ui::Label* nameLabel() const { return i_labelUserName; }
  engine::ui::Label* expLabel() const { return i_labelUserExp; }
  engine::ui::Label* coinsLabel() const { return i_labelUserCoins; }
  engine::ui::Label* gemsLabel() const { return i_labelUserGems; }
  engine::ui::Label* staminaLabel() const { return i_labelUserStamina; }
  engine::ui::Label* vipLabel() const { return i_labelVIP; }
  engine::GameObject* vipBadge() const { return i_objVIP; }
  engine::ui::ProgressBar* expBar() const { return i_sliderExp; }
  engine::ui::ProgressBar* staminaBar() const { return i_sliderStamina; }
  engine::ui::Toggle* subMenuToggle() const { return i_toggleSubMenu; }
  engine::ui::Widget* topWidget() const { return i_widgetTop; }
  engine::ui::Widget* bottomWidget() const { return i_widgetBottom; }
  engine::GameObject* tabMarker(int i) const { return i_objMainTabButtons[i]; }
  // The menu button of the bottom row or the sub-menu named "1" to "14"; null when none.
  engine::GameObject* MenuButton(int number) const;
  struct Marks {
    engine::GameObject *training, *message, *mission, *etc, *gacha, *shop, *collection, *guildQuest, *trainingEvent,
        *team;
  };
  Marks marks() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Build();
  void Draw(bool isRefresh);
  void DrawLevel();
  void RedrawChanged();
  void CheckNewMessage();
  void CheckStaminaData();
  void ApplyStaminaText();
  float StaminaFill() const;
  engine::Routine SetCoinsLabel();
  engine::Routine SetGemsLabel();
  engine::Routine SetStaminaLabel();
  void SetVIPLabel();
  engine::Routine StaminaUpdateTime();
  engine::Routine Flash(engine::ui::Label* label, std::int64_t value, std::int64_t* snapshot);

  CLobbyUIManager* m_uiManager = nullptr;
  std::int64_t m_nCoins = 0;  // what the labels showed last; a difference flashes
  std::int64_t m_nGems = 0;
  std::int64_t m_nStamina = 0;
  int m_nShownLevel = -1;  // the level and experience the level line shows
  std::int64_t m_nShownExp = -1;
  std::shared_ptr<lobby::StartupPopupActions> m_popupActions;
  std::shared_ptr<lobby::StartupPopupChain> m_popupChain;

  engine::ui::Widget* i_widgetTop = nullptr;
  engine::ui::Widget* i_widgetBottom = nullptr;
  std::array<engine::GameObject*, kTabMarkers> i_objMainTabButtons{};
  engine::ui::Toggle* i_toggleSubMenu = nullptr;
  engine::GameObject* i_objSubMenu = nullptr;  // the row of further tabs the toggle opens
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::Label* i_labelUserCoins = nullptr;
  engine::ui::Label* i_labelUserGems = nullptr;
  engine::ui::Label* i_labelUserStamina = nullptr;
  engine::ui::Label* i_labelVIP = nullptr;
  engine::GameObject* i_objVIP = nullptr;
  engine::ui::ProgressBar* i_sliderExp = nullptr;
  engine::ui::ProgressBar* i_sliderStamina = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::GameObject* i_objTrainingNew = nullptr;
  engine::GameObject* i_objMessageNew = nullptr;
  engine::GameObject* i_objMissionNew = nullptr;
  engine::GameObject* i_objEtcNew = nullptr;
  engine::GameObject* i_objGachaNew = nullptr;
  engine::GameObject* i_objShopNew = nullptr;
  engine::GameObject* i_objCollectionNew = nullptr;
  engine::GameObject* i_objGuildQuestNew = nullptr;
  engine::GameObject* i_objTrainingEvent = nullptr;
  engine::GameObject* notifyTeamObject = nullptr;
  std::array<engine::GameObject*, 15> m_menuButtons{};  // by button number
};
