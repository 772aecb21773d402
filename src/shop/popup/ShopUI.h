// The item-shop popup: one overlay with its own camera over the lobby holding twelve pages
// (boosters, stamina, inventory slots, random, arena and sky arena, guild, shield, event, maze,
// Sanc, mileage) and the count picker. Screens open it on a page with a receiver and the method
// to call after a purchase, or hand a page its list first; it sends every purchase its pages
// make and routes the answer (the card, piece and box results, the toast and the callback).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/ShopItem.h"

class ItemSellDetail;

namespace shop {

class ArenaShopDetail;
class EventShopDetail;
class GuildShopDetail;
class MazeShopDetail;
class MileageShopDetail;
class StaminaShopDetail;
class RandomShopDetail;
class SancShopDetail;
class ShiledShopDetail;

class ShopUI : public OverlayPopupFrame<ShopUI> {
  ENGINE_COMPONENT(ShopUI, OverlayPopupFrame<ShopUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonShopUIPrefab";
  static constexpr const char* kMember = "ShopUI";
  static constexpr float kDepth = 5.0f;
  enum class Page { BOOSTER, STAMINA, INVENTORY, RANDOM, ARENA, GUILD, SHIELD, EVENT, MAZE, COUNT, SANC, MILEAGE };
  static constexpr int kPages = 12;
  static constexpr int kCountPickerDepth = 10;  // the count picker's panel, over the pages' lists
  static const char* PageName(Page page);
  static void Bind(engine::ClassBinder<ShopUI>& b);

  void Init();
  // --- Openers: each does nothing while the popup is open ---
  void ShowBoosterShop(engine::GameObject* receiver, const std::string& method, const engine::Value& parameter = {});
  void ShowStaminaShop(engine::GameObject* receiver, const std::string& method, int warningType = 0, int count = 0);
  void ShowInventoryShop(engine::GameObject* receiver, const std::string& method);
  void ShowRandomShop(engine::GameObject* receiver, const std::string& method);
  // The arena page; one opened before any arena list was handed to it (the event arena's
  // shop button, whose panel has no list of its own) asks the server for the league's list.
  void ShowArenaShop(engine::GameObject* receiver, const std::string& method);
  void ShowGuildShop(engine::GameObject* receiver, const std::string& method);
  void ShowShieldShop(engine::GameObject* receiver, const std::string& method);
  void ShowEventShop(engine::GameObject* receiver, const std::string& method);
  void ShowMazeEventShop(engine::GameObject* receiver, const std::string& method);
  void ShowSancShop(engine::GameObject* receiver, const std::string& method);
  void ShowMileageShop(engine::GameObject* receiver, const std::string& method);
  void ShowOptionCardEventInfo();

  // --- Lists handed to pages, open or not ---
  void SetArenaShopList(const std::vector<net::shop::ProductRow>& list, int nItem);
  void SetGuildShopList(const std::vector<net::shop::ProductRow>& list);
  void SetSancShopList(const std::vector<net::shop::ProductRow>& list);
  void SetEventShopList(const std::vector<net::shop::ProductLimit>& limits,
                        const std::vector<net::shop::ListedRow>& list, int eventId);
  void SetMazeEventShopList(const std::vector<net::shop::ProductRow>& list, int seconds);

  // --- Count picker ---
  void ShowCountPopup(const std::string& productCode, const std::string& priceCode, ShopItem* tile);
  void ProcessItemBuy(int count);

  void Hide();
  void OnPressCancel();
  void EnableCollisionByName(bool on) { EnableCollision(on); }

  // --- Price-table road ---
  void OnClickBuyItem(engine::GameObject* tile);
  static bool CheckFreeBooster(const std::string& rowId);
  void BuyBooster(const engine::Value& serverCode);
  void BuyItem(const std::string& serverCode);
  void SuccessBuyItem(const std::string& answer);
  void ShowSuccessBuyMsg();
  void OnClickShiledShopItem(engine::GameObject* tile);

  // --- Product-tile road ---
  void OnClickRandomShopItem(engine::GameObject* tile);
  void OnClickArenaShopItem(engine::GameObject* tile, int count);
  void OnClickSkyArenaShopItem(engine::GameObject* tile, int count);
  void OnClickGuildShopItem(engine::GameObject* tile, int count);
  void OnClickEventShopItem(engine::GameObject* tile);
  void OnClickMazeShopItem(engine::GameObject* tile);
  void OnClickSancShopItem(engine::GameObject* tile, int count);
  void OnClickStaminaShopItem(engine::GameObject* tile, int count);
  void OnClickMileageShopItem(engine::GameObject* tile, int count);
  void BuyShopItem(const engine::Value& command);
  void SuccessBuyShopItem(const std::string& answer);
  void FailedBuyItem(const std::string& answer);
  void GetGuildShopList();
  void GetArenaShopList();
  void RefreshGuildShopList(const std::string& answer);
  void RefreshArenaShopList(const std::string& answer);
  void RefreshFail(const std::string& answer);

  // The mileage page's event number, sent with its purchases.
  void SetMileageEventId(int id) { m_nMileageEventId = id; }

  // Read-only views for tests and routes.
  engine::GameObject* PageObject(Page page) const { return i_objPages[static_cast<int>(page)]; }
  bool PageShown(Page page) const;
  ArenaShopDetail& arenaPage() const { return *m_arena; }
  StaminaShopDetail& staminaPage() const { return *m_stamina; }
  EventShopDetail& eventPage() const { return *m_event; }
  MileageShopDetail& mileagePage() const { return *m_mileage; }
  RandomShopDetail& randomPage() const { return *m_random; }
  SancShopDetail& sancPage() const { return *m_sanc; }
  ShiledShopDetail& shieldPage() const { return *m_shield; }
  GuildShopDetail& guildPage() const { return *m_guild; }
  MazeShopDetail& mazePage() const { return *m_maze; }
  ItemSellDetail& countPicker() const { return *i_itemCountDetail; }
  const std::string& okFunction() const { return m_strOkFunction; }

  bool BackKeyStep();

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class ModalLayer<ShopUI>;
  friend class OverlayPopupFrame<ShopUI>;

 private:
  // The opening and the callback every opener stores; false while open.
  bool Open(Page page, engine::GameObject* receiver, const std::string& method, const engine::Value& parameter = {});
  ShopItem* TileOf(engine::GameObject* tile);
  // Steps 1 to 7 of a tile purchase: the price test, the command, the question.
  void AskTileBuy(engine::GameObject* tile, const std::string& command, int count, bool takesCount);

  std::array<engine::GameObject*, kPages> i_objPages{};
  engine::GameObject* rootObj = nullptr;
  ItemSellDetail* i_itemCountDetail = nullptr;
  ArenaShopDetail* m_arena = nullptr;
  StaminaShopDetail* m_stamina = nullptr;
  EventShopDetail* m_event = nullptr;
  MileageShopDetail* m_mileage = nullptr;
  RandomShopDetail* m_random = nullptr;
  SancShopDetail* m_sanc = nullptr;
  ShiledShopDetail* m_shield = nullptr;
  GuildShopDetail* m_guild = nullptr;
  MazeShopDetail* m_maze = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  engine::Value m_objParameter;
  engine::Ref<ShopItem> m_shopItemScript;
  std::shared_ptr<const ItemPriceInfo> m_itemPriceInfo;
  bool m_isVipFree = false;
  engine::Ref<engine::GameObject> m_objItem;
  engine::GameObject* optionCardPopup = nullptr;
  int m_nMileageEventId = 0;
};

}  // namespace shop
