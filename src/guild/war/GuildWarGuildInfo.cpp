/*
 * Builds a guild card, fills it from values the caller has already prepared, and switches between
 * its basic and edit button sets. Make creates the widgets and must come before the other calls;
 * SetInfo then writes the texts and sprites and goes back to the basic set. Showing the edit set
 * hides the chat mark and, for a player in a guild, starts an unread check whose answer sets the
 * mark later. The button sets and the mark are held through Ref and tested before use, so the same
 * methods serve a card built without an edit set.
 */
#include "guild/war/GuildWarGuildInfo.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/GuildRecords.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

// Cleaning comes before colouring, so it works on the raw name alone and not on what the colouring
// adds.
std::string ShownWarGuildName(const std::string& name, int colorId) {
  return CUtils::GetColoredName(CleanGuildText(name), colorId);
}

// The lookup result decides, not the number itself: when a world yields an empty icon name, the
// icon of the player's own world is used instead.
std::string WarServerIcon(int world) {
  const std::string icon = CUtils::GetServerIcon(world);
  return icon.empty() ? CUtils::GetServerIcon(CUserData::Instance().userInfoData.nWorldId) : icon;
}

void GuildWarGuildInfo::Bind(ClassBinder<GuildWarGuildInfo>& b) {
  b.Method("OnClickChat", &GuildWarGuildInfo::OnClickChat);
  b.Method("RefreshGuildChatAlert", &GuildWarGuildInfo::RefreshGuildChatAlert);
}

// With withEditSet false, i_objEdit and i_objChatAlert stay empty, and the other methods take that
// as the sign that the card has no edit set.
GuildWarGuildInfo* GuildWarGuildInfo::Make(GameObject& parent, const std::string& name, bool withEditSet) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* card = root->AddComponent<GuildWarGuildInfo>();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("CardBG", root, {0, 0, 0}, 330, 250, "list_bg", Color::FromBytes(0x26, 0x2c, 0x44), 10);
  card->i_spriteRibbon = layerui::MakeSprite("Ribbon", root, {-115, 70, 0}, 70, 90, "guild_ribbon_1",
                                             Color::FromBytes(0x8a, 0x5c, 0xc8), 11);
  card->i_spriteServer = layerui::MakeSprite("Server", root, {135, 95, 0}, 36, 36, "world_icon_1",
                                             Color::FromBytes(0x4a, 0x7c, 0xb0), 11);
  card->i_labelName = layerui::MakeLabel("Name", root, {35, 95, 0}, 170, 34, 22, 12, text);
  card->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  card->i_labelRank = layerui::MakeLabel("Rank", root, {35, 55, 0}, 170, 30, 18, 12, text);
  card->i_labelRank->SetOverflow(engine::ui::Overflow::ShrinkContent);
  card->i_labelMember = layerui::MakeLabel("Member", root, {35, 20, 0}, 170, 30, 18, 12, text);
  card->i_labelRecord = layerui::MakeLabel("Record", root, {0, -25, 0}, 310, 30, 16, 12, text);
  card->i_labelRecord->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The basic set: the record says it all; the edit set adds the guild chat with its mark.
  card->i_objBasic = GameObject::Create("BasicSet", root);
  layerui::MakeLabel("BasicTitle", card->i_objBasic.Get(), {0, -80, 0}, 310, 30, 18, 12, text)
      ->SetText(Localization::Get("GUILD_WAR_GUILD_INFO"));
  if (withEditSet) {
    card->i_objEdit = GameObject::Create("EditSet", root);
    // The click handler keeps a Ref and asks it for the card at each press, so it does nothing
    // when the card is no longer there.
    Ref<GuildWarGuildInfo> self(card);
    layerui::MakeButton(
        "GuildChatButton", card->i_objEdit.Get(), {0, -80, 0}, 180, 50, Localization::Get("GUILD_BUTTON_CHAT"),
        [self] {
          if (GuildWarGuildInfo* c = self.Get()) c->OnClickChat();
        },
        nullptr, 13);
    card->i_objChatAlert = &layerui::MakeSprite("ChatAlert", card->i_objEdit.Get(), {82, -60, 0}, 22, 22, "icon_alert",
                                                Color::FromBytes(0xe8, 0x40, 0x40), 14)
                                ->gameObject();
    // The mark starts hidden, and only an unread check that finds a newer line turns it on.
    card->i_objChatAlert->SetActive(false);
    card->i_objEdit->SetActive(false);
  }
  return card;
}

