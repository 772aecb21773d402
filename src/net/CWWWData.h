// One request of the world-server queue (CWWWConnect): where it goes, what it carries, who
// hears the answer and how many attempts it has left.
#pragma once

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

struct CWWWData {
  std::string strURL;      // world address + command path
  std::string strCommand;  // the command path ("stage.start.php"), for the trace
  std::string strQuery;    // the query text after "?", without a leading "&"
  engine::Ref<engine::GameObject> objReceiver;
  std::string strSuccessFunction;
  std::string strFailFunction;
  bool isAccountParams = true;  // add "&memberno=", "&login_token=", ... when sending
  bool isWorldToken = false;    // other-world form: add the world token instead
  bool isShowLoading = true;    // show the busy layer while in flight
  bool isToastRefusal = false;  // a refusal's reason is toasted: the caller has no word for it
  int nRetry = 3;               // attempts left
  bool isSuccess = false;
};
