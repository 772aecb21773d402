// One world server of the server list "serverlist_v2.json", and the list's categories.
#pragma once

#include <string>
#include <string_view>

struct ServerInfo {
  int nKey = 0;             // the world id
  std::string strName;      // shown name (support mail, options version label)
  std::string strURL;       // world server address (http or https only)
  int nStatus = 0;          // 0 open; other values are listed but cannot be chosen
  std::string strLanguage;  // the world's language code ("KO_KR", "JA_JP", ...)
  std::string strCoupon;    // coupon switch text as the list gives it
  std::string strChatURL;   // chat server address followed by "/", or empty text

  bool IsOpen() const { return nStatus == 0; }
  bool IsSet() const { return !strURL.empty(); }
};

struct ServerCategory {
  int nKey = 0;
  std::string strName;
  int nBegin = 0;  // world keys from nBegin to nEnd belong to this category
  int nEnd = 0;
};

// True for an "http://" or "https://" address (any letter case) with a host after the scheme
// and no white space or control characters: the only addresses taken from a server list.
bool IsWebAddress(std::string_view address);

// The address and a command path joined with exactly one "/".
std::string JoinAddress(std::string_view address, std::string_view path);
