// The popup that presents a collected training: the hero's figure in the room's gate, the star
// strip as it was, the panel of the kind with old and new values, an optional great or perfect
// banner, the experience counted up frame by frame, and at the end retry or exit. The training
// menu opens it with the hero record from before and after the run; it sends nothing and
// changes no account data. It has its own UI camera and keeps the cameras below it silent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

class TrainingPanel;

class EffectPopupUI : public ModalLayer<EffectPopupUI> {
  ENGINE_COMPONENT(EffectPopupUI, ModalLayer<EffectPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/EffectPopupUI";
  static constexpr float kDepth = 8.0f;
  static constexpr int kStarSlots = 7;
  // The skill and leader level at which training stops; the prism count likewise.
  static constexpr int kMaxSkillLevel = 20;
  static constexpr int kDefaultMaxPrizm = 200;
  static void Bind(engine::ClassBinder<EffectPopupUI>& b);

  // Fills and shows the popup; ignored while it shows. nBonus: 0 none, 1 great, other perfect.
  // nPrevPrizmCount: the owned hero's limit count before a prism run (the battle records cut it
  // to the rarity, so a hero at its limit breaks shows its prisms only there); -1 takes the
  // record's count.
  void ShowTrainingResult(TrainingPanel* trainingPanel, const HeroInfo& heroInfo, const HeroInfo& prevHeroInfo,
                          const TrainingRoom& trainingRoom, int nBonus, TrainingType trainingType,
                          engine::GameObject* obj, const std::string& strMethod, int nPrevPrizmCount = -1);
  // Moves the sequence on by one player action (a tap, the back key).
  void Next();
  void OnClickRetry();
  void Hide();

  // Read-only views for tests and the --open route.
  int step() const { return m_nStep; }
  std::int64_t expFactor() const { return m_nExpFactor; }
  std::int64_t shownExp() const { return m_nCurrentExp; }
  bool retryShown() const { return i_tweenRetry->gameObject().activeSelf(); }
  bool exitShown() const { return i_tweenExit->gameObject().activeSelf(); }
  const HeroInfo& heroInfo() const { return m_heroInfo; }
  TrainingType trainingType() const { return m_trainingType; }
  // The sprite of star slot i, and its "New" child's.
  engine::ui::Sprite* StarSlot(int i) const;
  engine::ui::Sprite* NewStar(int i) const;

  engine::GameObject* i_objVIP = nullptr;
  engine::GameObject* i_objDim = nullptr;
  engine::GameObject* i_objExp1 = nullptr;
  engine::GameObject* i_objExp2 = nullptr;
  engine::GameObject* i_objFusion = nullptr;
  engine::GameObject* i_objSkill = nullptr;
  engine::GameObject* i_objTrans = nullptr;
  engine::GameObject* i_objPrizm = nullptr;
  engine::GameObject* i_objLimitBreak = nullptr;
  engine::GameObject* i_objPerfectBonus = nullptr;
  engine::GameObject* i_objGreatBonus = nullptr;
  engine::GameObject* i_objNextPanel = nullptr;
  engine::ui::Label* i_labelPerfectBonus = nullptr;
  engine::ui::Label* i_labelGreatBonus = nullptr;
  engine::ui::Sprite* i_spriteTrainingGate = nullptr;
  engine::ui::Sprite* i_spriteTrainingTitle = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  engine::ui::Label* i_labelTrainingTitle = nullptr;
  engine::ui::Label* i_labelHeroInfo = nullptr;
  engine::ui::ProgressBar* i_sliderExp = nullptr;
  engine::ui::Label* i_labelExp = nullptr;
  engine::ui::Label* i_labelExpPlus = nullptr;
  engine::ui::Label* i_labelExpNewLv = nullptr;
  engine::ui::Label* i_labelExpNewAttack = nullptr;
  engine::ui::Label* i_labelExpNewDefense = nullptr;
  engine::ui::Label* i_labelExpNewHP = nullptr;
  engine::ui::Label* i_labelExpNewLvPlus = nullptr;
  engine::ui::Label* i_labelExpNewAttackPlus = nullptr;
  engine::ui::Label* i_labelExpNewDefensePlus = nullptr;
  engine::ui::Label* i_labelExpNewHPPlus = nullptr;
  engine::ui::Label* i_labelFusionNewPower = nullptr;
  engine::ui::Label* i_labelFusionNewAttack = nullptr;
  engine::ui::Label* i_labelFusionNewDefense = nullptr;
  engine::ui::Label* i_labelFusionNewHP = nullptr;
  engine::ui::Label* i_labelFusionNewPowerPlus = nullptr;
  engine::ui::Label* i_labelFusionNewAttackPlus = nullptr;
  engine::ui::Label* i_labelFusionNewDefensePlus = nullptr;
  engine::ui::Label* i_labelFusionNewHPPlus = nullptr;
  engine::ui::Label* i_labelSkillNewTitle = nullptr;
  engine::ui::Label* i_labelSkillPrevTitle = nullptr;
  engine::ui::Sprite* i_spriteSkillNewIcon = nullptr;
  engine::ui::Sprite* i_spriteSkillPrevIcon = nullptr;
  engine::ui::Label* i_labelSkillPrevName = nullptr;
  engine::ui::Label* i_labelSkillPrevDesc = nullptr;
  engine::ui::Label* i_labelSkillNewName = nullptr;
  engine::ui::Label* i_labelSkillNewDesc = nullptr;
  engine::ui::Label* i_labelSkillNewPlus = nullptr;
  engine::ui::Label* i_labelTransTitle = nullptr;
  engine::ui::Label* i_labelPrizmAttack = nullptr;
  engine::ui::Label* i_labelPrizmDefense = nullptr;
  engine::ui::Label* i_labelPrizmHP = nullptr;
  engine::ui::Label* i_labelPrizmNewAttack = nullptr;
  engine::ui::Label* i_labelPrizmNewDefense = nullptr;
  engine::ui::Label* i_labelPrizmNewHP = nullptr;
  engine::ui::Label* i_labelPrizmNewAttackPlus = nullptr;
  engine::ui::Label* i_labelPrizmNewDefensePlus = nullptr;
  engine::ui::Label* i_labelPrizmNewHPPlus = nullptr;
  engine::ui::Label* i_labelPrizmInfo = nullptr;
  engine::ui::Label* i_labelLimitBreakAttack = nullptr;
  engine::ui::Label* i_labelLimitBreakDefense = nullptr;
  engine::ui::Label* i_labelLimitBreakHP = nullptr;
  engine::ui::Label* i_labelLimitBreakCost = nullptr;
  engine::ui::Label* i_labelLimitBreakNewAttack = nullptr;
  engine::ui::Label* i_labelLimitBreakNewDefense = nullptr;
  engine::ui::Label* i_labelLimitBreakNewHP = nullptr;
  engine::ui::Label* i_labelLimitBreakNewCost = nullptr;
  engine::ui::Label* i_labelLimitBreakNewAttackPlus = nullptr;
  engine::ui::Label* i_labelLimitBreakNewDefensePlus = nullptr;
  engine::ui::Label* i_labelLimitBreakNewHPPlus = nullptr;
  engine::ui::Label* i_labelLimitBreakNewCostPlus = nullptr;
  engine::ui::Label* i_labelLimitBreakInfo = nullptr;
  engine::GameObject* i_objLevelUpEffect = nullptr;
  engine::ui::UITweener* i_tweenRetry = nullptr;
  engine::ui::UITweener* i_tweenExit = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine ShowPanel(float fTime);
  engine::Routine BonusUI();
  engine::Routine BonusUIEnd();
  engine::Routine UpdateUI();
  engine::Routine ShowStatUI();
  engine::Routine SetAnimation(std::string strAnimation);
  engine::Routine SetRedStar();
  engine::Routine SetLimitStar();
  engine::Routine SetRedStarMulti();
  void SetEXPUI(std::int64_t nExp, int nMaxLevel);
  void FillKind();
  void DrawStars();
  // Shows the "New" child of slot i with a sprite; a slot outside the strip is skipped.
  void LightNewStar(int i, const char* sprite);
  // Sets slot i's own sprite; a slot outside the strip is skipped.
  void SetStarSprite(int i, const char* sprite);
  bool ShouldRetry() const;
  int DesignMaxLevel() const;
  int DesignRarity() const;
  void ShowPanelTween(engine::GameObject* panel);
  std::string HeroLine(int heroId, int level) const;

  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  HeroInfo m_heroInfo;         // after the training
  HeroInfo m_prevHeroInfo;     // before it
  int m_nPrevPrizmCount = -1;  // the owned limit count before a prism run; -1 the record's
  // Experience added per frame by the count. 64 bits, and kept within what is left to count,
  // so the presses of Next that multiply it can never overflow it.
  std::int64_t m_nExpFactor = 0;
  std::int64_t m_nCurrentExp = 0;  // experience the count shows now
  TrainingType m_trainingType = TrainingType::NONE;
  int m_nBonusType = 0;
  int m_nStep = 0;
  engine::Ref<TrainingPanel> m_trainingPanel;
  TrainingRoom m_trainingRoom;
  float m_fBackDelay = -1.0f;  // seconds left before the back key's Next; negative when none
  std::vector<engine::ui::Sprite*> m_newStars;
};
