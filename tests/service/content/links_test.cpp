/*
 * Tests the buttons that open web addresses and the cache of promotion icons. A recording opener
 * takes the place of a real one, so clicks leave their addresses in a list that is compared in
 * order. Components are put on new scene objects and clicked directly, while Step runs the frame
 * in which a policy button may hide itself. The icon tests write files to the storage path and
 * read them back, and the damaged ones must be gone afterwards.
 */
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/app/url_opener.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"
#include "platform_fixture.hpp"
#include "service/content/links/external_link_component.hpp"
#include "service/content/links/open_policy_url.hpp"
#include "service/content/links/open_url.hpp"
#include "service/content/links/texture2d_utils.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO::testing {
namespace {

class LinksTest : public PlatformServiceTest {
 protected:
  // The name selects the settings the engine starts with, so a derived fixture can run the same
  // helpers on other addresses.
  explicit LinksTest(const std::string& fixture = "plain") : PlatformServiceTest(fixture) {
    auto opener = std::make_unique<engine::RecordingUrlOpener>();
    // The plain pointer is taken before the move, which leaves the unique_ptr null. The engine
    // owns the opener from then on, so opener_ is valid only while that opener stays installed.
    opener_ = opener.get();
    engine_.facts().set_url_opener(std::move(opener));
  }
  static void Click(PointerClickBase& target) {
    engine::ui::PointerEventData data;
    target.on_pointer_click(data);
  }
  template <class T>
  T& Make(const char* name) {
    // The object is already active when the component is added. A test that must set fields before
    // activation builds its object by hand instead.
    return engine_.create_object(name).add_component<T>();
  }

  engine::RecordingUrlOpener* opener_ = nullptr;
};

TEST_F(LinksTest, PolicyAndTermsLinksOpenThePlatformsAddressAndAnEmptyOneHidesTheButton) {
  auto& policy = Make<OpenPolicyURL>("Policy");
  auto& terms = Make<OpenPolicyURL>("Terms");
  terms.openTermsOfUse = true;
  Step();
  Click(policy);
  Click(terms);
  // The platform changes after the first frame, and the same button then opens the iPhone terms.
  // The address is therefore looked up at the click and not kept from the start.
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  Click(terms);
  EXPECT_THAT(opener_->opened(),
              ::testing::ElementsAre(KWOSettings::settings().android_policy_url,
                                     KWOSettings::settings().android_terms_url, KWOSettings::settings().ios_terms_url));

}

// The settings of this fixture have no iPhone policy address.
class EmptyPolicyTest : public LinksTest {
 protected:
  EmptyPolicyTest() : LinksTest("store") {}
};

TEST_F(EmptyPolicyTest, AnEmptyPolicyAddressHidesItsButtonAtTheFirstFrame) {
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  auto& hidden = Make<OpenPolicyURL>("Hidden");
  auto& terms = Make<OpenPolicyURL>("Terms");
  terms.openTermsOfUse = true;
  // Adding the component does not hide the button yet; that happens in the first frame. The terms
  // button next to it stays, because only the policy address is empty.
  EXPECT_TRUE(hidden.object().active_self());
  Step();
  EXPECT_FALSE(hidden.object().active_self());
  EXPECT_TRUE(terms.object().active_self());
}

TEST_F(LinksTest, AnAddressLinkOpensTheIPhoneOverrideOnlyOnIPhone) {
  auto& link = Make<OpenURL>("Link");
  // The override is ignored on the first click, used on iPhone, and passed over again once it is
  // empty. In the first and last case the link falls back to its own default address.
  link.overrideForIOS = "https://apps.store.invalid/app/id42";
  Click(link);
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  Click(link);
  link.overrideForIOS.clear();
  Click(link);
  EXPECT_THAT(opener_->opened(), ::testing::ElementsAre("https://maker.invalid/", "https://apps.store.invalid/app/id42",
                                                        "https://maker.invalid/"));
}

// Only its place in the view order matters here, so it has nothing to do when its visibility
// changes.
class DialogView final : public IOrderedView {
 public:
  void OnVisibilityChanged(bool) override {}
};

TEST_F(LinksTest, AStaticLinkRegistersLowestAndHidesUnderADialog) {
  engine::SceneObject& object = engine_.create_object("Link");
  // Activation registers the link with the view manager. The object is switched off first so that
  // is_static and both listeners are in place by then.
  object.set_active(false);
  auto& link = object.add_component<ExternalLinkComponent>();
  link.is_static = true;
  std::vector<std::string> heard;
  link.OnExternalLinkShow.add_listener([&] { heard.push_back("show"); });
  link.OnExternalLinkHide.add_listener([&] { heard.push_back("hide"); });
  object.set_active(true);
  ASSERT_NE(OrderedViewsManager::lowestNode(), nullptr);
  EXPECT_EQ(OrderedViewsManager::lowestNode()->order, ExternalLinkComponent::kStaticOrder);

  const auto dialog = std::make_shared<DialogView>();
  // Order 0 lies above the link's static order, so the dialog covers the link and the link hears
  // "hide". Removing the dialog uncovers it again.
  OrderedViewsManager::AddView(dialog, 0);
  EXPECT_EQ(heard.back(), "hide");
  OrderedViewsManager::RemoveView(dialog);
  EXPECT_EQ(heard.back(), "show");
  // Deactivation takes the link out of the view order. It was the last view there, so no lowest
  // node remains.
  object.set_active(false);
  EXPECT_EQ(OrderedViewsManager::lowestNode(), nullptr);
}

TEST_F(LinksTest, APromoIconIsCachedUnderTheAliasAndLoadsBackAsACentredSprite) {
  auto texture = engine::Texture::create(3, 2);
  // One red pixel in the far corner of a 3 x 2 picture shows whether size and position survive
  // saving and loading; a flipped or turned picture would have it elsewhere.
  texture->set_pixel32(2, 1, {255, 0, 0, 255});
  // The part from the slash on is dropped for the file name: "12345/extra" is stored as 12345.png
  // and found again as "12345".
  Texture2DUtils::CacheLikeIconFor("12345/extra", *texture);
  const std::string path = engine_.facts().persistent_data_path() + "/KWOPromo/12345.png";
  EXPECT_TRUE(engine::fs::file_exists(path));
  const auto sprite = Texture2DUtils::TryLoadIconFor("12345");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 3);
  EXPECT_EQ(sprite->texture()->get_pixels32(2, 1, 1, 1)[0], (engine::Color32{255, 0, 0, 255}));
  // An unknown or empty name is an ordinary miss: null comes back and nothing is logged as an
  // error, unlike with a damaged file.
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor("absent"), nullptr);
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor(""), nullptr);
  EXPECT_EQ(log_.count(engine::LogLevel::Error) + log_.count(engine::LogLevel::Exception), 0U);
}

