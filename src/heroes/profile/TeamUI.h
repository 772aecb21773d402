// The common popup of another player's (or the player's own) profile and team: name, level,
// guild, server, team power and the team's heroes, with the friend add / delete, message and
// friend-match buttons. The normal view shows up to 5 heroes of the profile; the defence-war
// view 15 in three pages of five with the grade and points. A player on another world server
// is asked through that server. Opened from the friend, ranking, guild member and chat lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class TeamHeroButton;

class TeamUI : public ModalLayer<TeamUI> {
  ENGINE_COMPONENT(TeamUI, ModalLayer<TeamUI>)
 public:
  static constexpr const char* kLayout = "UI/TeamUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kNormalSlots = 5;
  static constexpr int kAWarSlots = 15;
  static constexpr int kOwnServerHeight = 702;
  static constexpr int kOtherServerHeight = 626;
  static constexpr int kOtherServerStatus = 5;
  static void Bind(engine::ClassBinder<TeamUI>& b);

  void GetTeamInfo(std::int64_t userId, engine::GameObject* receiver, const std::string& method);
  void GetGlobalTeamInfo(int serverId, std::int64_t userId, engine::GameObject* receiver, const std::string& method);
  void GetAWarTeamInfo(std::int64_t userId, int grade, int points, engine::GameObject* receiver,
                       const std::string& method);
  void GetGlobalAWarTeamInfo(int serverId, std::int64_t userId, int grade, int points, engine::GameObject* receiver,
                             const std::string& method);
  void Show();
  void Hide();

  void ResultTeamInfo(const std::string& answer);
  void ResultAWarTeamInfo(const std::string& answer);
  void Error(const std::string& answer);
  void ReturnError(const std::string& answer);
  void SuccessAddRequestFriend(const std::string& answer);
  void SuccessDeleteFriend(const std::string& answer);
  void SuccessMessageCheck(const std::string& answer);
  void FailMessageCheck(const std::string& answer);
  void DeleteAction();
  void ButtonReposition();

  void OnClickOk();
  void Add();
  void Delete();
  void Message();
  void OnClickFMatch();
  void OnClickAwarLeft();
  void OnClickAwarRight();
  void SetButton(int status);
  void SetAwarTeamInfo(int page);

  // A defence-war hero text ("id,level,fusion,active,leader,op1,op2,op3,op4[,skin[,image[,s1,s2,s3]]]").
  static HeroInfo CreateAWarHero(const std::string& text);
  // The grade label's bottom colour for a "d_level".
  static engine::Color GradeColor(int dLevel);

  // Read-only views for tests.
  bool normalView() const { return i_objNormalMode->activeSelf(); }
  bool awarView() const { return i_objAWarMode->activeSelf(); }
  int friendStatus() const { return m_nFriendStatus; }
  bool isFMatch() const { return m_isFMatch; }
  int serverId() const { return m_nServerId; }
  int awarPage() const { return m_nAwarCurTeamIdx; }
  int backgroundHeight() const { return i_spriteBG->height(); }
  bool addShown() const { return i_buttonAdd->gameObject().activeSelf(); }
  bool addEnabled() const { return i_buttonAdd->isEnabled(); }
  bool deleteShown() const { return i_buttonDelete->gameObject().activeSelf(); }
  bool messageShown() const { return i_buttonMessage->gameObject().activeSelf(); }
  bool buttonsShown() const { return i_objButtons->activeSelf(); }
  const std::string& playSprite() const { return i_spritePlay->spriteName(); }
  engine::Color gradeColor() const { return m_gradeBottom; }
  TeamHeroButton* NormalSlot(int i) const { return i_heroButtons[i]; }
  TeamHeroButton* AWarSlot(int i) const { return i_awarHeroButtons[i]; }
  const std::vector<HeroInfo>& awarHeroes() const { return m_awarHero; }
  std::int64_t friendUserId() const { return m_nFriendUserId; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelGuild = nullptr;
  engine::ui::Label* i_labelTeamPower = nullptr;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteServer = nullptr;
  engine::ui::Label* i_labelAwarTitle = nullptr;
  engine::ui::Label* i_labelAwarName = nullptr;
  engine::ui::Label* i_labelAwarGuild = nullptr;
  engine::ui::Sprite* i_spriteAwarRibbon = nullptr;
  engine::ui::Sprite* i_spriteAwarGrade = nullptr;
  engine::ui::Label* i_labelAwarGrade = nullptr;
  engine::ui::Label* i_labelAwarPoint = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request(int serverId, std::int64_t userId, bool awar, int grade, int points, engine::GameObject* receiver,
               const std::string& method);
  // Title, name, guild and ribbon from "fuser_data"; returns the friend-match rule's guild id.
  void SetHeader(const struct ProfileHeader& h, engine::ui::Label* title, engine::ui::Label* name,
                 engine::ui::Label* guild, engine::ui::Sprite* ribbon);
  void Toast(const std::string& key);

  std::array<TeamHeroButton*, kNormalSlots> i_heroButtons{};
  std::array<TeamHeroButton*, 5> i_awarHeroButtons{};
  engine::GameObject* i_objNormalMode = nullptr;
  engine::GameObject* i_objAWarMode = nullptr;
  engine::ui::Button* i_buttonAdd = nullptr;
  engine::ui::Button* i_buttonDelete = nullptr;
  engine::ui::Button* i_buttonPlay = nullptr;
  engine::ui::Button* i_buttonMessage = nullptr;
  engine::ui::Sprite* i_spritePlay = nullptr;
  engine::GameObject* i_objButtons = nullptr;
  engine::GameObject* i_objMentorButtons = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteTeamIcons;
  engine::ui::Button* i_objLeftArrow = nullptr;
  engine::ui::Button* i_objRightArrow = nullptr;

  std::int64_t m_nFriendUserId = 0;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  int m_nFriendStatus = 0;
  bool m_isFMatch = false;
  int m_nServerId = 0;
  int m_nMaxHeroLength = kNormalSlots;
  int m_nAwarGrade = 0;
  int m_nAwarPoint = 0;
  int m_nAwarCurTeamIdx = 0;
  std::vector<HeroInfo> m_awarHero;
  engine::Color m_gradeBottom = engine::Color::White();
  float m_fButtonDelay = -1.0f;  // seconds until the button row shows again
  float m_fBackDelay = -1.0f;    // seconds until the back key's hide
};
