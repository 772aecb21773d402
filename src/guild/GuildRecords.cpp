/*
 * Turns the rows of the guild answers into the records the guild screens keep, and derives a
 * member's hero record and the chat notice text. Both row builders pass names through
 * CleanGuildText first, so a record's text has its quotes removed and its escapes resolved; colour
 * marks are only added afterwards. The functions keep no state of their own, but MemberHeroInfo
 * builds on what CGameManager supplies.
 */
#include "guild/GuildRecords.h"

#include <cstdint>

#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/Utf8.h"
#include "net/commands/GuildCommands.h"

namespace guild {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at s[i..i+3], or -1.
long Hex4(std::string_view s, std::size_t i) {
  // All four digits must lie inside the text, so an escape cut off at its end gives -1 instead of
  // a read past it.
  if (i + 4 > s.size()) return -1;
  long v = 0;
  for (std::size_t k = i; k < i + 4; ++k) {
    const int d = HexDigit(s[k]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

// Works in two passes, quotes first and then escapes. A branch that rejects an escape copies just
// the backslash; the following rounds then copy the rest as ordinary characters.
std::string CleanGuildText(std::string_view raw) {
  std::string s;
  s.reserve(raw.size());
  for (char c : raw)
    if (c != '"') s += c;
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash in last place has nothing to escape and is copied; the test also keeps s[i + 1]
    // below in range.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char e = s[i + 1];
    switch (e) {
      case 'n':
        out += '\n';
        ++i;
        continue;
      case 't':
        out += '\t';
        ++i;
        continue;
      case 'r':
        out += '\r';
        ++i;
        continue;
      case '\\':
        out += '\\';
        ++i;
        continue;
      case '/':
        out += '/';
        ++i;
        continue;
      case '\'':
        out += '\'';
        ++i;
        continue;
      case 'u': break;
      default: out += s[i]; continue;  // not an escape: the backslash stays
    }
    long cp = Hex4(s, i + 2);
    // A low surrogate without a high one before it is no character, so it stays text like a
    // malformed number.
    if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) {
      out += s[i];
      continue;
    }
    // Counts the source characters taken: backslash, u and four digits make 6, a surrogate pair
    // 12.
    std::size_t used = 6;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate needs its low half right after it.
      const long low = i + 7 < s.size() && s[i + 6] == '\\' && s[i + 7] == 'u' ? Hex4(s, i + 8) : -1;
      // The -1 for a missing or malformed second half is below 0xDC00, so it fails here too.
      if (low < 0xDC00 || low > 0xDFFF) {
        out += s[i];
        continue;
      }
      // Each half carries ten bits. For D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      used = 12;
    }
    // A zero code would put a null character into the string, so its escape is left as text.
    if (cp == 0) {
      out += s[i];
      continue;
    }
    engine::ui::AppendUtf8(out, static_cast<char32_t>(cp));
    // The loop's own increment steps over the last character of the escape.
    i += used - 1;
  }
  return out;
}

std::string ShownGuildName(const GuildInfo& info) { return CUtils::GetColoredName(info.strGuildName, info.nNameColor); }

GuildInfo MakeGuildInfo(const net::guild::GuildRow& row, bool lobby, int playerWorld) {
  GuildInfo g;
  g.nGuildId = row.nGuildId;
  g.nMemberCount = row.nMember;
  g.nMemberMaxCount = row.nMaxMember;
  g.nSymbol = row.nSymbol;
  g.nStatus = row.nStatus;
  g.strGuildName = CleanGuildText(row.strName);
  g.nNameColor = row.nColor;
  g.strGuildDesc = CleanGuildText(row.strTitle);
  if (lobby) g.nServerId = row.nWorldId != 0 ? row.nWorldId : playerWorld;
  // True only when the row carries the field and it is 0; a missing field gives false.
  g.bFreeNameChange = row.nFree && *row.nFree == 0;
  return g;
}

GuildMemberInfo MakeGuildMember(const net::guild::MemberRow& row, int serverId, int questGoal) {
  GuildMemberInfo m;
  m.nUserId = row.nUserId;
  m.nGuildId = row.nGuildId;
  m.nRank = row.nRank;
  m.nPoint = row.nPoint;
  m.nQuestGoal = questGoal;
  // The colour goes on after the cleaning, so the cleaning cannot alter the mark.
  m.strName = CUtils::GetColoredName(CleanGuildText(row.strName), row.nColor);
  m.nLevel = row.nLevel;
  m.nHeroId = row.nItemId;
  m.nHeroExp = row.nExp;
  m.nPlayTime = row.nPlayTime;
  m.nBattleCount = row.nBattleCnt;
  m.nQuestCount = row.nQuestCnt;
  m.nCrownCount = row.nCrownCnt;
  m.nPayCount = row.nPayCnt;
  m.nArenaCount = row.nArenaCnt;
  m.nGuildBattlePower = row.nGBattlePower;
  m.nActiveSkillLevel = row.nActiveSkill;
  m.nLeaderSkillLevel = row.nLeaderSkill;
  m.nType = row.nImage;
  m.nFusionCount = row.nFusion;
  m.nSkinCount = row.nSkin;
  m.nOption1 = row.nOption[0];
  m.nOption2 = row.nOption[1];
  m.nOption3 = row.nOption[2];
  m.nOption4 = row.nOption[3];
  // Without these fields in the row, the record keeps its defaults.
  if (row.hasEtc) {
    m.nSubStat1 = row.nEtc1;
    m.strSubStat2 = row.strEtc2;
    m.nSubStat3 = row.nEtc3;
  }
  m.nServerId = serverId;
  return m;
}

std::string GuildNoticeText(const std::string& key, const std::string& first, const std::string& second) {
  // The separators stay even for empty names: key K with first name "abc" gives "K@....@YWJj@".
  const auto b64 = [](const std::string& s) { return s.empty() ? std::string() : engine::crypto::Base64Encode(s); };
  return key + "@....@" + b64(first) + "@" + b64(second);
}

HeroInfo MemberHeroInfo(const GuildMemberInfo& m) {
  // The member record holds no hero level, so it is worked out from the hero's id and experience.
  HeroInfo h = CGameManager::Instance().GenerateHeroInfoData(m.nHeroId,
                                                             CUtils::GetHeroLevelByExp(m.nHeroId, m.nHeroExp),
                                                             m.nFusionCount, m.nSkinCount, m.nType, m.nActiveSkillLevel,
                                                             m.nLeaderSkillLevel, true, m.nOption1, m.nOption2,
                                                             m.nOption3, m.nOption4, m.nSubStat1, m.strSubStat2,
                                                             m.nSubStat3);
  h.nId = -1;
  h.nExp = m.nHeroExp;
  return h;
}

}  // namespace guild
