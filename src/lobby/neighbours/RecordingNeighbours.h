// The stand-in for every later lobby screen until its library installs the real one: it
// records each call as one line ("ShopUI.ShowStaminaShop SetPlayerStat") and logs it, so the
// shell can be played and tested before those screens exist.
#pragma once

#include <string>
#include <vector>

#include "lobby/neighbours/LobbyNeighbours.h"

namespace lobby {

// The quest popup and the chat layer both have Hide: each reaches the stand-in under a name of
// its own, so the two are recorded apart.
struct RecordingQuestPart : IQuestPopupUI {
  // A Hide declared in RecordingNeighbours would override the Hide of all its bases at once.
  // Forwarding inside a part that has a single screen as its base keeps track of which screen was
  // meant, so the combined class must override HideQuest, HideShop and HideChat and leave Hide
  // alone.
  void Hide() override { HideQuest(); }
  virtual void HideQuest() = 0;
};
struct RecordingChatPart : IChatUI {
  void Hide() override { HideChat(); }
  virtual void HideChat() = 0;
};
// The shop's Hide needs the same split, or it would share one override with the quest and chat
// screens.
struct RecordingShopPart : IShopUI {
  void Hide() override { HideShop(); }
  virtual void HideShop() = 0;
};

// One object answers for all these interfaces, so a single list keeps the order of calls across
// screens. Where two interfaces declare the same signature, one override serves both. Hide is
// inherited from several parts and is ambiguous on this type, so call it through the interface of
// the screen that is meant.
class RecordingNeighbours : public RecordingQuestPart,
                            public IGemShopUI,
                            public RecordingShopPart,
                            public ISuperChoiceShop,
                            public ITeamPanel,
                            public IStageInfoPanel,
                            public ICoinShopUI,
                            public ILeaderHeroPopupUI,
                            public IGachaPopupUI,
                            public RecordingChatPart,
                            public IMentoUI,
                            public ITutorialUI,
                            public ITutorialHeroCard,
                            public IEventPopups {
 public:
  // Lines stay in call order and nothing in this class removes them, so they add up over the
  // object's life unless the owner of the object empties the list.
  std::vector<std::string> calls;
  // Matches a whole line, arguments and spaces included: "TeamPanel" does not find
  // "TeamPanel.ShowInven". It tells neither how often nor in what order a line came.
  bool Called(const std::string& line) const;

  // IQuestPopupUI, IShopUI, IChatUI and IMentoUI share Init: one line names them all.
  void Init() override { Record("Init"); }
  // The receiver is left out of the line, so calls that differ only in their receiver record
  // alike.
  void ShowGemPack(engine::GameObject*) override { Record("GemShopUI.ShowGemPack"); }
  void ShowVIPInfo(engine::GameObject*) override { Record("GemShopUI.ShowVIPInfo"); }
  // Both ShowPackageShop overloads write the same form: position 3 and key "3", each with ok
  // "OnBuy", give "GemShopUI.ShowPackageShop 3 OnBuy". A lookup cannot tell which one was called.
  void ShowPackageShop(int position, engine::GameObject*, const std::string& ok) override {
    Record("GemShopUI.ShowPackageShop " + std::to_string(position) + " " + ok);
  }
  void ShowPackageShop(const std::string& key, engine::GameObject*, const std::string& ok) override {
    Record("GemShopUI.ShowPackageShop " + key + " " + ok);
  }
  // ok is written as given and not called. When it is empty the line ends in a space, which a
  // lookup has to include.
  void ShowNewbieShop(engine::GameObject*, const std::string& ok) override { Record("GemShopUI.ShowNewbieShop " + ok); }
  void ShowEventPopup(int eventId, engine::GameObject*, const std::string& ok) override {
    Record("GemShopUI.ShowEventPopup " + std::to_string(eventId) + " " + ok);
  }
  void ShowRaidShop(engine::GameObject*, const std::string& ok) override { Record("GemShopUI.ShowRaidShop " + ok); }
  void ShowMBoosterShop(engine::GameObject*, const std::string& ok) override {
    Record("GemShopUI.ShowMBoosterShop " + ok);
  }
  // The numbers follow the parameter order: level 2, mileage 150 and 60 seconds give
  // "GemShopUI.ShowGVIPInfo 2 150 60".
  void ShowGVIPInfo(int level, int mileage, int remainSeconds) override {
    Record("GemShopUI.ShowGVIPInfo " + std::to_string(level) + " " + std::to_string(mileage) + " " +
           std::to_string(remainSeconds));
  }
  void BuyItem(const std::string& key) override { Record("GemShopUI.BuyItem " + key); }
  void ShowStaminaShop(engine::GameObject*, const std::string& ok) override { Record("ShopUI.ShowStaminaShop " + ok); }
  void ShowInventoryShop(engine::GameObject*, const std::string& ok) override {
    Record("ShopUI.ShowInventoryShop " + ok);
  }
  // The product rows are neither kept nor written, so only coinItem can be checked afterwards, and
  // the later ShowArenaShop line says nothing about the list.
  void SetArenaShopList(const std::vector<net::shop::ProductRow>&, int coinItem) override {
    Record("ShopUI.SetArenaShopList " + std::to_string(coinItem));
  }
  void ShowArenaShop(engine::GameObject*, const std::string& ok) override { Record("ShopUI.ShowArenaShop " + ok); }
  void SetSancShopList(const std::vector<net::shop::ProductRow>&) override { Record("ShopUI.SetSancShopList"); }
  void ShowSancShop(engine::GameObject*, const std::string& ok) override { Record("ShopUI.ShowSancShop " + ok); }
  void SetGuildShopList(const std::vector<net::shop::ProductRow>&) override { Record("ShopUI.SetGuildShopList"); }
  void ShowGuildShop(engine::GameObject*, const std::string& ok) override { Record("ShopUI.ShowGuildShop " + ok); }
  // Here too the rows are dropped; the number in the line is seconds, not a coin item as in the
  // arena's line.
  void SetMazeEventShopList(const std::vector<net::shop::ProductRow>&, int seconds) override {
    Record("ShopUI.SetMazeEventShopList " + std::to_string(seconds));
  }
  void ShowMazeEventShop(engine::GameObject*, const std::string& ok) override {
    Record("ShopUI.ShowMazeEventShop " + ok);
  }
  // Reached through RecordingShopPart::Hide, hence recorded as "ShopUI.Hide".
  void HideShop() override { Record("ShopUI.Hide"); }
  void ShowSuperChoicePreview() override { Record("ShopUI2.ShowSuperChoicePreviewPopup"); }
  // The recorded name can differ from the C++ method, and lookups need the recorded one: this call
  // is "TeamPanel.ShowInven", and Close is "GachaPopupUI.Hide".
  void RefreshInventory() override { Record("TeamPanel.ShowInven"); }
  void RaidGameStart(engine::GameObject*, int priceType) override {
    Record("StageInfoPanel.RaidGameStart " + std::to_string(priceType));
  }
  void CheckGemUse(engine::GameObject*) override { Record("StageInfoPanel.CheckGemUse"); }
  // The arguments alone choose among the Show overloads: a receiver with ok is the coin shop, a
  // receiver alone the leader hero popup, a single string the event popups, and the long list the
  // chat.
  void Show(engine::GameObject*, const std::string& ok) override { Record("CoinShopUI.Show " + ok); }
  void Show(engine::GameObject*) override { Record("LeaderHeroPopupUI.Show"); }
  void ShowGachaResult(const std::vector<int>& ids) override;
  void ShowOptionCardGachaResult(const std::vector<int>& ids) override;
  void ShowJGachaResult(int pieceId, int count, JGachaType type) override;
  // The draw's kind is written through net::box::KindName, whereas ShowJGachaResult writes its
  // type as the enum's number.
  void ShowItemBoxGachaResult(const ItemBoxShow& s) override {
    Record("GachaPopupUI.ShowItemBoxGachaResult " + s.rewardKey + " " + std::to_string(s.rewardValue) + " " +
           net::box::KindName(s.draw.kind));
  }
  void Close() override { Record("GachaPopupUI.Hide"); }
  void ShowGachaShow(const GachaShow& show) override;
  void ShowOptionCardDraw(const std::vector<int>& ids, int gachaType, engine::GameObject*) override;
  void ShowAwarDraw(const AwarDrawShow& draw) override;
  void UnlockRetry() override { Record("GachaPopupUI.UnlockRetry"); }
  void ShowTutorial(int stepId) override { Record("TutorialUI.ShowTutorial " + std::to_string(stepId)); }
  // Uses the same line name as ShowTutorial, with the value added: step 4 gives
  // "TutorialUI.ShowTutorial 4", and step 4 with value 10 gives "TutorialUI.ShowTutorial 4 10".
  void ShowTutorialValue(int stepId, int value) override {
    Record("TutorialUI.ShowTutorial " + std::to_string(stepId) + " " + std::to_string(value));
  }
  // Stays false even after a ShowTutorial call, since no state is kept, and records nothing, so
  // repeated polling does not fill calls.
  bool IsShowing() const override { return false; }
  void Show(const std::string& kind) override { Record("EventPopups.Show " + kind); }
  void HideQuest() override { Record("QuestPopupUI.Hide"); }
  // The chat layer: its calls are recorded; the unread check still asks the chat server.
  void Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName, bool bGuildChatAlert,
            engine::GameObject* objReceiver, const std::string& strFunc, bool flag = false) override;
  void HideChat() override { Record("ChatUI.Hide"); }
  // msg ends the line unescaped, spaces included: guild 12 with "hi all" gives
  // "ChatUI.SetGuildMessageDirect 12 hi all".
  void SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg) override {
    Record("ChatUI.SetGuildMessageDirect " + std::to_string(nGuildId) + " " + msg);
  }
  // Does more than record: owner and done travel on to CheckChatUnread, so both matter here,
  // unlike the receivers of the other calls.
  void CheckUnread(const ChatUnreadRoom& room, engine::Component& owner,
                   std::function<void(const ChatUnreadResult&)> done) override;
  void OnClickMainMissionOk() override { Record("QuestPopupUI.OnClickOkButton"); }
  // The flag and both receivers are dropped. An empty method leaves two spaces before closeMethod,
  // and an empty closeMethod leaves one at the end.
  void ShowMainMission(bool, engine::GameObject*, const std::string& method, engine::GameObject*,
                       const std::string& closeMethod) override {
    Record("QuestPopupUI.ShowMainMission " + method + " " + closeMethod);
  }
  void ShowDailyMission(bool, engine::GameObject*, const std::string& method) override {
    Record("QuestPopupUI.ShowDailyMission " + method);
  }
  void OnClickBackStatNormal() override { Record("HeroDetailUI.OnClickBackStatNormal"); }
  void JoinTeam() override { Record("HeroDetailUI.JoinTeam"); }
  void OnClickLikeTuto() override { Record("HeroDetailUI.OnClickLikeTuto"); }
  void OnClickReward1() override { Record("HeroDetailUI.OnClickReward1"); }
  void ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject*, const std::string& ok) override;

 private:
  // The overrides add their lines through here, which keeps the log and calls in step. It takes
  // the line by value so that the text can be moved into the list.
  void Record(std::string line);
};

