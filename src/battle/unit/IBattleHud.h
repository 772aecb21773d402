// What a battle unit needs of the battle HUD: its HP gauge with the status texts and its
// floating-text holder. The battle HUD implements them; tests use fakes.
#pragma once

#include <string>

class CAIBaseScript;

// The HP gauge over one unit.
class IHPGage {
 public:
  virtual ~IHPGage() = default;
  virtual void SetAlpha(float fAlpha) = 0;
  virtual void AddStatusText(const std::string& key) = 0;
  virtual void RemoveStatusText(const std::string& key) = 0;
  virtual void ClearStatusText() = 0;
  // A status text shown once ("STATUS_PREVENT").
  virtual void ShowText(const std::string& key) = 0;
};

// The floating texts over one unit.
class IHUDText {
 public:
  virtual ~IHUDText() = default;
  virtual void SetAlpha(float fAlpha) = 0;
  virtual void AddText(const std::string& text, float r, float g, float b, float a, float fStayDuration, int nFontSize,
                       bool isGradient) = 0;
};

class IBattleHud {
 public:
  virtual ~IBattleHud() = default;
  // The HUD keeps the gauge and the holder; the unit only uses them while the battle lasts.
  virtual IHPGage* ShowHPGage(CAIBaseScript& unit, float fUpFactor) = 0;
  virtual IHUDText* ShowHPText(CAIBaseScript& unit, float fUpFactor) = 0;
};
