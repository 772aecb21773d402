// The title scene ("TitleScene") and its manager: fetches the server list, refuses a client
// older than the required version, downloads the patch bundles and then the main bundles,
// reloads the texts and the sound table, and hands over to the login panel. Every way out
// leads through the logout back to "SplashScene", which starts the road again. Failed
// fetches are tried a few times with a growing pause, then the player chooses between
// trying again and going back to the start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {
class SceneManager;
}
class MemberSceneHandler;
namespace net::serverlist {
struct ServerList;
}

class CInitManager : public engine::Component {
  ENGINE_COMPONENT(CInitManager, engine::Component)
 public:
  static constexpr const char* kSceneName = "TitleScene";
  static constexpr const char* kPlatformFolder = "Aos";
  // Tries of the server list, of a patch or main list and of one bundle before the player is
  // asked; the pause before try n+1 is kFirstPause * 2^(n-1) seconds of real time.
  static constexpr int kServerListTries = 4;
  static constexpr int kListTries = 3;
  static constexpr int kBundleTries = 3;
  static constexpr float kFirstPause = 1.0f;
  static constexpr double kServerListTimeout = 2.0;

  static void Bind(engine::ClassBinder<CInitManager>& b);

  engine::Ref<engine::ui::Label> i_labelProcess;
  std::vector<std::string> m_strFiles;  // download queue: "file\tversion\tcrc\tca\tsize"
  int m_nRetryCount = 3;                // server-list retries left
  engine::Ref<MemberSceneHandler> i_objMemberObj;
  engine::Ref<engine::GameObject> i_objLoading;
  engine::Ref<engine::ui::ProgressBar> i_loadingSlider;
  engine::Ref<engine::ui::Label> i_labelLoading;
  engine::Ref<engine::GameObject> i_objSplash;
  bool m_isAssetDownload = false;
  bool m_isMainData = false;
  int m_nTotal = 0;
  int m_nCurrent = 0;
  bool m_bFinishDataLoad = false;
  int m_nPatchDownLoad = 0;

  void EndSplash();
  void DownloadAsset();
  void InitTitle();
  void MoveToMarket();
  void ShowMemberScene();
  // The error popup's "try again": repeats the step that failed with fresh tries.
  void RetryInit();

  // Download results, by name from the asset store.
  void ShowDownloadBar(const std::string& file);
  void SuccessDownloadAsset();
  void FailDownloadAsset();
  void RetryDownloadAsset();

  // Compares dotted versions part by part as integers ("2.1.10" < "2.2.0"); a missing part
  // counts as 0 and a part that is not a number as 0. Negative, 0 or positive like strcmp.
  static int CompareVersions(const std::string& a, const std::string& b);
  // The download alert's size: "N KB" under 0.1 MB (a sample bundle would read "0.0 MB"), else
  // "N.N MB"; the lists give sizes in megabytes.
  static std::string DownloadSizeText(float megabytes);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  enum class Step { None, ServerList, PatchList, MainList, Bundle };
  engine::Routine CheckServerVersion();
  void CheckVersion(const net::serverlist::ServerList& list);
  void PatchInit();
  void MainDataInit();
  engine::Routine DownloadAssetList(std::string strURL, bool isMainData);
  engine::Routine SuccessDataInit();
  // Counts a failed try of the bundle at the queue's front and tries it again after a pause,
  // or asks the player once the tries are used up.
  void RetryBundle();
  engine::Routine RetryBundleLater(float seconds);
  void ShowNetworkError(Step failed);
  void SetStatus(const std::string& text);
  void BuildScreen();

  std::string m_strPatchBase;  // patch server + "/Aos/" + data version + "/"
  std::string m_strMainBase;   // update server + "/Aos/" + cdn data version + "/"
  std::string m_strListURL;    // the list being fetched (for a retry)
  bool m_isListMain = false;
  int m_nBundleFails = 0;  // failed tries of the bundle at the queue's front
  Step m_failedStep = Step::None;
};

// Registers "TitleScene".
void RegisterTitleScene(engine::SceneManager& scenes);
