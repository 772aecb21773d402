// The guild card of the guild-war waiting room, for the own and the opponent guild: ribbon,
// name, war record, joined members, war rank and server, with a basic and an edit button set;
// the edit set's chat button carries the guild chat's unread mark, checked when it shows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

// A guild name from a war answer as shown: cleaned, its own marks made inert, in its colour.
std::string ShownWarGuildName(const std::string& name, int colorId);
// The world's mark, or the player's own world's when the answer names no world.
std::string WarServerIcon(int world);

class GuildWarGuildInfo : public engine::Component {
  ENGINE_COMPONENT(GuildWarGuildInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarGuildInfo>& b);
  // A card under parent; `withEditSet` gives it the edit button set (the own guild's card).
  static GuildWarGuildInfo* Make(engine::GameObject& parent, const std::string& name, bool withEditSet);

  // Fills the card; the card's object takes the guild id as its name. The own flag changes
  // nothing on the card.
  void SetInfo(const std::string& strGuildId, int nSymbol, const std::string& strName, const std::string& strRecord,
               int nJoin, int nTotal, int nRank, bool isMyGuild, int nServer);
  // The basic set shows when basic; the edit set (when the card has one) otherwise, and then
  // the unread mark is hidden and checked again for a player in a guild.
  void SetButtons(bool isBasic);
  void OnClickChat();
  // The guild room's unread check: the newest line against the kept "guild_chat_index".
  void RefreshGuildChatAlert();

  // Read-only views for tests.
  std::string rankText() const;
  std::string memberText() const;
  std::string nameText() const;
  std::string ribbon() const;
  bool chatAlertShown() const;
  bool basicShown() const;
  bool editShown() const;
  int checksStarted() const { return m_nChecks; }

 private:
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteServer = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelRecord = nullptr;
  engine::ui::Label* i_labelMember = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::Ref<engine::GameObject> i_objBasic;
  engine::Ref<engine::GameObject> i_objEdit;  // absent on the opponent's card
  engine::Ref<engine::GameObject> i_objChatAlert;
  int m_nChecks = 0;  // unread checks started
};

}  // namespace guild
