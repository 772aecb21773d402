/*
 * Posts the guild notice, looks up price texts and answers purchases with a toast. The price table
 * is read on the first lookup into a static map and stays there until ReloadPriceTexts replaces
 * it. Posts and toasts go through the NetHooks functions; a toast falls back to ToastUI when its
 * hook is empty, the guild post has no such fallback.
 */
#include "net/services/CBillingManager.h"

#include <map>
#include <sstream>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/NetHooks.h"
#include "net/services/ServiceLog.h"

void CBillingManager::SetGuildMessage() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  // Returns before the record, so a player without a guild leaves no trace in it.
  if (user.nGuildId <= 0) return;
  const std::string text = engine::ui::Format(engine::ui::Localization::Get("GUILD_CHAT_11"), user.strRealName);
  services::Record("billing", "SetGuildMessage", {text});
  if (const auto& post = NetHooks::Current().guildMessageDirect) post(text);
}

namespace {

// The shipped price table: one "key<TAB>price text" a line; blank lines and "#" lines are
// skipped, a line without a tab is logged and skipped.
std::map<std::string, std::string> ReadPriceTexts() {
  std::map<std::string, std::string> texts;
  const engine::assets::BuiltinResources resources(engine::assets::BuiltinResources::DefaultRoot());
  auto file = resources.Read("store/prices.tsv");
  if (!file) {
    engine::log::Warning("billing", "no store price table; every price text is empty");
    // The empty map is kept like a full one, so a table that turns up later is seen only after a
    // reload.
    return texts;
  }
  std::istringstream lines(*file);
  std::string line;
  while (std::getline(lines, line)) {
    // getline leaves the carriage return of a CRLF line, which would otherwise end up in the price
    // text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    // A tab in first place means an empty key, which is skipped too.
    if (tab == std::string::npos || tab == 0) {
      engine::log::Warning("billing", "a store price line without its key and text is skipped");
      continue;
    }
    // Only the first tab splits, so further tabs stay in the text; when a key is repeated, its
    // last line wins.
    texts[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return texts;
}

std::map<std::string, std::string>& PriceTexts() {
  static std::map<std::string, std::string> texts = ReadPriceTexts();
  return texts;
}

}  // namespace

std::string CBillingManager::PriceText(const std::string& key) {
  const auto& texts = PriceTexts();
  const auto it = texts.find(key);
  return it == texts.end() ? std::string() : it->second;
}

void CBillingManager::ReloadPriceTexts() { PriceTexts() = ReadPriceTexts(); }

void CBillingManager::Buy(const std::string& key) {
  // Recorded ahead of the hook check, so both ways of showing the toast leave the same entry.
  services::Record("billing", "Buy", {key});
  const std::string text = engine::ui::Localization::Get("BILLING_NOT_SERVICE");
  if (const auto& showToast = NetHooks::Current().showToast) {
    showToast(text);
    return;
  }
  ToastUI::Instance().Show(text);
}