struct CorruptCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

class CorruptIconTest : public LinksTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptIconTest, ACorruptOrOversizedCachedIconIsRefusedLoggedAndDeleted) {
  const std::string path = *ConstSettings::GetStorageIconPath("broken");
  ASSERT_TRUE(engine::fs::write_bytes(path, GetParam().bytes));
  // A file that cannot be used gives no sprite, is logged with its path and is deleted, so the
  // next attempt does not meet the same bad file.
  EXPECT_EQ(Texture2DUtils::TryLoadSprite(path), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Can't read content at " + path));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Read texture"));
  EXPECT_FALSE(engine::fs::file_exists(path));
}

std::vector<std::uint8_t> TwentyMebibytePng() {
  std::vector<std::uint8_t> bytes = engine::encode_png(engine::CpuImage::filled(1, 1, {0, 0, 0, 255}));
  // 20 << 20 is 20,971,520 bytes. The zeros follow a complete 1 x 1 picture, so it is the file's
  // size that the loader has to object to.
  bytes.resize(std::size_t{20} << 20, 0);
  return bytes;
}

// A PNG header claiming 9000 x 9000 pixels with one real pixel's data.
std::vector<std::uint8_t> HugeClaimPng() {
  std::vector<std::uint8_t> bytes = engine::encode_png(engine::CpuImage::filled(1, 1, {0, 0, 0, 255}));
  // In a PNG the width starts at byte 16 and the height at byte 20, after the 8-byte signature and
  // the 8 bytes of chunk length and type. Both are stored with the high byte first: 0x2328 is 35 *
  // 256 + 40 = 9000.
  for (const int offset : {16, 20}) {
    bytes[offset] = 0;
    bytes[offset + 1] = 0;
    bytes[offset + 2] = 0x23;
    bytes[offset + 3] = 0x28;
  }
  return bytes;
}

// The last argument names each case after its name field. GoogleTest accepts only letters, digits
// and underscores there, so these names have no spaces.
INSTANTIATE_TEST_SUITE_P(Files, CorruptIconTest,
                         ::testing::Values(CorruptCase{"NotAPicture", {'n', 'o', 'p', 'e'}},
                                           CorruptCase{"CutPng", std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}},
                                           CorruptCase{"TwentyMebibytes", TwentyMebibytePng()},
                                           CorruptCase{"HugeClaim", HugeClaimPng()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace KWO::testing
