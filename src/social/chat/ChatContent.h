// One line object of a chat view: a sender's line (name, role, text and time beside the
// portrait of the sender's representative hero) or a guild notice with the viewed guild's
// ribbon. The chat overlay makes one per message with Make and fills it with SetContent;
// tapping the portrait opens the sender's profile, tapping the text copies it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace social {

class ChatContent : public engine::Component {
  ENGINE_COMPONENT(ChatContent, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChatContent>& b);
  // The line template: a new line object under the parent (a chat view's table).
  static ChatContent* Make(engine::GameObject& parent);

  // A chat line ("#" fields) or, with isNotice, a notice with the guild symbol appended.
  void SetContent(const std::string& strMsg, std::int64_t nDate, bool isNotice);
  void ShowTeamInfo();
  void CopyContent();

  // "HH:mm" for a time of today, else "M/d HH:mm", in the device's zone.
  static std::string TimeText(std::int64_t unixSeconds);

  std::int64_t MemberId() const { return m_nMemberNo; }
  void MemberId(std::int64_t id) { m_nMemberNo = id; }
  int worldId() const { return m_nWorldId; }
  engine::GameObject* normal() const { return i_objNormal; }
  engine::GameObject* notice() const { return i_objNotice; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Label* contentLabel() const { return i_labelContent; }
  engine::ui::Label* timeLabel() const { return i_labelTime; }
  engine::ui::Label* roleLabel() const { return i_labelRole; }
  engine::ui::Label* levelLabel() const { return i_labelDesc; }
  engine::ui::Label* noticeLabel() const { return i_labelNotiContent; }
  engine::ui::Sprite* ribbon() const { return i_spriteGuildIcon; }
  // The hero look drawn: skin count, type and potential.
  int skinCount() const { return m_skin; }
  int heroType() const { return m_type; }
  int potential() const { return m_potential; }

 private:
  void Build();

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
  std::int64_t m_nMemberNo = 0;  // the sender; 0 for a notice
  int m_nWorldId = 0;            // the sender's world
  int m_skin = 0, m_type = 1, m_potential = 0;
};

}  // namespace social
