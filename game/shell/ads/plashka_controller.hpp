#pragma once

#include <optional>

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/image.hpp"

namespace KWO {

// A backing plate under the small banner, sized like a 320 x 50 banner at
// the screen's dpi. It survives scene loads after its first frame and starts
// hidden; scenes bind Show_Plashka and Get_Size_Banner to UI or animation
// events.
class Plashka_Controller : public engine::Script {
 public:
  // The device's display size in pixels, read from the Android activity at
  // first use; 0 x 0 (with a warning) where the bridge is unavailable.
  struct DisplayMetricsAndroid {
    static int HeightPixels();
    static int WidthPixels();
  };

  struct State {
    struct Pixels {
      int height = 0;
      int width = 0;
    };
    explicit State(engine::Engine&) {}
    engine::Ref<Plashka_Controller> Instance;
    std::optional<Pixels> displayMetrics;
  };

  engine::Ref<engine::ui::Image> Plashka;

  // The last created controller; empty once it was destroyed.
  static engine::Ref<Plashka_Controller> Instance();

  void awake() override;
  void start() override;

  void Show_Plashka(bool stat);
  // Logs the screen, display and banner sizes and the plate's scale (local,
  // then world), then sizes the plate.
  void Get_Size_Banner();
};

}  // namespace KWO
