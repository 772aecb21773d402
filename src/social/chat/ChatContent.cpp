#include "social/chat/ChatContent.h"

#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/time/DeviceTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"
#include "social/chat/ChatLine.h"

using namespace engine;
using namespace engine::ui;

namespace social {

namespace {
constexpr int kLineWidth = 600;
constexpr int kLineHeight = 120;
// The portrait's level label, the one widget reaching below the back plate.
constexpr int kLevelY = -58;
constexpr int kLevelHeight = 22;

// A decoded notice name: its colour marks ("[rrggbb]" and "[-]") kept, any other bracket shown
// as text.
std::string ColourMarksOnly(const std::string& text) {
  std::string out;
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    Color c;
    const bool colour = text.size() - i >= 8 && text[i + 7] == ']' &&
                        ColorMarks::ParseHex(std::string_view(text).substr(i + 1, 6), c);
    const bool end = text.compare(i, 3, "[-]") == 0;
    if (colour || end) {
      out += ColorMarks::Escape(text.substr(plain, i - plain));
      const std::size_t len = colour ? 8 : 3;
      out += text.substr(i, len);
      plain = i + len;
      i += len - 1;
    }
  }
  out += ColorMarks::Escape(text.substr(plain));
  return out;
}

// The device zone's offset at a time. Since 1980 zones change their offsets only on a quarter
// hour, so the offset found for one time holds through its quarter hour (lines of one answer
// mostly share one) until the clock or zone is set again; earlier times ask the zone each time.
int LocalOffset(std::int64_t unixSeconds) {
  constexpr std::int64_t kQuarter = 900;
  constexpr std::int64_t k1980 = 315532800;
  if (unixSeconds < k1980) return WallClock::LocalOffsetSeconds(static_cast<double>(unixSeconds));
  static struct {
    std::uint64_t generation = ~std::uint64_t{0};
    std::int64_t quarter = 0;
    int offset = 0;
  } cache;
  const std::int64_t quarter = unixSeconds / kQuarter;
  if (cache.generation != WallClock::Generation() || cache.quarter != quarter) {
    cache.generation = WallClock::Generation();
    cache.quarter = quarter;
    cache.offset = WallClock::LocalOffsetSeconds(static_cast<double>(unixSeconds));
  }
  return cache.offset;
}

// The roles the client writes; any other text is no key.
bool KnownRole(const std::string& role) {
  if (role == "CHAT_MENTOR" || role == "CHAT_MENTEE") return true;
  const std::string prefix = "GUILD_MEMBER_RANK_";
  if (role.rfind(prefix, 0) != 0 || role.size() == prefix.size()) return false;
  for (std::size_t i = prefix.size(); i < role.size(); ++i)
    if (role[i] < '0' || role[i] > '9') return false;
  return true;
}
}  // namespace

void ChatContent::Bind(ClassBinder<ChatContent>& b) {
  b.Method("ShowTeamInfo", &ChatContent::ShowTeamInfo);
  b.Method("CopyContent", &ChatContent::CopyContent);
}

ChatContent* ChatContent::Make(GameObject& parent) {
  GameObject* line = GameObject::Create("ChatContent", &parent);
  // The widgets come when the line first shows (Realize).
  return line->AddComponent<ChatContent>();
}

ChatContent::Extent ChatContent::ExtentOf(bool notice) {
  // The back plate (kLineWidth x kLineHeight around the origin) holds everything but the
  // portrait's level label, which reaches below it.
  constexpr float halfW = kLineWidth / 2.0f, halfH = kLineHeight / 2.0f;
  if (notice) return {-halfW, -halfH, halfW, halfH};
  return {-halfW, kLevelY - kLevelHeight / 2.0f, halfW, halfH};
}

void ChatContent::Realize() {
  if (!built()) Build();
  if (!m_dirty) return;
  m_dirty = false;
  if (m_kind == Kind::Notice) FillNotice();
  else if (m_kind != Kind::None) FillLine();
}

