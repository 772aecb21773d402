// The guild quest's start page of the common popup (GUILD_QUEST_INFO): the quest's title, its
// completion reward and the top contributors' gems, and the start button that starts the
// quest for the whole guild. The answer goes to the receiver's method by name; the choice is
// posted into the guild's chat ("GUILD_CHAT_9") and the popup closes. A refusal toasts its
// reason and the page stays.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/quests/GuildQuest.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildQuestPopupDetail : public engine::Component {
  ENGINE_COMPONENT(GuildQuestPopupDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildQuestPopupDetail>& b);

  // Fills the page; `complete` shows the completed part in place of the start part.
  void SetInfo(const GuildQuest& quest, engine::GameObject* receiver, const std::string& method, bool complete);
  void SelectQuest();
  void CompleteSelectQuest(const std::string& answer);
  void FailSelectQuest(const std::string& answer);
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  int type() const { return m_nType; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Label* normalLabel() const { return i_labelNormal; }
  engine::ui::Label* topLabel() const { return i_labelTop; }
  engine::GameObject* startPart() const { return i_objStart; }
  engine::GameObject* completePart() const { return i_objComplete; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  int m_nType = 0;  // the kind the start button starts
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strCallbackFunc;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelTopTitle = nullptr;
  engine::ui::Label* i_labelNormal = nullptr;
  engine::ui::Sprite* i_spriteNormal = nullptr;
  engine::ui::Label* i_labelTop = nullptr;
  engine::ui::Sprite* i_spriteTop = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objStart = nullptr;
  engine::GameObject* i_objComplete = nullptr;
};

// Opens the start page for a quest (always in its start view); dropped while the common popup
// shows. True when the page opened.
bool ShowGuildQuestInfo(const GuildQuest& quest, engine::GameObject* receiver, const std::string& method,
                        bool complete);

}  // namespace guild
