// What the opponent cards ask of their ladder lobbies (the sky-arena and Sanc info panels):
// the cool time before the next sky-arena battle, the video that skips it, and the battle
// start with the chosen opponent. The lobbies implement these when they land.
#pragma once

namespace heroes {

struct SkyArenaEnemyPlayer;
struct SancEnemyPlayer;

struct SkyArenaInfoPanel {
  virtual ~SkyArenaInfoPanel() = default;
  // Seconds left before the next battle may start (m_nCoolTime).
  virtual int CoolTime() const = 0;
  virtual void OnClickAd() = 0;
  virtual void OnClickStart(const SkyArenaEnemyPlayer& enemy) = 0;
};

struct SancInfoPanel {
  virtual ~SancInfoPanel() = default;
  virtual void OnClickStart(const SancEnemyPlayer& enemy) = 0;
};

}  // namespace heroes
