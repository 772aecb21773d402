// The item detail popup: one item, the pieces of a hero or an option card of the player's
// inventory, with what can be done with it (sell, open boxes, spend a premium ten-draw ticket,
// the hero choice box, the help page). The TEAM menu's cells and shop tiles open it; option
// cards get the card page (ItemDetailCard.cpp): face, level browsing, upgrade, forum, paging.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/widgets/OptionCardFace.h"

class ItemSellDetail;
class TeamPanel;

class ItemDetailUI : public ModalLayer<ItemDetailUI> {
  ENGINE_COMPONENT(ItemDetailUI, ModalLayer<ItemDetailUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonItemDetailUIPrefab";
  static constexpr float kDepth = 7.0f;
  static void Bind(engine::ClassBinder<ItemDetailUI>& b);

  // What the price decides: which of the price row and the sell, OK and open-one buttons show,
  // and the number the open-many caption is formatted with (0: the plain sell caption).
  struct PriceButtons {
    bool priceRow = false;
    bool sell = false;
    bool ok = true;
    bool openOne = false;
    int openMany = 0;
  };
  // The table: price 0 nothing to sell; negative a box opened up to 100 at a time; positive a
  // sale price, sellable in sale mode only. Item 50 is always a box of up to 10.
  static PriceButtons DecideButtons(int price, bool isSell, int count, bool isRandomBox);

  // The lobby makes the popup once at start-up.
  static void Init() { Instance(); }

  // Sale mode from the TEAM menu (obj its panel) and view mode (the receiver stays).
  void ShowTeamMode(int nItemId, int nItemCount, engine::GameObject* obj, bool isPiece);
  void ShowMode(int nItemId, int nItemCount, bool isPiece);
  void Hide();
  void OnClickClose();
  void HideFast();
  void ShowFast();

  void SellItem();
  void ProcessSell();
  void ProcessItemSell(int nCount);
  void OpenBox();
  void OpenBoxOnce();
  void OpenGacha();
  void DoRareGacha(int nItemId);
  void OnClickDetail();
  void OnSuperChoiceSelect();
  void OnSuperChoiceDetail();
  void SuccessGacha(const std::string& answer);
  void FailGacha(const std::string& answer);

  // --- The card page ---
  // A card key ("12320" or "12320_7"); bSell offers the sale and upgrade; obj the receiver.
  void ShowCardInfo(const std::string& strItemId, bool bSell, int nItemCount, engine::GameObject* obj);
  // From the collection book: the level browse buttons and the paging arrows.
  void ShowCardInfoCollection(const std::string& strItemId, engine::GameObject* obj);
  void RefreshCardInfoCollection(const std::string& strItemId, engine::GameObject* obj);
  // A browse button's tap: its object's name is the card id to show.
  void OnClickSerachCardInfo(const std::string& strCardId);
  void OnClickUpgrade();
  void OnClickLeft();
  void OnClickRight();
  void OnClickForum();
  // --- Where to get it ---
  // A where-to-get row's tap: strName is the row's name, its position counted from 1.
  void OnClickGetInfo(const std::string& strName);
  // Whether the special-dungeon chapter runs now; toasts its kind when not.
  bool CheckSpecialDungeon(int nChapterId);
  void GetEventShopList(int nId);
  void ShowEventShop(const std::string& answer);
  void ErrorEventShop(const std::string& answer);
  // The shown thing's where-to-get entries (the card's or the hero's four texts, the item's
  // drop list); false when the shown item has no item-info row.
  bool DropEntries(std::vector<std::string>& out) const;
  static constexpr std::size_t kGetInfoRows = 4;

  void OnCloseForum();
  void OnWriteForum();
  void ShowForum();

  // Read-only views for the tests and the route.
  const std::string& itemId() const { return m_strItemId; }
  int itemCount() const { return m_nItemCount; }
  int price() const { return m_nPrice; }
  bool isSell() const { return m_isSell; }
  bool isOptionCard() const { return m_isOptionCard; }
  int forumId() const { return m_nForumId; }
  const std::string& collectionId() const { return m_strCollectionId; }
  ItemSellDetail& sellDetail() const { return *i_sellDetail; }

  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelDesc1 = nullptr;
  engine::ui::Label* i_labelItemCount = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::GameObject* i_objSellButton = nullptr;
  engine::GameObject* i_objOKButton = nullptr;
  engine::GameObject* i_objOpenButton = nullptr;
  engine::GameObject* i_objEventButton = nullptr;
  engine::GameObject* i_objDetailButton = nullptr;
  engine::GameObject* i_objUpgradeButton = nullptr;
  engine::GameObject* i_objGachaButton = nullptr;
  engine::GameObject* superChoiceSelectButton = nullptr;
  engine::GameObject* superChoiceDetailButton = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::GameObject* i_objPriceInfo = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::GameObject* i_objCardFront = nullptr;
  engine::GameObject* i_objOptionCard = nullptr;
  engine::GameObject* i_objArrow = nullptr;
  ItemSellDetail* i_sellDetail = nullptr;
  engine::GameObject* i_objGetInfoBox = nullptr;
  std::array<engine::GameObject*, kGetInfoRows> i_objGetInfo{};
  std::array<engine::ui::Label*, kGetInfoRows> i_labelGetInfo{};
  engine::GameObject* i_objForumButton = nullptr;
  engine::ui::Sprite* i_spriteForumIcon = nullptr;
  engine::GameObject* i_objNormalMode = nullptr;
  engine::GameObject* i_objForumMode = nullptr;
  engine::ui::Label* i_labelForum = nullptr;
  OptionCardFace i_optionFace;
  engine::ui::Label* i_labelOptionCount = nullptr;
  engine::GameObject* i_objOptionSearch = nullptr;
  engine::ui::Button* i_buttonUpLevel = nullptr;
  engine::ui::Label* i_labelUpLevel = nullptr;
  engine::GameObject* i_objUpLevelArrow = nullptr;
  engine::ui::Button* i_buttonDownLevel = nullptr;
  engine::ui::Label* i_labelDownLevel = nullptr;
  engine::GameObject* i_objDownLevelArrow = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BuildCardPage(engine::GameObject* body);
  void ShowInfo(int nItemId);
  // Raises the camera to the top, covers the cameras below and shows the popup.
  void Open();
  // The state an item opening stores; false (logged, nothing stored) while the popup shows.
  bool OpenItem(int nItemId, int nItemCount, bool isPiece, bool isSell);
  void SetCardInfo(int nCardId, int nCount);
  void SetCardSearchButtons(int nCardId);
  void SetDropInfo();
  void SetForumMode(bool forum);
  // Places the shown buttons of the bottom row side by side, centred.
  void LayoutButtons();
  // The receiver's TEAM panel; logs the action that has none to act on.
  TeamPanel* ReceiverPanel(const char* action) const;
  void SellThrough(int nCount, const char* action);

  engine::Ref<engine::GameObject> m_objReceiver;
  bool m_isSell = false;
  int m_nItemCount = 0;
  bool m_isPiece = false;
  std::string m_strItemId;
  std::string m_strCollectionId;
  bool m_isOptionCard = false;
  int m_nForumId = 0;
  int m_nPrice = 0;
  bool m_isWaiting = false;    // a ticket draw is on its way
  float m_fBackDelay = -1.0f;  // seconds until the back key's close, below 0 none
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objButtonRow = nullptr;
  engine::GameObject* i_objLeftArrow = nullptr;
  engine::GameObject* i_objRightArrow = nullptr;
};