// The name is written as given, so the caller cleans and colours it first, as ShownWarGuildName
// does.
void GuildWarGuildInfo::SetInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                                const std::string& strRecord, int nJoin, int nTotal, int nRank, bool /*isMyGuild*/,
                                int nServer) {
  i_spriteRibbon->SetSpriteName(Format("guild_ribbon_{0}", nSymbol));
  i_labelName->SetText(strName);
  i_labelRecord->SetText(strRecord);
  i_labelMember->SetText(Format("{0}/{1}", nJoin, nTotal));
  // Rank 0 shows as "--"; another value, such as 12, follows the localized rank title as "title :
  // 12".
  i_labelRank->SetText(nRank == 0 ? std::string("--")
                                  : Format("{0} : {1}", Localization::Get("GUILD_WAR_GUILD_RANK"), nRank));
  i_spriteServer->SetSpriteName(WarServerIcon(nServer));
  // Each fill ends on the basic set, so a caller that wants the edit set must call
  // SetButtons(false) after SetInfo, not before.
  SetButtons(true);
  gameObject().SetName(strGuildId);
}

// On a card without an edit set, passing false hides the basic set and puts nothing in its place.
void GuildWarGuildInfo::SetButtons(bool isBasic) {
  if (GameObject* basic = i_objBasic.Get()) basic->SetActive(isBasic);
  GameObject* edit = i_objEdit.Get();
  if (!edit) return;
  edit->SetActive(!isBasic);
  // The mark needs no change here, because it is a child of the edit set and disappears with it.
  if (isBasic) return;
  // Hidden before the check starts, so a mark from an earlier showing does not stand while the
  // answer is awaited.
  if (GameObject* alert = i_objChatAlert.Get()) alert->SetActive(false);
  if (CUserData::Instance().userInfoData.nGuildId != 0) RefreshGuildChatAlert();
}

void GuildWarGuildInfo::OnClickChat() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ChatUI().Show(2, "", "", false, nullptr, "");
  // The mark goes out on the press itself, without a new unread check.
  if (GameObject* alert = i_objChatAlert.Get()) alert->SetActive(false);
}

void GuildWarGuildInfo::RefreshGuildChatAlert() {
  // Counted before the request goes out, so checksStarted includes checks that fail or are never
  // answered.
  ++m_nChecks;
  Ref<GuildWarGuildInfo> self(this);
  LobbyHooks::Current().neighbours.ChatUI().CheckUnread(lobby::ChatUnreadRoom{lobby::ChatUnreadRoom::Kind::Guild, ""},
                                                        *this, [self](const lobby::ChatUnreadResult& r) {
                                                          // The answer may come after the card has gone, so
                                                          // the card is looked up again here and not taken
                                                          // from this.
                                                          GuildWarGuildInfo* card = self.Get();
                                                          // A failed request or an empty room leaves the mark as it
                                                          // was.
                                                          if (!card || !r.answered) return;
                                                          if (GameObject* alert = card->i_objChatAlert.Get())
                                                            alert->SetActive(r.newer());
                                                        });
}

std::string GuildWarGuildInfo::rankText() const { return i_labelRank->text(); }
std::string GuildWarGuildInfo::memberText() const { return i_labelMember->text(); }
std::string GuildWarGuildInfo::nameText() const { return i_labelName->text(); }
std::string GuildWarGuildInfo::ribbon() const { return i_spriteRibbon->spriteName(); }
// activeSelf reads the object's own flag, so this can be true while the edit set around the mark
// is hidden.
bool GuildWarGuildInfo::chatAlertShown() const { return i_objChatAlert.Get() && i_objChatAlert->activeSelf(); }
bool GuildWarGuildInfo::basicShown() const { return i_objBasic.Get() && i_objBasic->activeSelf(); }
bool GuildWarGuildInfo::editShown() const { return i_objEdit.Get() && i_objEdit->activeSelf(); }

}  // namespace guild
