// What a beastkin unit needs of its ring (the built-in "HERO/Beastkin_ring" object under the
// unit): the hero it belongs to, its step (1 to 5) and its alpha.
#pragma once

class HeroInfo;

class IBeastkinRing {
 public:
  virtual ~IBeastkinRing() = default;
  virtual void SetHeroData(const HeroInfo& hero) = 0;
  virtual void SetRingData(int nStep) = 0;
  virtual void SetAlpha(float fAlpha) = 0;
  // The unit is done with the ring (it is no beastkin any more); its owner removes it.
  virtual void Destroy() = 0;
};
