// The weapon detail popup: one weapon's name, icon, grade, hero kind and stat lines. In NORMAL
// mode it shows a hero's carried weapon with unequip and swap; in ADDITIONAL_INFO mode an
// inventory weapon with its sale price, where to get it and the sale. The TEAM menu's weapon
// tab and the reward thumbnail open it; one popup lives at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/player/AccountRecords.h"
#include "data/player/MyHeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "gameui/CommonExtensionGame.h"

namespace tavrik {

class WeaponEquipIconUI;
class WeaponGradeTagUI;
class WeaponGetLocation;

class WeaponDetailPopupUI : public engine::Component {
  ENGINE_COMPONENT(WeaponDetailPopupUI, engine::Component)
 public:
  enum class Modes : int { NORMAL = 0, ADDITIONAL_INFO = 1 };
  // Run when the popup closes, with the hero's carried weapon (none in ADDITIONAL_INFO mode).
  using HideAction = std::function<void(const std::optional<WeaponEquippedModel>&)>;

  static void Bind(engine::ClassBinder<WeaponDetailPopupUI>& b);
  static constexpr int kNormalHeight = 801;
  static constexpr int kAdditionalInfoHeight = 576;
  // The player level the where-to-get jump needs.
  static constexpr int kLocationLevel = 12;

  // A new popup at the top level every time; an earlier one closes (with its callback).
  static WeaponDetailPopupUI& Create();
  static WeaponDetailPopupUI* Shared() { return m_shared.Get(); }

  // A hero's carried weapon: the owned hero of that inventory id and its weapon text's model.
  WeaponDetailPopupUI& Show(int heroInvenId, const WeaponEquippedModel& model, Modes mode);
  // An inventory weapon, in ADDITIONAL_INFO mode.
  WeaponDetailPopupUI& Show(const UniqueWeapon& weapon);
  WeaponDetailPopupUI& OnHide(HideAction action);
  // Plays the close sound, gives the other cameras their input back, runs the hide callback
  // once and destroys the popup.
  void Hide();

  // Stores the mode; NORMAL and ADDITIONAL_INFO also size the frame and show their blocks.
  void SetMode(int mode);
  Modes Mode() const { return m_mode; }

  void OnClickClose() { Hide(); }
  void OnClickOk() { Hide(); }
  void OnClickForum() {}
  void OnUnequip();
  void OnSwap();
  void OnClickSell();
  void ProceedSell();
  void OnSucceededCheckView(const std::string&) {}
  void OnSucceededUnequip(const std::string& answer);
  void OnFailedUnequip(const std::string& answer);
  void OnSucceededSell(const std::string& answer);
  void OnFailedSell(const std::string& answer);
  // A where-to-get row's tap: row 0 jumps to the special stages when the player may go there.
  void OnClickLocation(const WeaponGetLocation& row);

  // --- Read-only views ---
  const std::optional<MyHeroInfo>& HeroInfo() const { return m_heroInfo; }
  const std::optional<WeaponEquippedModel>& Model() const { return m_model; }
  const std::optional<UniqueWeapon>& WeaponModel() const { return m_weapon; }
  bool isServerWait() const { return m_isServerWait; }
  bool serverWait() const { return m_serverWait; }
  // The stat rows' labels, top to bottom.
  std::vector<engine::ui::Label*> StatLabels() const;

  engine::ui::Label* titleNameLabel = nullptr;
  WeaponEquipIconUI* iconUi = nullptr;
  WeaponGradeTagUI* gradeTagUi = nullptr;
  engine::ui::Label* relationHeroName = nullptr;
  engine::ui::Button* forumButton = nullptr;
  engine::ui::Sprite* contentsFrame = nullptr;
  engine::ui::Table* contentsTable = nullptr;
  engine::GameObject* buttonsNormalObject = nullptr;
  engine::GameObject* contentsExCoinObject = nullptr;
  engine::GameObject* contentsExGetObject = nullptr;
  engine::GameObject* buttonsExObject = nullptr;
  engine::ui::Label* sellPrice = nullptr;
  std::vector<WeaponGetLocation*> getLocations;
  engine::ui::UICamera* rootCam = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  // Camera on top and the other cameras' input off.
  void OpenLayer();
  void Draw();
  void AddStatRow(const char* name, const std::string& text, int height, int fontSize, engine::Color color);

  inline static engine::Ref<WeaponDetailPopupUI> m_shared;
  LayerCameraList m_cameras;  // the cameras whose input this popup switched off
  std::optional<MyHeroInfo> m_heroInfo;
  std::optional<WeaponEquippedModel> m_model;
  std::optional<UniqueWeapon> m_weapon;
  Modes m_mode = Modes::ADDITIONAL_INFO;
  HideAction m_hideCallback;
  bool m_isServerWait = false;  // an unequip is in flight
  bool m_serverWait = false;    // a sale is in flight
  bool m_built = false;
  bool m_hidden = false;
  int m_locationToken = 0;    // the first where-to-get row's handler
  float m_backDelay = -1.0f;  // >= 0: seconds until the back key closes the popup
};

}  // namespace tavrik
