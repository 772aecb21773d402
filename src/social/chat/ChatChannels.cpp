/*
 * Holds the channel table and keeps each account's choice in the device settings. StoredChannel
 * seeds a missing entry through DefaultFor, while Store overwrites whatever is there; both name
 * the setting with Key, so accounts sharing a device stay separate.
 */
#include "social/chat/ChatChannels.h"

#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace social {

const std::vector<ChatChannelRow>& ChatChannels::Listed() {
  static const std::vector<ChatChannelRow> rows = {
      {1000, "CHATING_CHANNEL_GLOBAL"}, {1001, "LANGUAGE_ENGLISH"},  {1002, "LANGUAGE_CHINESE"},
      {1003, "LANGUAGE_TAIWAN"},        {1004, "LANGUAGE_JAPAN"},    {1005, "LANGUAGE_KOREA"},
      {1006, "LANGUAGE_PORTUGAL"},      {1007, "LANGUAGE_SPAIN"},    {1008, "LANGUAGE_FRANCE"},
      {1009, "LANGUAGE_GERMANY"},       {1010, "LANGUAGE_THAILAND"}, {1011, "LANGUAGE_VIETNAM"},
      {1012, "LANGUAGE_INDONESIA"},     {1013, "LANGUAGE_MALAYSIA"},
  };
  return rows;
}

// The match is exact and case-sensitive, and a locale outside this table gets 1000 even when its
// language has a listed channel, as Thai does.
int ChatChannels::DefaultFor(const std::string& locale) {
  static const std::pair<const char*, int> firsts[] = {{"EN_US", 1001}, {"ZH_CN", 1002}, {"ZH_TW", 1003},
                                                       {"JA_JP", 1004}, {"KO_KR", 1005}, {"PT_PT", 1006},
                                                       {"ES_ES", 1007}};
  for (const auto& [name, channel] : firsts)
    if (locale == name) return channel;
  return 1000;
}

// 1004 gives the text of LANGUAGE_JAPAN, 1500 gives "CH.1500".
std::string ChatChannels::Caption(int channel) {
  for (const ChatChannelRow& row : Listed())
    if (row.channel == channel) return engine::ui::Localization::Get(row.captionKey);
  return engine::ui::Format("CH.{0}", channel);
}

std::string ChatChannels::Key(std::int64_t userId) { return "WNCHANNEL_" + std::to_string(userId); }

int ChatChannels::StoredChannel(std::int64_t userId) {
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  const std::string key = Key(userId);
  // The default is written only while the key is absent, so a later locale change leaves the
  // account's channel alone.
  if (!settings.HasKey(key)) settings.SetInt(key, DefaultFor(settings.GetString("ZL_Locale", "")));
  return settings.GetInt(key, 1000);
}

void ChatChannels::Store(std::int64_t userId, int channel) {
  engine::StoredSettings::Current().SetInt(Key(userId), channel);
}

}  // namespace social
