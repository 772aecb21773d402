// The chat overlay of the lobby ("UI/CommonChatUIPrefab"): the world channel (or, opened from a
// guild war, the room the two guilds share) on the first tab and the player's guild with its
// notice on the second. While a view shows, its room is polled every 3 s on the chat server;
// sends go through the sending rules and are posted as composed lines. Hidden, it still posts
// guild notices (SetGuildMessageDirect). The main screen's chat button opens it through
// lobby::IChatUI; closing calls the opener's method by name.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "net/commands/ChatCommands.h"
#include "social/chat/ChatSendRules.h"

namespace social {

class ChatChannelPopup;
class ChatContent;

class ChatUI : public OverlayPopupFrame<ChatUI> {
  ENGINE_COMPONENT(ChatUI, OverlayPopupFrame<ChatUI>)
 public:
  static constexpr const char* kMember = "ChatUI";
  static constexpr const char* kLayout = "UI/CommonChatUIPrefab";
  static constexpr float kDepth = 8.0f;
  static constexpr double kRequestTimeout = 10.0;  // seconds a chat request may take
  static void Bind(engine::ClassBinder<ChatUI>& b);

  enum class View { None, World, Guild, GuildWar };
  enum class Room { World, Guild, GuildWar };

  // nType 1 world, 2 guild, 3 guild war; the guild-war room and the player's guild name (type
  // 3); whether the tab not shown gets its new-chat mark; whom to call by name on closing. The
  // seventh flag is accepted and unused.
  void Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName, bool bGuildChatAlert,
            engine::GameObject* objReceiver, const std::string& strFunc, bool flag = false);
  void Hide();
  void OnClickClose() { Hide(); }
  void OnClickWorldChat();
  void OnClickGuildChat();
  void OnClickChannelChange();
  void ChangeChannel(int nChannel);
  void OnWorldSubmit();
  void OnGuildSubmit();
  void OnGuildWarSubmit();
  void ShowSettingGuildNotice();
  void HideSettingGuildNotice();
  void UpdatePopupNotice(const std::string& strMsg);
  void SetNotice();
  void ReloadGuildNotice(const std::string& answer);
  void ShowGuildContents(const std::string& answer);
  void SetGuildId(int nId);
  // Posts a guild notice into that guild's room, shown or not; the answer is not read.
  void SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg);

  // The answer routines' merge, by room (one answer text).
  void SetWorldMessage(const std::string& msg) { Merge(Room::World, msg); }
  void SetGuildMessage(const std::string& msg) { Merge(Room::Guild, msg); }
  void SetGuildWarMessage(const std::string& msg) { Merge(Room::GuildWar, msg); }

  int Channel() const { return m_nChannel; }
  View view() const { return m_view; }
  std::int64_t lastIndex(Room room) const;
  // The line objects of a room's view, in layout order (newest first).
  std::vector<engine::GameObject*> Lines(Room room) const;
  // The line objects kept for reuse (lines that left a view), for tests.
  std::size_t pooledLines(Room room) const { return ViewOf(room).pool.size(); }
  engine::ui::TextInput* input(Room room) const;
  engine::GameObject* channelPopup() const { return i_objChannelChange; }
  engine::GameObject* noticeEditor() const { return i_objPopupGuildNotice; }
  engine::ui::Label* guildNotice() const { return i_labelGuildNotice; }
  engine::ui::Label* channelCaption() const { return i_labelChannel; }
  engine::GameObject* guildAlert() const { return i_objAlertGuildChat; }
  engine::GameObject* noticeButton() const { return i_btnSetNotice; }
  const ChatSendRules& sendRules() const { return m_rules; }
  // Requests sent so far (gets and posts), for tests.
  int requests() const { return m_nRequests; }

  static constexpr float m_fPollingTime = 3.0f;
  static constexpr int m_nMaxChatLine = 50;

  // The frame's back key: the notice editor, then the channel popup close first.
  bool BackKeyStep();
  void OnPressCancel() { Hide(); }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  // A scrolled view shows the lines that came into its window.
  void LateUpdate() override;
  friend class OverlayPopupFrame<ChatUI>;

 private:
  // A view's lines: the objects are placed by the view itself, newest first, and only the lines
  // inside the scroll window (with a line's height beside it) are active with their widgets;
  // the others are inactive and make no widgets until scrolled to. Lines leaving the view go to
  // the pool and take the next new lines.
  struct RoomView {
    engine::GameObject* root = nullptr;
    engine::GameObject* table = nullptr;  // the lines' parent
    engine::ui::ScrollView* scroll = nullptr;
    engine::ui::TextInput* input = nullptr;
    std::deque<engine::Ref<ChatContent>> lines;  // in creation order
    std::vector<engine::Ref<ChatContent>> pool;  // inactive, ready for reuse
    std::int64_t lastIndex = 0;
    float extentBottom = 0;  // the laid-out lines' lower edge, below the table's origin
    engine::Vec3 placedFor;  // the scroll position the active lines were chosen for
  };
  RoomView& ViewOf(Room room) { return m_rooms[static_cast<int>(room)]; }
  const RoomView& ViewOf(Room room) const { return m_rooms[static_cast<int>(room)]; }
  net::chat::ChatRoom Address(Room room) const;
  void Clear(Room room);
  void SetCaption();
  void TabLook(bool firstInFront);
  void ShowWorldChat();
  void ShowGuildChat();
  void ShowGuildWarChat();
  void StopChat();
  void StartPolling(Room room);
  void Submit(Room room);
  void Merge(Room room, const std::string& answer);
  // A line object for a new line: a pooled one, else a new one.
  ChatContent* TakeLine(RoomView& v);
  void ReleaseLine(RoomView& v, ChatContent* line);
  // Places the lines newest first and shows those in the scroll window.
  void PlaceLines(Room room);
  bool ContentBounds(Room room, engine::render::Rect& out) const;
  // One request of the chain; its answer merges and the next poll follows 3 s later.
  void Poll(Room room);
  void Post(Room room, const std::string& line);
  void Exchange(Room room, engine::http::FormFields form, bool post);
  engine::Routine NextPoll(Room room);
  engine::Routine Relayout(Room room);

  std::string m_strInitURL;       // the chat address
  std::string m_strCurrentWorld;  // the world id
  std::int64_t m_nCurrentGuild = 0;
  int m_nChannel = 1000;
  bool m_isGuildWarMode = false;
  std::string m_strGuildWarNo, m_strGuildName;
  int m_guildSymbol = 0;
  ChatSendRules m_rules;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strFunc;
  View m_view = View::None;
  RoomView m_rooms[3];
  int m_nRequests = 0;
  int m_nChain = 0;  // counts the stops: an answer of an earlier chain is dropped

  engine::ui::Sprite* i_spriteWorldChatButton = nullptr;
  engine::ui::Sprite* i_spriteGuildChatButton = nullptr;
  engine::ui::Label* i_labelWorldChatText = nullptr;
  engine::ui::Label* i_labelChannel = nullptr;
  engine::GameObject* i_objChannelButton = nullptr;
  engine::ui::Label* i_labelGuildNotice = nullptr;
  engine::GameObject* i_objGuildNoticeBar = nullptr;
  engine::GameObject* i_objPopupGuildNotice = nullptr;
  engine::ui::Label* i_labelPopupGuildNotice = nullptr;
  engine::ui::TextInput* i_uiGuildNoticeInput = nullptr;
  engine::ui::TweenScale* i_tweenNotice = nullptr;
  engine::GameObject* i_btnSetNotice = nullptr;
  engine::GameObject* i_objAlertGuildChat = nullptr;
  engine::GameObject* i_objAlertGuildWarChat = nullptr;
  engine::GameObject* i_objChannelChange = nullptr;
};

}  // namespace social
