// The world channels of the chat: the listed channels 1000-1013 with their caption keys, the
// default channel of a locale, the caption of any channel, and the channel kept per account
// on the device ("WNCHANNEL_{user id}").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace social {

struct ChatChannelRow {
  int channel;
  const char* captionKey;
};

struct ChatChannels {
  static const std::vector<ChatChannelRow>& Listed();
  // The first channel of a locale ("KO_KR" 1005); 1000 for any other locale or none.
  static int DefaultFor(const std::string& locale);
  // The localised caption of a listed channel, else "CH.{0}" with the number.
  static std::string Caption(int channel);
  // The stored channel of the account; stored first from the stored locale "ZL_Locale" when
  // the account has none.
  static int StoredChannel(std::int64_t userId);
  static void Store(std::int64_t userId, int channel);
  static std::string Key(std::int64_t userId);
};

}  // namespace social
