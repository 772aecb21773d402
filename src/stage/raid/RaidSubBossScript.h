// One boss cell of the guild raid lobby: the boss (or a sub-boss) with level and name, its HP
// bar and text over all its phases, the attribute lines of the main boss, and the enter button
// whose face tells whether it can be attacked, is being attacked or is finished. A hidden main
// boss is a black silhouette with question marks. Enter re-reads the raid state first and then
// enters through the raid lobby (`IRaidLobby` on the receiver).
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
class ProgressBar;
}  // namespace engine::ui

// What a boss cell calls of the raid lobby that owns it.
struct IRaidLobby {
  virtual ~IRaidLobby() = default;
  virtual void SetInfo(const std::string& answer) = 0;
  virtual void OnClickEnter(int stepId) = 0;
  virtual void GetServerData() = 0;
};

class RaidSubBossScript : public engine::Component {
  ENGINE_COMPONENT(RaidSubBossScript, engine::Component)
 public:
  enum class SubBossStatus { WAIT = 0, PLAYING = 1, END = 2, HIDE = 3, HIDE_PLAYING = 4 };
  static constexpr int kBossRenderQueue = 3050;
  static constexpr int kSubBossRenderQueue = 3100;

  static void Bind(engine::ClassBinder<RaidSubBossScript>& b);
  static RaidSubBossScript* Make(engine::GameObject& parent, const std::string& name);

  void SetBossInfo(int stepId, int level, const std::vector<HeroInfo>& phases, int phase, bool isLock, int status,
                   bool isHide, int hpLeft, int attr1, int attr2, bool isGroggy, IRaidLobby* receiver);
  void SetSubBossInfo(int stepId, int level, const HeroInfo& boss, bool isClear, int status, int hpLeft,
                      IRaidLobby* receiver);
  void SetBossStatus(SubBossStatus status);
  void SetStatus(SubBossStatus status);
  void OnClickEnter();
  void ProcessEnter(const std::string& answer);

  // The HP bar's value: current over maximum, 0 for a maximum of 0.
  static float HPFraction(int current, int max);
  // The step's HP text "left_phase" (phase 0 without a second part) as {left, phase}.
  static std::pair<int, int> ReadHPText(const std::string& text);

  int curHP() const { return m_nCurHP; }
  int maxHP() const { return m_nMaxHP; }
  SubBossStatus status() const { return m_status; }
  int renderQueue() const { return m_nRenderQueue; }
  const std::string& idleAnimation() const { return m_strIdle; }
  bool isSilhouette() const { return m_isSilhouette; }
  bool isGrey() const { return m_isGrey; }

  engine::ui::Sprite* i_objCharacter = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::ui::ProgressBar* i_sliderHP = nullptr;
  engine::ui::Sprite* i_buttonEnter = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelAttr = nullptr;

 private:
  void LoadFigure(int stepId, const HeroInfo& hero, int renderQueue);
  void Face(const char* sprite, const char* key);

  int m_nStepId = 0;
  int m_nCurHP = 0;
  int m_nMaxHP = 0;
  bool m_bIsGroggy = false;
  SubBossStatus m_status = SubBossStatus::WAIT;
  IRaidLobby* m_objReceiver = nullptr;
  int m_nRenderQueue = 0;
  std::string m_strIdle;
  bool m_isSilhouette = false;
  bool m_isGrey = false;
};