// The item card's stand-in, apart from the rest: its Hide and ShowMode would read as the other
// screens'.
class RecordingItemDetailUI : public IItemDetailUI {
 public:
  // Separate from RecordingNeighbours::calls, so the order between an item card call and another
  // screen's call cannot be read from the two lists.
  std::vector<std::string> calls;
  bool Called(const std::string& line) const;

  // Only a piece adds a word: item 7 with count 2 gives "ItemDetailUI.ShowMode 7 2", and as a
  // piece "ItemDetailUI.ShowMode 7 2 piece".
  void ShowMode(int itemId, int count, bool isPiece) override {
    Record("ItemDetailUI.ShowMode " + std::to_string(itemId) + " " + std::to_string(count) + (isPiece ? " piece" : ""));
  }
  // The sell word stands between the id and the count: card "c1" with count 3 ends in "c1 sell 3"
  // when selling and in "c1 3" otherwise.
  void ShowCardInfo(const std::string& cardId, bool sell, int count, engine::GameObject*) override {
    Record("ItemDetailUI.ShowCardInfo " + cardId + (sell ? " sell " : " ") + std::to_string(count));
  }
  void OpenForum() override { Record("ItemDetailUI.OnClickForum"); }
  // Recorded apart from Hide, so looking up "ItemDetailUI.Hide" does not find a fast hide.
  void HideFast() override { Record("ItemDetailUI.HideFast"); }
  void ShowFast() override { Record("ItemDetailUI.ShowFast"); }
  void Hide() override { Record("ItemDetailUI.Hide"); }

 private:
  void Record(std::string line);
};

}  // namespace lobby
