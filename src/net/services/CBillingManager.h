// The store purchases' manager. This client sells nothing for money: the store is a stand-in
// that shows each product's price text (from the shipped table store/prices, by product key)
// and answers a purchase by recording it and toasting "BILLING_NOT_SERVICE". SetGuildMessage
// posts "GUILD_CHAT_11" with the player's name to the guild chat. Scene-object singleton.
#pragma once

#include <functional>
#include <string>

#include "core/base/CSingletonGameObj.h"

class CBillingManager : public CSingletonGameObj<CBillingManager> {
  ENGINE_COMPONENT(CBillingManager, CSingletonGameObj<CBillingManager>)
 public:
  // When the player has a guild, posts the guild notice (nothing otherwise) through
  // NetHooks::guildMessageDirect; without that hook the post is only recorded.
  void SetGuildMessage();

  // The store's price text of a product ("US$0.99"); empty for a product the table lacks.
  static std::string PriceText(const std::string& key);
  // A store purchase: recorded ("billing.Buy(key)") and answered with the toast
  // "BILLING_NOT_SERVICE"; nothing is bought.
  void Buy(const std::string& key);
  // Reads the price table anew (tests change the shipped folder).
  static void ReloadPriceTexts();
};
