// Prices and codes: the amount and icon of a price code, a product's buy code, the check
// before every purchase (which shows the shortage itself), the gem price of finishing a
// timer, and the reader of reward and product codes.
#include <cmath>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "data/rules/ShopHooks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {

// "P" + id + "_" + n and "J" + id + "_" + n: the id and the amount; false without the "_"
// (such a code names no amount).
bool SplitPieceCode(std::string_view code, int& id, int& amount) {
  // The id is the text between the first letter and the underscore: in "P24_5" sep is 3, so
  // substr(1, 2) reads 24 and the rest reads 5. When the function returns false, id and amount
  // keep whatever the caller put in them.
  const auto sep = code.find('_');
  if (code.size() < 2 || sep == std::string_view::npos) return false;
  id = CUtils::ParseInt(code.substr(1, sep - 1));
  amount = CUtils::ParseInt(code.substr(sep + 1));
  return true;
}

}  // namespace

// The first letter picks the layout: "G100" gives 100 from everything after the letter, while
// "P24_5" gives 5, the part after the underscore. An empty code or an unlisted letter costs 0.
int CUtils::GetPrice(std::string_view code) {
  if (code.empty()) return 0;
  switch (code[0]) {
    case 'F':
    case 'G':
    case 'C': return ParseInt(code.substr(1));
    case 'P':
    case 'J': {
      int id = 0, amount = 0;
      // A P or J code without a count prices at 0 here, yet CheckBeforeBuy refuses the same code,
      // so a price of 0 does not by itself mean the purchase passes.
      return SplitPieceCode(code, id, amount) ? amount : 0;
    }
    default: return 0;
  }
}

std::string CUtils::GetPriceIconName(std::string_view code) {
  if (code.empty()) return {};
  switch (code[0]) {
    case 'F': return "heart";
    case 'G': return "gem";
    case 'C': return "coin";
    case 'P': {
      const auto sep = code.find('_');
      // The count is optional for the icon: "P7" and "P7_3" both yield id 7.
      const std::string_view id = code.substr(1, sep == std::string_view::npos ? std::string_view::npos : sep - 1);
      return Format("item_thumbnail_{0:D2}", ParseInt(id));
    }
    default: return {};
  }
}

int CUtils::GetPriceBuyCode(const std::string& productId) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(productId);
  // A missing row, an empty row pointer and an empty price all give 0. The empty test must stay
  // ahead of substr(1) below, which throws on an empty string.
  if (!row || !*row || (*row)->strPrice.empty()) return 0;
  return ParseInt(std::string_view((*row)->strPrice).substr(1));
}

// Answers only whether the account can pay; nothing is deducted here. isPopup decides whether a
// refusal is also shown and never changes the result.
bool CUtils::CheckBeforeBuy(std::string_view code, bool isPopup) {
  if (code.empty()) return true;
  const UserInfo& u = CUserData::Instance().userInfoData;
  switch (code[0]) {
    case 'G': {
      const int n = GetPrice(code);
      if (u.nGems >= n) return true;
      // The mini shop receives the whole price n, not the missing part.
      if (isPopup) ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::GEMS, n);
      return false;
    }
    case 'C': {
      const int n = GetPrice(code);
      if (u.nCoins >= n) return true;
      if (isPopup) ErrorPopupUI::Instance().ShowMiniShopPopup(MiniShopMode::COINS, n);
      return false;
    }
    case 'F': {
      const int n = GetPrice(code);
      if (u.nFriendshipPoint >= n) return true;
      if (isPopup) ToastUI::Instance().Show(Format(Localization::Get("ERROR_FPOINTS"), u.nFriendshipPoint, n));
      return false;
    }
    case 'P': {
      int id = 0, n = 0;
      if (!SplitPieceCode(code, id, n)) return false;  // a price without its count cannot be paid
      const int held = GetItemCount(id);
      if (held >= n) return true;
      if (!isPopup) return false;
      // A shortage of item 24 opens the stamina shop with the needed count; other items only get a
      // toast.
      if (id == 24) {
        ShopHooks::staminaShop().ShowStaminaShop(nullptr, "", 2, n);
      } else {
        // The title key keeps the letter and id but drops the count, so "P7_5" looks up
        // "ITEM_TITLE_P7". With 2 held, the toast gets 3 missing, 2 held and 5 needed.
        const std::string title = Localization::Get("ITEM_TITLE_" + std::string(code.substr(0, code.find('_'))));
        ToastUI::Instance().Show(Format(Localization::Get("ERROR_ITEM_DESC"), title, n - held, held, n));
      }
      return false;
    }
    case 'J': {
      int id = 0, n = 0;
      if (!SplitPieceCode(code, id, n)) return false;
      const int held = GetHeroPieceCount(id);
      if (held >= n) return true;
      if (isPopup) {
        const std::string title = Format(Localization::Get("ITEM_TITLE_J"), GetBasicHeroName(id));
        ToastUI::Instance().Show(Format(Localization::Get("ERROR_ITEM_DESC"), title, n - held, held, n));
      }
      return false;
    }
    default: return true;  // weapons and other codes take nothing from the account
  }
}

// An unknown product is refused, whereas a row with an empty price passes, because CheckBeforeBuy
// accepts an empty code. Popups are always on along this path.
bool CUtils::CheckBeforeBuyCode(const std::string& productId) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(productId);
  if (!row || !*row) return false;
  return CheckBeforeBuy((*row)->strPrice, true);
}

int CUtils::GetTimerGems(int nLeft, int nDuration) {
  // The total duration only sets the free tail: the last 60 seconds of a timer under an hour, the
  // last 300 of a longer one.
  const int threshold = nDuration < 3600 ? 60 : 300;
  if (nLeft <= threshold) return 0;
  float points;
  // Three straight segments that meet at their ends: one hour left gives 10 points and one day
  // gives 130. Changing one slope or base means adjusting its neighbour, or the price jumps at the
  // border.
  if (nLeft <= 3600) points = 1.0f + 0.0025423728f * static_cast<float>(nLeft - 60);
  else if (nLeft <= 86400) points = 10.0f + 0.0014492754f * static_cast<float>(nLeft - 3600);
  else points = 130.0f + 0.00025077161f * static_cast<float>(nLeft - 86400);
  // Points are rounded first, then halved and rounded up: 10 points cost 5 gems and 11 cost 6.
  // With 61 seconds left of a short timer, about 1.0025 points become 1, then 0.5, then 1 gem.
  return static_cast<int>(std::ceil(std::nearbyint(points) * 0.5f));
}

// A fifth of the gems, rounded up: 6 gems give 2, and 0 gives 0.
int CUtils::GetQuickItem(int nGems) { return static_cast<int>(std::ceil(static_cast<float>(nGems) * 0.2f)); }

RewardCode CUtils::ParseRewardCode(std::string_view code) { return RewardCode::Parse(code); }