void ChatContent::Build() {
  GameObject* self = &gameObject();
  // The widget that gives the line its size in the table.
  layerui::MakeSprite("Back", self, {0, 0, 0}, kLineWidth, kLineHeight, "chat_line_back",
                      Color::FromBytes(0x22, 0x26, 0x36), 3);
  i_objNormal = GameObject::Create("Normal", self);
  Sprite* portrait = layerui::MakeSprite("Icon", i_objNormal, {-245, 0, 0}, 100, 100, "hero_thumb",
                                         Color::FromBytes(0x50, 0x58, 0x78), 4);
  i_spriteIcon = portrait;
  portrait->SetTouchable(true);
  auto* portraitButton = portrait->gameObject().AddComponent<Button>();
  portraitButton->AddOnClick([this] { ShowTeamInfo(); });
  i_spriteUnitType = layerui::MakeSprite("UnitType", &portrait->gameObject(), {-36, 36, 0}, 28, 28, "unit_icon",
                                         Color::FromBytes(0xd0, 0xd0, 0xd0), 6);
  i_spritePotential = layerui::MakeSprite("Potential", &portrait->gameObject(), {36, 36, 0}, 28, 28, "potential",
                                          Color::FromBytes(0xf0, 0x90, 0x40), 6);
  i_spriteGuide = layerui::MakeSprite("Guide", &portrait->gameObject(), {36, -36, 0}, 24, 24, "property_guide",
                                      Color::FromBytes(0x90, 0xd0, 0x90), 6);
  for (int i = 0; i < 6; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", &portrait->gameObject(),
                                                 {-40.0f + 16.0f * static_cast<float>(i), -44, 0}, 14, 14, "star",
                                                 Color::FromBytes(0xff, 0xd0, 0x40), 6));
  i_labelSkinCount = layerui::MakeLabel("SkinCount", &portrait->gameObject(), {40, -44, 0}, 30, 20, 18, 7);
  i_labelDesc = layerui::MakeLabel("Level", i_objNormal, {-245, kLevelY, 0}, 110, kLevelHeight, 18, 6);
  i_labelName = layerui::MakeLabel("Name", i_objNormal, {-20, 38, 0}, 300, 32, 24, 5,
                                   Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelName->SetAlignment(TextAlign::Left);
  i_labelRole = layerui::MakeLabel("Role", i_objNormal, {195, 38, 0}, 130, 28, 20, 5,
                                   Color::FromBytes(0x90, 0xc8, 0xff));
  i_labelContent = layerui::MakeLabel("Content", i_objNormal, {40, -12, 0}, 420, 64, 24, 5);
  i_labelContent->SetAlignment(TextAlign::Left);
  i_labelContent->SetMaxLineCount(2);
  i_labelContent->SetTouchable(true);
  auto* copy = i_labelContent->gameObject().AddComponent<Button>();
  copy->AddOnClick([this] { CopyContent(); });
  i_labelTime = layerui::MakeLabel("Time", i_objNormal, {230, -45, 0}, 130, 24, 18, 5,
                                   Color::FromBytes(0xa0, 0xa0, 0xa0));
  i_labelTime->SetAlignment(TextAlign::Right);

  i_objNotice = GameObject::Create("Notice", self);
  i_spriteGuildIcon = layerui::MakeSprite("Ribbon", i_objNotice, {-245, 0, 0}, 70, 90, "guild_ribbon_0",
                                          Color::FromBytes(0x70, 0x40, 0x90), 4);
  i_labelNotiContent = layerui::MakeLabel("NoticeText", i_objNotice, {20, 8, 0}, 440, 64, 24, 5,
                                          Color::FromBytes(0xb0, 0xff, 0xb0));
  i_labelNotiTime = layerui::MakeLabel("NoticeTime", i_objNotice, {230, -45, 0}, 130, 24, 18, 5,
                                       Color::FromBytes(0xa0, 0xa0, 0xa0));
  i_objNotice->SetActive(false);
}

std::string ChatContent::TimeText(std::int64_t unixSeconds) {
  // The line's local time with one zone lookup; today's local day comes from the device
  // clock's kept day, so a page of lines does not ask the zone twice a line.
  const std::int64_t local = unixSeconds + LocalOffset(unixSeconds);
  const std::int64_t day = local / 86400 - (local % 86400 < 0 ? 1 : 0);
  const int inDay = static_cast<int>(local - day * 86400);
  // "HH:mm", or "M/d HH:mm" on another day, written digit by digit (each shown line writes one).
  std::string out;
  if (day != DeviceTime::LocalDayNow()) {
    const DateTime when = DateTime::FromUnixSeconds(day * 86400);
    out += std::to_string(when.Month());
    out += '/';
    out += std::to_string(when.Day());
    out += ' ';
  }
  const auto two = [&out](int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
  };
  two(inDay / 3600);
  out += ':';
  two(inDay % 3600 / 60);
  return out;
}

void ChatContent::SetContent(const std::string& strMsg, std::int64_t nDate, bool isNotice) {
  if (!isNotice) {
    if (const auto cut = ChatLineCut::Of(strMsg)) {
      SetContent(*cut, nDate);
      return;
    }
  }
  // A notice, or a line no reader takes (the overlay passes only lines it could read; anything
  // else shows as plain text).
  m_kind = isNotice ? Kind::Notice : Kind::Unread;
  m_strNotice = strMsg;
  m_nDate = nDate;
  m_nMemberNo = 0;
  m_dirty = true;
}

