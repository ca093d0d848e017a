#pragma once

#include <vector>

#include "engine/core/engine.hpp"
#include "service/core/ads/ad_position.hpp"

namespace KWO {

// A request to the small banner, as the banner lifecycle will receive it.
struct BannerRequest {
  enum class Kind { SetPosition, Show, Hide };
  Kind kind = Kind::Show;
  AdPosition position = AdPosition::Undefined;  // for SetPosition
  bool operator==(const BannerRequest&) const = default;
};

// The static ads front, before any mediation is attached: no ad ever shows.
// An interstitial request ends on the next frame the way a refused one does
// (the fullscreen flag of AdsInterop is set false, raising its event), so a
// transition waiting for the ad's end goes on. Banner requests are recorded
// for the banner lifecycle and show nothing. Main thread only.
class AdsManager {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    std::vector<BannerRequest> banner_requests;
  };

  static void ShowInterstitial();
  static void SetBannerPosition(AdPosition position);
  static void ShowSmallBanner();
  static void HideSmallBanner();
  // The banner requests made so far, oldest first.
  static const std::vector<BannerRequest>& BannerRequests();

 private:
  static void InterstitialClosed();
};

}  // namespace KWO
