/*
 * Builds the hidden menu's page from top to bottom, one stage a frame, and closes it again.
 * CreateGUI starts a routine whose stages depend on their order: the container sets up the scroll
 * content and the loading overlay, FindExtensions sorts the rows, and the later stages place their
 * parts. contentHeight_ is the shared cursor: a part is placed at that depth, then the cursor
 * moves down and the content is resized. Contributed functions of the row table run guarded, so
 * one that throws a std::exception costs its own part and not the page.
 */
#include "service/content/hidden_menu/hidden_window.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app/application_facts.hpp"
#include "engine/app/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/outline.hpp"
#include "engine/ui/scrollbar.hpp"
#include "service/content/hidden_menu/hidden_information.hpp"
#include "service/content/hidden_menu/test_helper.hpp"
#include "service/content/platform_services/in_app_review.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace KWO {

namespace ui = engine::ui;
using Utility::HiddenMenuContribution;
using Utility::HiddenMenuExtension;

namespace {

constexpr float kInformationLineHeight = 30;

ui::RectTransform& RectOf(engine::SceneObject& object) { return *ui::rect_of(object.transform()); }

// Runs the rows of one kind in the span's order. A row that fails is logged and skipped, and the
// caller does not learn of it.
void RunRows(std::span<const HiddenMenuContribution> rows, HiddenMenuExtension kind,
             const std::function<void(const HiddenMenuContribution&)>& run) {
  for (const HiddenMenuContribution& row : rows) {
    if (row.type == kind) Utility::AttachGuarded(row, [&] { run(row); });
  }
}

int LineCount(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// Only a view of the rows is stored; the caller's array must live until FindExtensions has copied
// it, some frames after CreateGUI.
HiddenWindow::HiddenWindow(std::string backToSceneName, std::span<const HiddenMenuContribution> rows)
    : CanvasConstructor("HiddenMenu", CreateSimpleCanvas()), backToSceneName(std::move(backToSceneName)), rows_(rows) {}

float HiddenWindow::SafeAreaTopOffset(float canvasHeight, float screenHeight, const engine::Rect& safeArea) {
  if (screenHeight <= 0) return 0;
  // The safe area's top edge is y + height, as y counts from the bottom. A 1000 unit canvas on a
  // 2000 pixel screen with a safe area from 100 to 1900 gives 1000 * (100 / 2000) = 50.
  return canvasHeight * ((screenHeight - (safeArea.y + safeArea.height)) / screenHeight);
}

void HiddenWindow::CreateGUI() {
  // `next` lives in the lambda and keeps the stage between frames. `this` is a plain pointer, so
  // the window must not be freed before the last stage.
  auto step = [this, next = 0]() mutable -> std::optional<engine::Yield> {
    switch (next++) {
      case 0: return engine::next_frame();
      case 1: CreateMainContainer(); return engine::next_frame();
      case 2: FindExtensions(); return engine::next_frame();
      case 3: AddInformation(); return engine::next_frame();
      case 4: AddControls(); return engine::next_frame();
      case 5: AddBlocks(); return std::nullopt;
      default: return std::nullopt;
    }
  };
  CoroutineHandler::Start(std::make_shared<engine::StepRoutine<decltype(step)>>(step));
}

void HiddenWindow::CreateMainContainer() {
  const engine::Screen& screen = engine::Engine::current().facts().screen();
  const auto width = static_cast<float>(screen.width());
  const auto height = static_cast<float>(screen.height());
  const engine::Rect& safe = screen.safe_area();
  ui::RectTransform* canvas = ui::rect_of(*baseTran->object().transform().parent());
  safeAreaTopOffset = SafeAreaTopOffset(canvas ? canvas->rect().height : 0, height, safe);
  baseObject->add_component<ui::Image>().set_color({0, 0.208F, 0.208F, 1});
  ui::RectTransform* viewRect = nullptr;
  ui::RectTransform& content = AddRectView(*baseTran, 1000, viewRect);
  // Insets the view at the sides: on a 2000 pixel width a safe area with x 100 and width 1800
  // gives anchors 0.05 and 0.95. A zero width would divide by zero.
  if (width > 0) {
    viewRect->set_anchor_min({safe.x / width, 0});
    viewRect->set_anchor_max({(safe.x + safe.width) / width, 1});
  }
  // Goes with the rightScrollOffset that SetContentHeight takes off the width, to leave the strip
  // at the right edge to the scrollbar: 25 units narrower, 12.5 to the left.
  content.set_anchored_position({-rightScrollOffset / 2, 0});
  mainContentTran = content.ref_as<ui::RectTransform>();
  auto* scroll = viewRect->object().get_component<ui::ScrollView>();
  mainScrollRect = scroll->ref_as<ui::ScrollView>();

  engine::SceneObject& bar = AddObject("Scroll", *viewRect, {1, 0, 1, 1}, {0, 0, rightScrollOffset, 0}, {1, 0.5F});
  bar.add_component<ui::Image>().set_color({1, 1, 1, 0.7F});
  auto& scrollbar = bar.add_component<ui::Scrollbar>();
  scrollbar.direction = ui::FillDirection::BottomToTop;
  engine::SceneObject& handle = AddObject("Handle", RectOf(bar), {0, 0, 1, 1}, {0, 0, 0, 0}, {0.5F, 0.5F});
  handle.add_component<ui::Image>().set_color({0.63F, 1, 0.63F, 1});
  scrollbar.handle_rect = RectOf(handle).ref_as<ui::RectTransform>();
  scroll->vertical_scrollbar = scrollbar.ref_as<ui::Scrollbar>();
  scroll->vertical_scrollbar_visibility = ui::ScrollbarVisibility::AutoHide;

  engine::SceneObject& loading = AddObject("Loading", *baseTran, {0, 0, 1, 1}, {0, 0, 0, 0}, {0.5F, 0.5F});
  loading.add_component<ui::Image>().set_color({0.6F, 0.6F, 0.6F, 0.7F});
  loadingOverlay_ = loading.ref();
  engine::SceneObject& progress =
      AddObject("Progress", RectOf(loading), {0.1F, 0.5F, 0.2F, 0.5F}, {0, 0, 0, singleControllLineHeight}, {0, 0.5F});
  progress.add_component<ui::Image>().set_color({0.3F, 1, 0.3F, 1});
  loadProgressRect = RectOf(progress).ref_as<ui::RectTransform>();
  contentHeight_ = safeAreaTopOffset + 5;
}

void HiddenWindow::FindExtensions() {
  extensions = Utility::SortedByPriority(rows_);
  SetProgress(0.4F);
}

void HiddenWindow::SetProgress(float x) {
  // The bar's left end stays at 0.1, so x is where the right end stands across the overlay and not
  // the share of work done.
  if (loadProgressRect) loadProgressRect->set_anchor_max({x, 0.5F});
}

void HiddenWindow::SetContentHeight() {
  if (mainContentTran) mainContentTran->set_size_delta({-rightScrollOffset, contentHeight_});
}

std::string HiddenWindow::InformationText() const {
  const engine::ApplicationFacts& facts = engine::Engine::current().facts();
  const engine::SystemInfo& system = facts.system_info();
  std::string text = facts.identifier() + ": <b>" + facts.version_text() + "</b>\n";
  text += "Engine <b>" + system.engine_version + "</b>" + " Prototype: <b>" + std::string(ConstSettings::version) +
          "</b>\n";
  text += "Core: " + std::to_string(system.processor_count) + "x" + std::to_string(system.processor_frequency_mhz) +
          "hz " + system.operating_system + " RAM: " + std::to_string(system.system_memory_mb) +
          " GPU: " + std::to_string(system.graphics_memory_mb) + "\n";
  // Rows get the text itself by reference and may add to it; what a row wrote before failing
  // stays.
  RunRows(extensions, HiddenMenuExtension::BuildInfo, [&](const HiddenMenuContribution& row) { row.build_info(text); });
  // A closing newline would make LineCount add an empty line to the height. Three lines take 3 *
  // 30 = 90 units.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void HiddenWindow::AddInformation() {
  const std::string information = InformationText();
  const float height = kInformationLineHeight * static_cast<float>(LineCount(information));
  ui::Text& text = AddText(*mainContentTran, {0, 1, 1, 1}, {0, -contentHeight_, 0, height}, {0.5F, 1});
  text.object().set_name("Information");
  text.set_color({1, 1, 1, 1});
  text.edit([](ui::UiTextSettings& s) {
    s.alignment = engine::TextAnchor::UpperCenter;
    s.best_fit = true;
    s.best_fit_max = 30;
  });
  text.set_text(information);
  text.object().add_component<ui::Outline>();
  contentHeight_ += height;
  SetContentHeight();
  SetProgress(0.5F);
}

void HiddenWindow::AddControls() {
  // The height is zero until CreateControlArea has placed the rows and returned their sum.
  engine::SceneObject& area = AddObject("Controls", *mainContentTran, {0, 1, 1, 1}, {0, -contentHeight_, 0, 0}, {0, 1});
  area.add_component<ui::VerticalLayout>();
  ui::RectTransform& areaRect = RectOf(area);
  const float height = CreateControlArea(areaRect);
  areaRect.set_size_delta({0, height});
  contentHeight_ += height;
  SetContentHeight();
  SetProgress(0.7F);
}

float HiddenWindow::CreateControlArea(ui::RectTransform& area) {
  float height = singleControllLineHeight;
  ui::RectTransform& first = *ui::rect_of(AddHorizontal(area).object().transform());
  AddButton(first, "Rate app", [] { OpenRateAppURL(); });
  AddToggle(first, "Test Helper", TestHelper::Exists(), [](ChangeToggle&, bool on) { TestHelper::ToggleTestHelper(on); });
  AddButton(first, "Clear data", [] { ClearData(); });
  AddButton(first, "Close", [this] { CloseWindow(); });

  const engine::Screen& screen = engine::Engine::current().facts().screen();
  const int perRow = UtilitiesPerRow(screen.width() > screen.height());
  int placed = 0;
  ui::RectTransform* row = nullptr;
  RunRows(extensions, HiddenMenuExtension::Utility, [&](const HiddenMenuContribution& contribution) {
    // A new row opens at counts 0, perRow and so on: nine utilities at 7 a row take two rows, 140
    // units. The count rises before attach, so a failing utility still uses up its place.
    if (placed % perRow == 0) {
      row = ui::rect_of(AddHorizontal(area).object().transform());
      height += singleControllLineHeight;
    }
    ++placed;
    contribution.attach(*row);
  });

  HiddenInformation::State& state = HiddenInformation::state();
  // One line is reserved for each listener, whatever it adds.
  height += singleControllLineHeight * static_cast<float>(state.onCreateGUI.Count());
  state.onCreateGUI.Invoke(area);

  for (const HiddenMenuContribution& line : extensions) {
    if (line.type != HiddenMenuExtension::GUILine) continue;
    // Loops here instead of using RunRows because the height may grow only when the attach
    // succeeded.
    if (Utility::AttachGuarded(line, [&] { line.attach(area); })) height += singleControllLineHeight;
  }
  return height;
}

void HiddenWindow::AddBlocks() {
  // A block gets the current depth and returns the new one. If it throws, the assignment does not
  // happen and the next block starts at the same depth.
  RunRows(extensions, HiddenMenuExtension::GUIBlock,
          [&](const HiddenMenuContribution& row) { contentHeight_ = row.block(*mainContentTran, contentHeight_); });
  SetContentHeight();
  if (loadingOverlay_) engine::Engine::current().destroy(*loadingOverlay_);
}

void HiddenWindow::CloseWindow() {
  // OnClosed rows run before the load is requested, so they come ahead of the scene change.
  RunRows(extensions, HiddenMenuExtension::OnClosed, [](const HiddenMenuContribution& row) { row.closed(); });
  auto operation = engine::Engine::current().scenes().load_async(backToSceneName, engine::LoadSceneMode::Single);
  LoadableExtensions::OnComplete(operation, [](engine::AsyncOp*) { CanvasConstructor::CreateEventSystemIfNotExist(); });
}

void HiddenWindow::OpenRateAppURL() { Services::InAppReview::Launch(); }

void HiddenWindow::ClearData() {
  // Deletion comes first, so that the save asked for next covers the emptied store.
  engine::Engine::current().prefs().delete_all();
  NextFrameCall::SavePrefs();
}

}  // namespace KWO