void ChatContent::SetContent(ChatLine line, std::int64_t nDate) {
  m_line = std::move(line);
  TookLine(nDate);
}

void ChatContent::SetContent(const ChatLineCut& line, std::int64_t nDate) {
  line.ReadInto(m_line);
  TookLine(nDate);
}

void ChatContent::TookLine(std::int64_t nDate) {
  m_kind = Kind::Line;
  m_nDate = nDate;
  m_nMemberNo = m_line.userId;
  m_skin = m_line.skinCount;
  m_type = m_line.type;
  m_potential = m_line.potential;
  m_nWorldId = m_line.worldId.value_or(CUserData::Instance().userInfoData.nWorldId);
  m_dirty = true;
}

void ChatContent::FillNotice() {
  i_objNormal->SetActive(false);
  i_objNotice->SetActive(true);
  const auto notice = ReadChatNotice(m_strNotice);
  if (!notice || !IsChatNoticeKey(notice->key)) {
    i_labelNotiContent->SetPlayerText(m_strNotice);
    i_spriteGuildIcon->SetSpriteName("guild_ribbon_0");
  } else {
    // Only notice keys of the table reach a line (the server refuses others); the names in
    // it keep their colour marks and lose any other mark-up.
    const std::string text = Format(Localization::Get(notice->key), ColourMarksOnly(notice->first),
                                    ColourMarksOnly(notice->second));
    i_labelNotiContent->SetSupportEncoding(true);
    i_labelNotiContent->SetText(text);
    i_spriteGuildIcon->SetSpriteName(Format("guild_ribbon_{0}", notice->symbol));
  }
  i_labelNotiTime->SetText(TimeText(m_nDate));
}

void ChatContent::FillLine() {
  i_objNormal->SetActive(true);
  i_objNotice->SetActive(false);
  if (m_kind == Kind::Unread) {
    // Only the text: a reused line keeps nothing of the line it showed before.
    i_labelContent->SetPlayerText(m_strNotice);
    i_labelName->SetText("");
    i_labelTime->SetText("");
    i_labelDesc->SetText("");
    i_labelRole->gameObject().SetActive(false);
    return;
  }
  const UserInfo& me = CUserData::Instance().userInfoData;
  const ChatLine& line = m_line;
  i_labelName->SetItalic(line.userId == me.nUserId);
  i_labelContent->SetPlayerText(line.text);
  i_labelTime->SetText(TimeText(m_nDate));
  const int level = CUtils::GetHeroLevelByExp(line.heroId, line.heroExp);
  HeroInfo hero = CGameManager::Instance().GenerateHeroInfoData(line.heroId, level, line.fusionCount, line.skinCount,
                                                                line.type, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, hero.nDesignId, hero.nType);
  i_spriteIcon->gameObject().transform().SetLocalPosition({-250, 0, 0});
  i_spriteIcon->SetSize(100, 100);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero.nUnitType));
  if (i_spritePotential) {
    i_spritePotential->SetSpriteName(CUtils::GetPotential(line.potential));
    i_spritePotential->gameObject().SetActive(line.potential > 0);
  }
  CUtils::SetStar(hero, i_spriteRarity, i_labelSkinCount);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero.nProperty));
  // "{0}.{1}": the level caption, a dot, the level.
  std::string levelText = Localization::Get("BASIC_LV");
  levelText += '.';
  levelText += CUtils::GetHeroLevelText(hero.nHeroId, hero.nLevel);
  i_labelDesc->SetText(levelText);
  if (line.role == "-1") {
    i_labelRole->gameObject().SetActive(false);
  } else {
    i_labelRole->gameObject().SetActive(true);
    // Only the role keys the client writes are read as keys; any other text shows inert.
    i_labelRole->SetPlayerText(KnownRole(line.role) ? Localization::Get(line.role) : line.role);
  }
  // Names are shown in their colours, with what their players typed shown as typed.
  std::string name = ColorMarks::EscapeName(line.name);
  if (line.fieldCount >= 9) {
    name += " (";
    name += ColorMarks::EscapeName(line.guildName);
    name += ')';
  }
  i_labelName->SetText(name);
}

void ChatContent::ShowTeamInfo() {
  if (m_nMemberNo == 0) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ProfilePopup().ShowProfile(
      {.userId = m_nMemberNo,
       .otherWorld = m_nWorldId != CUserData::Instance().userInfoData.nWorldId,
       .worldId = m_nWorldId});
}

void ChatContent::CopyContent() {
  if (!built() || !i_labelContent->gameObject().activeInHierarchy()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CUtils::ExportString(i_labelContent->text());
  ToastUI::Instance().Show(Localization::Get("CHAT_CLIPBOARD_COPY"));
}

}  // namespace social
