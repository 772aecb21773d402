// One line object of a chat view: a sender's line (name, role, text and time beside the
// portrait of the sender's representative hero) or a guild notice with the viewed guild's
// ribbon. The chat overlay makes one per message with Make (or reuses one from its pool) and
// fills it with SetContent; tapping the portrait opens the sender's profile, tapping the text
// copies it. A line keeps what it shows as data and makes its widgets only when it is first
// shown (or its widgets are asked for), so lines scrolled out of a view cost no widgets; a
// reused line refills its widgets from the new data when it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "social/chat/ChatLine.h"

namespace social {

class ChatContent : public engine::Component {
  ENGINE_COMPONENT(ChatContent, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChatContent>& b);
  // The line template: a new line object under the parent (a chat view's table).
  static ChatContent* Make(engine::GameObject& parent);

  // A chat line ("#" fields) or, with isNotice, a notice with the guild symbol appended.
  void SetContent(const std::string& strMsg, std::int64_t nDate, bool isNotice);
  // A chat line already read (the overlay reads each line once, to skip what it cannot show).
  void SetContent(ChatLine line, std::int64_t nDate);
  // The same from a checked cut, read into this object's own line (its texts keep their room).
  void SetContent(const ChatLineCut& line, std::int64_t nDate);
  // A line's widget bounds around its origin, by kind (a notice has no portrait and level): what
  // a view lays the line out by, known without making the line's widgets.
  struct Extent {
    float left, bottom, right, top;
  };
  static Extent ExtentOf(bool notice);
  bool isNotice() const { return m_kind == Kind::Notice; }
  // Makes the widgets if there are none yet and fills them with the data if it changed since.
  void Realize();
  bool built() const { return i_objNormal != nullptr; }
  // Whether the widgets show the data last set.
  bool filled() const { return built() && !m_dirty; }
  void ShowTeamInfo();
  void CopyContent();

  // "HH:mm" for a time of today, else "M/d HH:mm", in the device's zone.
  static std::string TimeText(std::int64_t unixSeconds);

  std::int64_t MemberId() const { return m_nMemberNo; }
  void MemberId(std::int64_t id) { m_nMemberNo = id; }
  int worldId() const { return m_nWorldId; }
  // The parts and widgets, made and filled first when the line has not shown yet.
  engine::GameObject* normal() {
    Realize();
    return i_objNormal;
  }
  engine::GameObject* notice() {
    Realize();
    return i_objNotice;
  }
  engine::ui::Label* nameLabel() {
    Realize();
    return i_labelName;
  }
  engine::ui::Label* contentLabel() {
    Realize();
    return i_labelContent;
  }
  engine::ui::Label* timeLabel() {
    Realize();
    return i_labelTime;
  }
  engine::ui::Label* roleLabel() {
    Realize();
    return i_labelRole;
  }
  engine::ui::Label* levelLabel() {
    Realize();
    return i_labelDesc;
  }
  engine::ui::Label* noticeLabel() {
    Realize();
    return i_labelNotiContent;
  }
  engine::ui::Sprite* ribbon() {
    Realize();
    return i_spriteGuildIcon;
  }
  // The hero look drawn: skin count, type and potential.
  int skinCount() const { return m_skin; }
  int heroType() const { return m_type; }
  int potential() const { return m_potential; }

 private:
  void Build();
  void TookLine(std::int64_t nDate);
  void FillLine();
  void FillNotice();

  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objNotice = nullptr;
  engine::ui::Label* i_labelNotiContent = nullptr;
  engine::ui::Label* i_labelNotiTime = nullptr;
  engine::ui::Sprite* i_spriteGuildIcon = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelContent = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelRole = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  // What the line shows, kept until its widgets are filled.
  ChatLine m_line;
  std::string m_strNotice;  // the notice text with the guild symbol, or a line no reader took
  std::int64_t m_nDate = 0;
  enum class Kind { None, Line, Notice, Unread } m_kind = Kind::None;
  bool m_dirty = false;
  std::int64_t m_nMemberNo = 0;  // the sender; 0 for a notice
  int m_nWorldId = 0;            // the sender's world
  int m_skin = 0, m_type = 1, m_potential = 0;
};

}  // namespace social
