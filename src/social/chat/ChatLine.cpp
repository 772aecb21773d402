#include "social/chat/ChatLine.h"

#include <array>
#include <limits>
#include <type_traits>
#include <vector>

#include "data/player/MyHeroInfo.h"
#include "engine/crypto/Crypto.h"
#include "engine/ui/Format.h"
#include "engine/ui/PaddedInt.h"

namespace social {

namespace {

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = s.find(sep, start);
    if (cut == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, cut - start));
    start = cut + 1;
  }
}

// A whole decimal number as std::from_chars reads it (a minus sign for a signed type, then
// digits only, nothing out of range), read digit by digit: a line has six of them.
template <class T>
std::optional<T> Number(std::string_view s) {
  using U = std::make_unsigned_t<T>;
  const bool negative = std::is_signed_v<T> && !s.empty() && s.front() == '-';
  std::size_t i = negative ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  const U limit = negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : std::numeric_limits<T>::max();
  U v = 0;
  for (; i < s.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
    if (digit > 9 || v > (limit - digit) / 10) return std::nullopt;
    v = static_cast<U>(v * 10 + digit);
  }
  return static_cast<T>(negative ? static_cast<U>(0 - v) : v);
}

template <class T>
T NumberOr(std::string_view s, T fallback) {
  return Number<T>(s).value_or(fallback);
}

}  // namespace

std::string DecodeChatField(std::string_view field) {
  std::string out;
  DecodeChatField(field, out);
  return out;
}

void DecodeChatField(std::string_view field, std::string& out) {
  out.resize(engine::crypto::Base64MaxDecodedSize(field));
  if (const auto size = engine::crypto::Base64DecodeTo(field, out.data())) out.resize(*size);
  else out.assign(field);
}

bool IsChatNoticeKey(std::string_view key) {
  static constexpr std::string_view keys[] = {"GUILD_CHAT_1",  "GUILD_CHAT_2", "GUILD_CHAT_3", "GUILD_CHAT_4",
                                              "GUILD_CHAT_5",  "GUILD_CHAT_6", "GUILD_CHAT_9", "GUILD_CHAT_11",
                                              "GUILD_CHAT_18", "GUILD_CHAT_22"};
  for (std::string_view k : keys)
    if (k == key) return true;
  return false;
}

bool IsChatNotice(std::string_view message) { return message.find("@....@") != std::string_view::npos; }

namespace {
// The first `N` fields of a text cut at `sep`, and how many fields it has in all: a chat line is
// cut without building a list (the overlay reads 50 lines an answer).
template <std::size_t N>
struct Fields {
  std::array<std::string_view, N> f{};
  std::size_t count = 0;
  Fields(std::string_view s, char sep) {
    // The first field (a line's Base64 text) is the long one and is searched for its end; the
    // short fields after it are walked byte by byte.
    std::size_t cut = s.find(sep);
    Add(s.substr(0, cut));
    if (cut == std::string_view::npos) return;
    std::size_t start = cut + 1;
    for (std::size_t i = start; i < s.size(); ++i) {
      if (s[i] != sep) continue;
      Add(s.substr(start, i - start));
      start = i + 1;
    }
    Add(s.substr(start));
  }
  void Add(std::string_view part) {
    if (count < N) f[count] = part;
    ++count;
  }
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return f[i]; }
};
}  // namespace

std::optional<ChatLine> ReadChatLine(std::string_view message) {
  const auto cut = ChatLineCut::Of(message);
  if (!cut) return std::nullopt;
  std::optional<ChatLine> line(std::in_place);
  cut->ReadInto(*line);
  return line;
}

std::optional<ChatLineCut> ChatLineCut::Of(std::string_view message) {
  const Fields<kKept> f(message, '#');
  if (f.size() < 7) return std::nullopt;
  const auto userId = Number<std::int64_t>(f[2]);
  const auto heroId = Number<int>(f[5]);
  if (!userId || !heroId) return std::nullopt;
  ChatLineCut cut;
  for (std::size_t i = 0; i < kKept; ++i) cut.f_[i] = f[i];
  cut.count_ = f.size();
  cut.userId_ = *userId;
  cut.heroId_ = *heroId;
  return cut;
}

void ChatLineCut::ReadInto(ChatLine& line) const {
  line.fieldCount = static_cast<int>(count_);
  DecodeChatField(f_[0], line.text);
  line.name.assign(f_[1]);
  line.userId = userId_;
  line.heroExp = NumberOr<int>(f_[3], 0);
  const Fields<4> look(f_[4], '_');
  line.fusionCount = NumberOr<int>(look[0], 0);
  line.skinCount = look.size() > 1 ? NumberOr<int>(look[1], 0) : 0;
  line.type = look.size() > 2 ? NumberOr<int>(look[2], 1) : 1;
  line.potential = look.size() > 3 ? NumberOr<int>(look[3], 0) : 0;
  line.heroId = heroId_;
  line.role.assign(f_[6]);
  if (count_ > 7) line.worldId = NumberOr<int>(f_[7], 0);
  else line.worldId.reset();
  if (count_ > 8) line.guildName.assign(f_[8]);
  else line.guildName.clear();
}

std::optional<ChatNotice> ReadChatNotice(std::string_view notice) {
  const std::vector<std::string_view> p = Split(notice, '@');
  if (p.size() < 5 || p[1] != "....") return std::nullopt;
  ChatNotice out;
  out.key = std::string(p[0]);
  out.first = DecodeChatField(p[2]);
  out.second = DecodeChatField(p[3]);
  out.symbol = NumberOr<int>(p[4], 0);
  return out;
}

std::string ComposeChatLine(const std::string& text, const ChatSender& sender, const MyHeroInfo& hero) {
  std::string line = engine::crypto::Base64Encode(text);
  line += '#' + sender.name;
  line += '#' + std::to_string(sender.userId);
  line += '#' + std::to_string(hero.nExp);
  line += '#' + engine::ui::Format("{0}_{1}_{2}_{3}", hero.nFusionCount, hero.nSkinCount, hero.nType, hero.nSubStat1);
  line += '#' + std::to_string(hero.nHeroId);
  line += '#' + sender.role;
  if (sender.worldId) {
    line += '#' + std::to_string(*sender.worldId);
    line += '#' + sender.guildName;
  }
  return line;
}

std::string ComposeChatNotice(const std::string& key, const std::string& first, const std::string& second) {
  return key + "@....@" + engine::crypto::Base64Encode(first) + "@" + engine::crypto::Base64Encode(second);
}

std::string ChatLineObjectName(std::int64_t index) {
  // "{0:D10}" as the formatter writes it. The name of any index from 0 to 9999999999 has ten
  // digits and is written digit by digit, as every line of an answer gets one.
  constexpr std::int64_t kTop = 9999999999LL;
  std::string name;
  if (index >= 0 && index <= kTop) {
    name.assign(10, '0');
    for (std::int64_t v = kTop - index, i = 9; v > 0; --i, v /= 10)
      name[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
  } else if (index > kTop) {
    engine::ui::AppendPaddedInt(name, kTop - index, 10);
  } else {
    // A negative index from a forged answer: the difference is taken without overflow.
    name = std::to_string(static_cast<unsigned long long>(kTop) + (0ull - static_cast<unsigned long long>(index)));
  }
  return name;
}

}  // namespace social
