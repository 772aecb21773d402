// One row of the guild war's member lists (the waiting room's recruitment list and the camps
// of both guilds): a joined member with order number, name, level, one hero per defence floor
// with its crown, team power, attack marks and an action button; a guild member who has not
// joined with rank, last play, representative hero and a push button; the heading above those;
// or an empty row. The button opens a member's floors, starts an attack or sends a push.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/GuildMemberInfo.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildWarThumb;

// A row of a member list. An empty row has no parent.
struct GuildWarMemberRow {
  enum Kind { HEADING = 0, JOINED = 1, NOT_JOINED = -1 };
  int nKind = HEADING;
  bool hasParent = false;
  // --- A joined member ---
  std::int64_t nUserId = 0;
  std::vector<std::optional<HeroInfo>> heroes;  // one entry per defence floor, in floor order
  std::string strName;                          // already colour-tagged
  int nLevel = 0;
  int nRank = 0;
  int nCrown = 0;
  int nClosedFloor = 0;  // the member's floors that have fallen
  bool bBattle = false;  // a camp list of the battle phase
  bool bMyGuild = false;
  int nMana = 0;
  std::int64_t nTeamPower = 0;
  int nStatus = 0;         // 1 while the member's camp is attacked
  int nEnterCount = 0;     // the attack marks' count
  int nOrder = 0;          // from 1
  std::string strInsDate;  // the join date (sort key, compared as text)
  // --- A guild member who has not joined ---
  GuildMemberInfo member;
  int nPushFlag = 0;  // 0: no push request sent yet

  static GuildWarMemberRow Empty() { return {}; }
};

class GuildWarJoinMemberButton : public engine::Component {
  ENGINE_COMPONENT(GuildWarJoinMemberButton, engine::Component)
 public:
  enum class ButtonStatus {
    STATUS_EDIT = 0,
    STATUS_ATTACK,
    STATUS_DETAIL,
    STATUS_DEFENSE,
    STATUS_REQUEST,
    STATUS_DISABLE
  };
  static constexpr int kWidth = 660;
  static constexpr int kHeight = 120;
  using RowSource = std::function<const GuildWarMemberRow*(int index)>;

  static void Bind(engine::ClassBinder<GuildWarJoinMemberButton>& b);
  // A cell under parent; `room` is the waiting room's object whose methods the button calls.
  static engine::GameObject* Make(engine::GameObject& parent, engine::GameObject* room, RowSource rows);

  // The grid's entry: the row of that index.
  void SetRow(const engine::Value& index);
  void SetInfo(const GuildWarMemberRow& row);
  void SetJoinedInfo(const GuildWarMemberRow& row);
  void SetNotJoinInfo(const GuildMemberInfo& member, int nStatus);
  void SetBlank();
  void SetButton(ButtonStatus status);
  void OnClickButton();

  // Read-only views for tests.
  ButtonStatus buttonStatus() const { return m_buttonStatus; }
  bool buttonEnabled() const;
  std::string nameText() const;
  std::string orderText() const;
  std::string buttonText() const;
  std::string crownSprite(int i) const;
  bool markGrey(int i) const;
  std::int64_t userId() const { return m_nUserId; }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> m_objParent;  // the waiting room of the row
  engine::Ref<engine::GameObject> m_objRoom;    // the waiting room the cell was made for
  RowSource m_rows;
  std::int64_t m_nUserId = 0;
  bool m_bMyGuild = false;
  ButtonStatus m_buttonStatus = ButtonStatus::STATUS_DETAIL;
  engine::Ref<engine::GameObject> i_objBody, i_objPushTitle, i_objJoin, i_objNotJoin;
  engine::ui::Label* i_labelMemberType = nullptr;
  engine::ui::Label* i_labelLastPlay = nullptr;
  engine::ui::Label* i_labelIdx = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelPower = nullptr;
  engine::ui::Label* i_labelEmpty = nullptr;
  engine::ui::Sprite* i_spriteRemainCount[3] = {};
  engine::ui::Sprite* i_spriteCrown[3] = {};
  GuildWarThumb* i_heroThumbs[3] = {};
  engine::ui::Button* i_buttonEdit = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
};

}  // namespace guild
