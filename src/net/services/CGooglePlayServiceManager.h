// The games service's sign-in: the title asks it to connect unless it already is. A
// scene-object singleton that, unlike the others, does not survive a scene change: each
// scene that needs it makes it again.
#pragma once

#include "core/base/CSingletonGameObj.h"

class CGooglePlayServiceManager : public CSingletonGameObj<CGooglePlayServiceManager> {
  ENGINE_COMPONENT(CGooglePlayServiceManager, CSingletonGameObj<CGooglePlayServiceManager>)
 public:
  bool IsConnected() const;
  // Connects to the games service unless it is connected already.
  void Connect();

 protected:
  // No creation step: the object stays in its scene.
  void Awake() override {}
};
