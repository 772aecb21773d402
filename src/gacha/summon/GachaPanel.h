// The summon screen, the lobby menu GACHA: the list page of the gachas on offer (one tile per
// gacha-event record, the infinity tile on top) and the detail page of one gacha with its draw
// buttons. The list and its labels live in GachaPanel.cpp, the detail page in
// GachaPanelDetail.cpp, the hero draws and their answers in GachaPanelDraws.cpp. Tiles call
// "OnClickMainButton" by name; the result popup calls back "FinishedGacha" and the retries.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "lobby/LobbyPanel.h"

class CLobbyUIManager;
namespace heroes {
class TemplePanel;
}

namespace tavrik {
class GachaSpTessarBoxHelpPopup;
}

namespace gacha {

class GachaItemScript;
class GachaBoxGacha;
class GachaOpHelpPopup;
class GachaSelectPanel;

class GachaPanel : public LobbyPanel {
  ENGINE_COMPONENT(GachaPanel, LobbyPanel)
 public:
  static constexpr const char* kPKEY_CHECKED_FREE_PREMIUM_GACHA = "gacha.checked.free.premium";

  static void Bind(engine::ClassBinder<GachaPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named "UI/ScenePanel/GACHA".
  static engine::GameObject* Make(engine::GameObject& parent);
  // The scene's summon screen, or null.
  static GachaPanel* Find();

  // --- Shared state ---
  static int PremiumFreeCount() { return s_premiumFreeCount; }
  static void SetPremiumFreeCount(int n) { s_premiumFreeCount = n; }
  static const std::string& lastRecvGetGachaEventRaw() { return s_lastRecvGetGachaEventRaw; }
  // Free premium draws left and the premium page not yet opened since the login.
  static bool IsShowFreePremiumGachaNotify();
  // A pickup event runs now: the list offers its board.
  static bool PickupEventRuns();
  // Gives the list's bottom strip to the pickup button (true) or back to the tiles (false).
  void ShowListStrip(bool strip);

  // --- Lobby contract (GachaPanel.cpp) ---
  void OnActive() override;
  void OnRefresh() override;
  void OnClose() override;
  void OnBackKey() override;
  void OnClickBack();

  // --- The list (GachaPanel.cpp) ---
  void GetGachaEvent(bool bRefresh);
  void SucceedGetGachaEvent(const std::string& answer);
  void SetInfo();
  void SetShop();
  void SetGachaHeroDic();
  void SetGachaList();
  void SetNGacha(int nGachaType, int nEndTime, int nStatus);
  void CheckSale();
  void RefreshPlayerStatPanel();
  void SuccessBuyGemShop(const std::string& answer);
  void Reposition();
  void TweenEnd(engine::GameObject* object);
  // The first list tile of that kind, in the list's order; null when none.
  GachaItemScript* FindGachaItem(GachaType type) const;
  engine::GameObject* FindInfinityItem() const;
  int GachaIndex() const { return m_nGachaIndex; }
  int GetSalePrice(int id) const;

  // --- The detail page (GachaPanelDetail.cpp) ---
  void OnClickMainButton(engine::GameObject* tile);
  void ShowGacha(int id);
  // "{id}:{count}": opens the gacha's page, then presses its one- or ten-draw and confirms it
  // (the `--open gacha-draw:...` routes).
  void ShowGachaDraw(const std::string& idAndCount);
  void SetInfoGacha();
  void SetDetailTitle();
  std::string GetDetailDesc(int id) const;
  void OnClickDetailClose();
  void OnClickGachaRateInfo();
  void OnClickRatePopupButton();

  // --- The box, infinity and ticket-event draws (GachaPanelBox.cpp) ---
  // The box request: isFirst from the detail page ("ShowBoxGacha"), else a refresh.
  void GetBoxGacha(bool isFirst);
  void ShowBoxGacha(const std::string& answer);
  void RefreshBoxGacha(const std::string& answer);
  void OnClickBoxGacha();
  void DoProcessBoxGacha();
  // A draw of the panel's whose answer (to that success method or its failure method) may still
  // come: a repeated tap waits for it. It ends with the answer, or with the request itself.
  bool AwaitsAnswer(const char* successMethod) const;
  void SuccessBoxGacha(const std::string& answer);
  // A refused draw toasts its reason and draws the box again from the server's counts.
  void FailBoxGacha(const std::string& answer);
  void OnClickBoxGachaRest();
  void ResetProcess();
  void SuccessBoxReset(const std::string& answer);
  void FailBoxReset(const std::string& answer);
  void OnClickInfinityGacha();
  void GetInfinityGacha();
  void SuccessInfinityGacha(const std::string& answer);
  void SuccessInfinityTake(const std::string& answer);
  void GetTicketEvent(bool isFirst);
  void ShowTicketEventGacha(const std::string& answer);
  void RefreshTicketEventGacha(const std::string& answer);
  engine::Routine UpdateTime();
  // The box id the page shows: the gacha id, a collab gacha's id x 10 + its step.
  int BoxId() const;
  // The box page of the open gacha (the option box has its own).
  GachaBoxGacha* BoxPage() const;
  GachaBoxGacha* boxPage() const { return m_boxPage; }
  GachaBoxGacha* opBoxPage() const { return m_opBoxPage; }
  int boxGachaGems() const { return m_nBoxGachaGems; }
  bool isMainBox() const { return m_isMainBox; }
  float rate() const { return m_fRate; }
  // The option box's help with the tile's card groups (the event answer's standing block).
  void ShowGachaOpHelp(const std::vector<std::vector<int>>& groups);
  GachaOpHelpPopup* opHelp() const { return m_opHelp; }
  GachaSelectPanel* selectPanel() const { return m_selectPanel; }
  tavrik::GachaSpTessarBoxHelpPopup* spTessarBoxHelp() const { return m_spTessarBoxHelp; }
  void SetSelectGachaList(std::vector<int> list) { m_listSelectGachaList = std::move(list); }

  // --- The draws (GachaPanelDraws.cpp) ---
  void OnClickPremiumSingle();
  void OnClickPremiumMulti();
  void OnClickRateSingle();
  void OnClickRateMulti();
  void OnClickEventGachaSingle();
  void OnClickEventGachaMulti();
  void OnClickFriendShipSingle();
  void OnClickFriendShipMulti();
  void OnClickEventFriendshipSingle();
  void OnClickEventFriendshipMulti();
  void OnClickSuperRareGachaA();
  void OnClickSuperRareGachaB();
  void OnFreePremiumAdsFinished();
  void TutorialGacha();
  void DoProcessGacha();
  void DoEventGacha();
  void ProcessGacha(const ItemPriceInfo& row, int nCount);
  void EventGacha(const std::string& strCode, int nCount);
  void SuccessGacha(const std::string& answer);
  void FailGacha(const std::string& answer);
  void SuccessOptionCardGacha(const std::string& answer);
  void FinishedGacha();
  // The result page's retry: the price text of the last prepared draw ("G300" for one premium
  // draw, the ten-draw price or its sale for ten, the friendship points of a friendship draw),
  // and the retry itself, which checks that price and then repeats the draw.
  std::string RetryPriceText() const;
  bool RetryGacha();

  // --- Seams for the four maps nothing in the client fills yet ---
  void SetSalePrice(int id, int price) { m_dicGachaEvent[id] = price; }
  void SetBoxCount(int id, int step) { m_dicBoxCount[id] = step; }

  // --- Read-only views for tests ---
  engine::GameObject* mainPanel() const { return i_objMainPanel; }
  engine::GameObject* detailPanel() const { return i_objDetailPanel; }
  engine::GameObject* table() const { return i_table ? &i_table->gameObject() : nullptr; }
  engine::GameObject* detailTitle() const { return i_objDetailTitle; }
  const std::vector<int>& premiumHeroes() const { return m_nPHeroes; }
  int friendshipMultiCount() const { return m_nFriendshipMultiCount; }
  bool isDataDone() const { return m_bIsDataDone; }
  bool isMainPanel() const { return m_bIsMainPanel; }
  bool isGoldGacha() const { return m_isGoldGacha; }

  // The page objects and labels (named as the layout names them).
  engine::ui::Label* i_labelPremiumMultiGem = nullptr;
  engine::ui::Label* i_labelPremiumSingleGem = nullptr;
  engine::ui::Label* i_labelRateMultiGem = nullptr;
  engine::ui::Label* i_labelRateSingleGem = nullptr;
  engine::ui::Label* i_labelEventMultiGem = nullptr;
  engine::ui::Label* i_labelEventSingleGem = nullptr;
  engine::ui::Label* i_labelInfinityMultiGem = nullptr;
  engine::ui::Label* i_labelFriendshipMulti = nullptr;
  engine::ui::Label* i_labelFriendshipSingle = nullptr;
  engine::ui::Label* i_labelEventFriendshipMulti = nullptr;
  engine::ui::Label* i_labelEventFriendshipSingle = nullptr;
  engine::ui::Label* i_labelPremiumMultiCount = nullptr;
  engine::ui::Label* i_labelRateMultiCount = nullptr;
  engine::ui::Label* i_labelEventMultiCount = nullptr;
  engine::ui::Label* i_labelInfinityMultiCount = nullptr;
  engine::ui::Label* i_labelFriendshipMultiCount = nullptr;
  engine::ui::Label* i_labelEventFriendshipMultiCount = nullptr;
  engine::ui::Label* i_labelFriendshipPoint = nullptr;
  engine::ui::Label* i_labelEventFriendshipPoint = nullptr;
  engine::ui::Grid* i_tableFriendshipPoint = nullptr;
  engine::ui::Grid* i_tableEventFriendshipPoint = nullptr;
  engine::ui::Label* i_labelInfinityDesc = nullptr;
  engine::GameObject* i_objSale = nullptr;
  engine::ui::Label* i_labelSale = nullptr;

  engine::GameObject* i_objRegularGachaDetail = nullptr;
  engine::GameObject* i_objPremiumDetail = nullptr;
  engine::GameObject* i_objFriendshipDetail = nullptr;
  engine::GameObject* i_objEventGachaDetail = nullptr;
  engine::GameObject* i_objEventFriendshipDetail = nullptr;
  engine::GameObject* i_objTempleDetail = nullptr;
  engine::GameObject* i_objBoxGachaDetail = nullptr;
  engine::GameObject* i_objOpBoxGachaDetail = nullptr;
  engine::GameObject* i_objSuperRareGachaDetail = nullptr;
  engine::ui::Label* i_labelSuperRareGachaTitle = nullptr;
  engine::ui::Label* i_labelSuperRareGachaDesc = nullptr;
  engine::ui::Sprite* i_spriteSuperRareTicket = nullptr;
  engine::ui::Label* i_labelSuperRareCount = nullptr;
  engine::GameObject* i_objSuperRareButtonA = nullptr;
  engine::GameObject* i_objSuperRareButtonB = nullptr;
  engine::GameObject* i_objRateGachaDetail = nullptr;
  engine::ui::Sprite* i_spriteRateIcon = nullptr;
  engine::ui::Label* i_labelRateGachaTitle = nullptr;
  engine::ui::Label* i_labelRatePointTitle = nullptr;
  engine::ui::Label* i_labelRateGachaDesc = nullptr;
  engine::GameObject* i_objChoiceGachaDetail = nullptr;
  engine::GameObject* i_objInfinityGachaDetail = nullptr;
  engine::GameObject* premiumAdsObject = nullptr;
  engine::GameObject* premiumGemObject = nullptr;
  engine::GameObject* premiumNoticeObject = nullptr;
  engine::ui::Label* premiumSingleCountLabel = nullptr;
  engine::ui::Label* i_labelDetailTitle = nullptr;
  engine::ui::Label* i_labelDetailDesc = nullptr;
  engine::ui::Label* i_labelDetailScrollDesc = nullptr;
  engine::GameObject* i_objEventMark = nullptr;
  engine::ui::Sprite* i_spriteEventMarkIcon = nullptr;
  engine::ui::Label* i_labelEventMarkLabel = nullptr;
  engine::GameObject* i_objGachaRateInfo = nullptr;
  engine::ui::Label* i_labelRateInfoTitle = nullptr;
  engine::GameObject* i_objRatePopup = nullptr;
  engine::ui::Label* i_labelRateInfo = nullptr;
  engine::ui::ProgressBar* i_sliderRateInfo = nullptr;
  engine::ui::Label* i_labelRatePoint = nullptr;
  engine::ui::Label* i_labelRatePopupInfo = nullptr;
  engine::ui::ProgressBar* i_sliderRatePopupInfo = nullptr;
  engine::GameObject* i_objTempleButton = nullptr;
  engine::GameObject* i_objPickupButton = nullptr;  // the pickup event's board, while it runs
  engine::ui::Panel* i_listClip = nullptr;          // the list's clip, short while the button shows

 protected:
  void Awake() override;

 private:
  // Layout builders (GachaPanel.cpp, GachaPanelDetail.cpp).
  void BuildListPage(engine::GameObject& panel);
  void BuildDetailPage(engine::GameObject& panel);
  void BuildBoxPages();
  // Reads a box answer into the open page; an unreadable one shows the box empty (false).
  bool ReadBoxAnswer(const std::string& answer, bool bEffect);
  // The activation's resets (hero lists, open gacha, draw flags, list page in front).
  void ResetForEntry();
  // The heroes a tile of this gacha shows: the premium and friendship lists of the screen, a
  // collab gacha's current step, the table's list otherwise (a choice tile's are the list's own).
  std::vector<int> TileHeroes(int id, GachaType kind) const;
  void MakeTile(int id, const std::string& name);
  void HideSubPages();
  engine::Routine ShowDetailPanel();
  engine::Routine ShowMainPanel();
  engine::Routine WaitSetInfo();
  engine::Routine DrawRoute(int count);
  void ShowBonusMark();
  // The draws' steps (GachaPanelDraws.cpp).
  bool PremiumTileFree() const;
  void Confirm(int amount, const std::string& okMethod);
  void Send(const std::string& text);
  void PrepareEvent(const char* row, int count);
  void FriendshipDraw(bool isEvent, bool isMulti);

  CLobbyUIManager* m_uiManager = nullptr;
  int m_nGachaIndex = -1;
  std::vector<int> m_nPHeroes;             // the premium hero list (its first hero the pickup's)
  std::vector<int> m_nFHeroes;             // the friendship hero list
  std::map<int, int> m_dicGachaEvent;      // sale price of a ten-draw by gacha id
  std::map<int, int> m_dicBoxCount;        // a collab gacha's step by id (absent: step 1)
  std::vector<int> m_listSelectGachaList;  // the user-select gacha's rows
  int m_nChoiceBox = -1;
  int m_nChoiceRemainTime = 0;
  int m_nFriendshipMultiCount = 2;
  bool m_bIsDataDone = false;
  bool m_bIsMainPanel = true;
  bool m_bIsDataChanged = false;
  // Draw state.
  bool m_isGoldGacha = false;
  std::string m_strGachaCode;
  int m_nGachaCount = 0;
  ItemPriceInfo m_itemPriceInfo;
  bool m_isEventDraw = false;  // the last prepared draw is an event draw (DoEventGacha repeats it)
  bool isFreePremium = false;
  // Box state.
  int m_nBoxGachaGems = 0;  // one box purchase's price
  bool m_isMainBox = true;  // the last box answer's "IS_MAIN" is 1
  bool m_bBoxStageChanged = false;
  GachaBoxGacha* m_boxPage = nullptr;
  GachaBoxGacha* m_opBoxPage = nullptr;
  GachaOpHelpPopup* m_opHelp = nullptr;
  GachaSelectPanel* m_selectPanel = nullptr;
  tavrik::GachaSpTessarBoxHelpPopup* m_spTessarBoxHelp = nullptr;
  float m_fRate = 0.0f;  // the ticket gauge's target (plus 1 after a wrap)

  engine::GameObject* i_objMainPanel = nullptr;
  engine::GameObject* i_objDetailPanel = nullptr;
  engine::GameObject* i_objDetailTitle = nullptr;
  engine::GameObject* i_objDetailScroll = nullptr;
  engine::ui::Grid* i_table = nullptr;
  heroes::TemplePanel* m_templePanel = nullptr;
  engine::Ref<engine::GameObject> m_infinityTile;

  inline static int s_premiumFreeCount = 0;
  inline static std::string s_lastRecvGetGachaEventRaw;
};

}  // namespace gacha
