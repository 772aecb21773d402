/*
 * Looks up the figure once, on the object itself or else on its first child, and plays the
 * animation from a cleared track 0 at each enable.
 */
#include "core/ui/widgets/AutoSpinePlay.h"

#include "engine/objects/GameObject.h"

void AutoSpinePlay::Awake() {
  engine::figure::Figure* f = GetComponent<engine::figure::Figure>();
  if (!f && transform().childCount() > 0)
    f = transform().GetChild(0)->gameObject().GetComponent<engine::figure::Figure>();
  m_figure = f;
}

void AutoSpinePlay::OnEnable() {
  engine::figure::Figure* f = m_figure.Get();
  if (!f) return;
  f->ClearTrack(0);
  f->SetAnimation(0, m_strAnimation, false);
}
