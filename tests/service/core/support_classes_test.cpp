/*
 * Covers the support pieces around the service core: the editor bridge, settings assets made by
 * type name, type lists by module, linker types that stand in for their bases, and two components
 * that switch off or destroy their object. Much of it rests on the type registry, where a textual
 * name leads to a type that must still work as its base. Most tests run on a plain booted engine.
 * The last uses a folder whose authored files name linker types, so that loading, lookup and use
 * are checked together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "scene_test_support.hpp"
#include "service/core/linker/linker_classes.hpp"
#include "service/core/settings/create_settings_asset.hpp"
#include "service/core/settings/editor_kwo_settings.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/settings/used_assemblies.hpp"
#include "service/core/utils/destroy_with_delay.hpp"
#include "service/core/utils/editor_bridge.hpp"
#include "service/core/utils/obsoleted_prefab_component.hpp"

namespace KWO::testing {
namespace {

using engine::Platform;

class SupportClassesTest : public ServiceTest {
 protected:
  void SetUp() override { Boot(); }
};

TEST_F(SupportClassesTest, TheEditorBridgeGivesThePlayerAnswersUnderEveryProfile) {
  engine_.facts().set_identifier("com.example.kitchen");
  engine_.facts().set_build_target(Platform::WindowsPlayer);
  struct Case {
    Platform profile;
    bool editor;
    Platform target;
  };
  // The build target is WindowsPlayer in both cases, but GetTargetPlatform uses it only in the
  // editor. The first case therefore answers LinuxPlayer, the running platform, and the second
  // WindowsPlayer.
  for (const Case& c : {Case{Platform::LinuxPlayer, false, Platform::LinuxPlayer},
                        Case{Platform::Editor, true, Platform::WindowsPlayer}}) {
    engine_.facts().set_platform(c.profile);
    EXPECT_EQ(EditorBridge::isEditor(), c.editor);
    EXPECT_TRUE(EditorBridge::isPlaying());
    // One key is asked twice with opposite defaults, and each time the default comes back, so no
    // stored preference decides the answer.
    EXPECT_TRUE(EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", true));
    EXPECT_FALSE(EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false));
    // Both calls are meant for an editor that is not playing. As isPlaying is true under either
    // profile, they refuse with false, and the null routine does no harm.
    EXPECT_FALSE(EditorBridge::DelayCallIfNotPlaying(WithToken<void()>(this, [] {})));
    EXPECT_FALSE(EditorBridge::StartRoutineIfNotPlaying(nullptr));
    EXPECT_FALSE(EditorBridge::DisplayDialog("Title", "Message", "Ok", "Cancel"));
    EXPECT_EQ(EditorBridge::GetTargetPlatform(), c.target);
    EXPECT_EQ(EditorBridge::GetApplicationBundle(Platform::IPhonePlayer), "com.example.kitchen");
    EXPECT_EQ(EditorBridge::LoadAssetAtPathOrFindType("Assets/Any.asset"), nullptr);
    EXPECT_EQ(EditorBridge::TryReplaceScriptLinkInAsset("Assets/Any.asset", "script"), nullptr);
    EXPECT_EQ(EditorKWOSettings::settings(), nullptr);
  }
}

TEST_F(SupportClassesTest, SettingsAssetsAreMadeFreshOfTheNamedTypeOrElseTheDeclaredOne) {
  const auto plain = Utils::CreateSettingsAsset<KWOSettingsData>("Assets/ProjectSettings.asset", true);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->first_scene_name, "MainMenu");

  const auto linked = Utils::CreateSettingsAssetWithType<EditorKWOSettingsData>("Assets/Editor.asset",
                                                                                EditorKWOSettings::kTypeName);
  // The pointer has the declared base type, but the object behind it must be the linker type that
  // kTypeName names.
  EXPECT_NE(dynamic_cast<const Linker::EditorKWOSettingsData*>(linked.get()), nullptr);
  EXPECT_EQ(linked->name_multilanguage_sounds_folder, "MultiLanguage");
  EXPECT_EQ(linked->name_nonlanguage_sounds_folder, "NonLanguage");

  // None of these names gives a usable type: the first is not registered, the next two belong to
  // types that are no EditorKWOSettingsData, and the last is empty. Each must end in an object of
  // the declared type, not in null.
  for (const char* name : {"KWO.NoSuchSettings, KWO.Core.Logic", "KWO.KWOSettingsData", "KWO.QuitMenu", ""}) {
    const auto fallback =
        Utils::CreateSettingsAssetWithType<EditorKWOSettingsData>("Assets/Editor.asset", name);
    ASSERT_TRUE(fallback) << name;
    // typeid compares the exact type of the object; a dynamic_cast to the base would also accept
    // the linker type and hide a wrong choice.
    EXPECT_EQ(typeid(*fallback), typeid(EditorKWOSettingsData)) << name;
    EXPECT_TRUE(fallback->always_local_url_in_editor);
  }

  // The game-module form names the type by its short name.
  const auto container = Utils::CreateSettingsAsset<KWOSettingsData>("Assets/ProjectSettings.asset",
                                                                     "Linker.ProjectSettingsContainer");
  EXPECT_NE(dynamic_cast<const Linker::ProjectSettingsContainer*>(container.get()), nullptr);
}

TEST_F(SupportClassesTest, TypesAreListedByTheModuleThatRegisteredThem) {
  EXPECT_TRUE(UsedAssemblies::TryGetTypes("Nope").empty());
  // No types are registered under these module names. The lookup answers with an empty list, so
  // callers can ask for an optional module without a check beforehand.
  for (std::string_view missing : {UsedAssemblies::custom_editor, UsedAssemblies::kwo_ads_editor,
                                   UsedAssemblies::asset_bundles_editor, UsedAssemblies::video}) {
    EXPECT_TRUE(UsedAssemblies::TryGetTypes(missing).empty()) << missing;
  }
  const std::vector<const engine::TypeInfo*> core = UsedAssemblies::TryGetTypes("service_core");
  ASSERT_FALSE(core.empty());
  EXPECT_EQ(core.front()->full_name, "KWO.NextFrameCall");
  // Gives an iterator into the list, so that two results can be compared by their place in it; an
  // unknown name gives end().
  const auto position = [&core](std::string_view name) {
    return std::ranges::find_if(core,
                                [name](const engine::TypeInfo* type) { return type->full_name == name; });
  };
  // This has to be settled before the order is compared. If the linker type were missing, its
  // position would be end(), and the comparison below would pass for the wrong reason.
  ASSERT_NE(position("KWO.Linker.ServiceFade"), core.end());
  EXPECT_LT(position("KWO.ServiceFade"), position("KWO.Linker.ServiceFade"));
  EXPECT_EQ(UsedAssemblies::TryGetType("service_core", "KWO.QuitMenu"),
            engine::TypeRegistry::instance().find("KWO.QuitMenu"));
  // KWO.QuitMenu does exist, but under service_core, so a query for another module must not find
  // it.
  EXPECT_EQ(UsedAssemblies::TryGetType("service_content", "KWO.QuitMenu"), nullptr);
  EXPECT_EQ(UsedAssemblies::TryGetType("service_core", "Nope"), nullptr);
}

TEST_F(SupportClassesTest, EveryLinkerTypeIsItsBaseUnderBothOfItsNames) {
  const auto& registry = engine::TypeRegistry::instance();
  for (const char* name :
       {"ServiceMessage", "WarningPanel", "Alignment", "CanvasBlocker", "DialoguePanel", "LanguageTextKey",
        "PausePanel", "PointerClickHandler", "QuitMenu", "SettingsPanel", "SlidingPanel", "SmartAspectRatio",
        "ServiceFade", "EditorKWOSettingsData"}) {
    const engine::TypeInfo* linked = registry.find(std::string("KWO.Linker.") + name);
    ASSERT_NE(linked, nullptr) << name;
    // Pointers are compared, because both names must lead to one and the same type entry and not
    // to two equal ones.
    EXPECT_EQ(registry.find(std::string("Linker.") + name), linked) << name;
    EXPECT_TRUE(linked->is_a(*registry.find(std::string("KWO.") + name))) << name;
    EXPECT_EQ(registry.find(name), registry.find(std::string("KWO.") + name))
        << "the short name stays the base's";
  }
  EXPECT_TRUE(
      registry.find("KWO.Linker.ProjectSettingsContainer")->is_a(*registry.find("KWO.KWOSettingsData")));
  // The linker panel must count as a DialoguePanel as well, not only as the SettingsPanel already
  // checked in the loop.
  EXPECT_TRUE(registry.find("KWO.Linker.SettingsPanel")->is_a(*registry.find("KWO.DialoguePanel")));
}

TEST_F(SupportClassesTest, AnObsoletedObjectIsReportedAndDeactivatedAtItsFirstFrame) {
  engine::SceneObject& object = engine_.create_object("OldBanner");
  object.add_component<ObsoletedPrefabComponent>().comment = "use the new banner";
  // Still active here, which ties the switch-off to the first frame and not to adding the
  // component.
  EXPECT_TRUE(object.active_self());
  Frames(1);
  EXPECT_FALSE(object.active_self());
  const std::string line = "Game object OldBanner on scene " + engine_.scenes().active().name() +
                           " are obsoleted: use the new banner";
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, line)) << line;
}

TEST_F(SupportClassesTest, DestroyWithDelayCountsScaledSecondsFromItsFirstFrame) {
  // A Ref turns false once its object is destroyed, so it can still be asked after the delay, when
  // a plain reference would dangle.
  const engine::Ref<engine::SceneObject> object = engine_.create_object("Crumbs").ref();
  object->add_component<DestroyWithDelay>();
  engine_.time().set_time_scale(0);
  // Fifty frames at time scale 0 add no scaled time. A delay counted in real time would have run
  // out here, and the object would be gone.
  Frames(50);
  EXPECT_TRUE(object);
  engine_.time().set_time_scale(1);
  // At 0.1 s a frame, 29 frames make 2.9 s and the two further ones 3.1 s. The component's default
  // delay must end between these points.
  Frames(29);
  EXPECT_TRUE(object);
  Frames(2);
  EXPECT_FALSE(object);
}

// Authored files that name the linker forms: a settings asset, a fade
// template with both forms of the fade, a warning panel template.
class LinkerAssetsTest : public LoaderFixture {
 protected:
  LinkerAssetsTest() : LoaderFixture("linker") {}
};

TEST_F(LinkerAssetsTest, AuthoredLinkerFormsWorkAsTheirBases) {
  EXPECT_NE(dynamic_cast<const Linker::ProjectSettingsContainer*>(&KWOSettings::settings()), nullptr);
  EXPECT_TRUE(KWOSettings::settings().scene_loader_debug);

  GoTo("Map");
  EXPECT_EQ(Active(), "Map");
  const engine::Ref<ServiceFade> fade = ServiceFade::agent();
  ASSERT_TRUE(fade);
  EXPECT_NE(dynamic_cast<const Linker::ServiceFade*>(fade.get()), nullptr);
  // The template carries both forms of the fade, yet one component may remain. The check above
  // shows that the linker form is the one that stays.
  EXPECT_EQ(fade->object().get_components<ServiceFade>().size(), 1u) << "one agent across both names";

  // The accept action is null on purpose: the button must still work without one, and pressing it
  // below disposes of the panel.
  WarningPanel& panel = WarningPanel::Show("Hello", false, true).OnAccept(nullptr, true);
  EXPECT_NE(dynamic_cast<const Linker::WarningPanel*>(&panel), nullptr);
  EXPECT_FALSE(panel.IsEmpty());
  EXPECT_EQ(panel.warning_text->text(), "Hello");
  panel.accept_button->on_click().invoke();
  EXPECT_TRUE(panel.IsDisposed());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace KWO::testing
