/*
 * Drives LoadAllLevelsData and LoadLevelIntroContent against a local HTTP server whose routes
 * answer with generated pictures or broken bodies. A test registers its routes, writes the
 * AllLevels resource and seeds stored links and cached files before the loader runs, because those
 * inputs decide what gets downloaded. Results are read back from the isImageLoaded flags, the
 * ImageUrlHaskelLevel_ keys, the cached files and the server's request counts. The panel tests go
 * one stage further and show what the loader left in the cache, which they reach through the
 * loader's shared instance.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "game/state/LoadAllLevelsData.h"
#include "game/state/LoadLevelIntroContent.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/TablesFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"

namespace game {
namespace {

using engine::LogLevel;
using Response = testing_support::HttpTestServer::Response;

// The eight bytes that open a PNG file. Both hex escapes end where they should, since neither "P"
// nor a backslash is a hex digit.
const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

// Copies by range, so zero bytes inside a picture survive; building the string from a bare char
// pointer would stop at the first one.
std::string AsText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A small picture with a different colour in every pixel.
engine::Texture Picture(int w, int h) {
  engine::Texture t(w, h);
  for (int y = 0; y < h; ++y) {
    // The casts prevent integer division, which would give 0 everywhere. In a 5 by 4 picture red
    // runs from 0 to 0.8 in steps of 0.2 and green from 0 to 0.75 in steps of 0.25, so swapped
    // rows or columns change the pixels.
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, {x / float(w), y / float(h), 0.25f, 1.0f});
  }
  return t;
}

std::string Png(int w, int h) { return AsText(engine::ImageCodec::EncodeToPNG(Picture(w, h))); }

// As JPEG, or as BMP, which the game does not read.
std::string Written(int w, int h, bool jpeg) {
  const engine::Texture t = Picture(w, h);
  std::string out;
  // stb takes a plain function pointer, so the lambda captures nothing and gets the output string
  // through ctx. It appends because stb may deliver a file in several pieces.
  auto append = [](void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
  };
  if (jpeg) {
    stbi_write_jpg_to_func(append, &out, w, h, 4, t.pixels().data(), 90);
  } else {
    stbi_write_bmp_to_func(append, &out, w, h, 4, t.pixels().data());
  }
  return out;
}
std::string Jpeg(int w, int h) { return Written(w, h, true); }
std::string Bmp(int w, int h) { return Written(w, h, false); }

// GoogleTest builds a new fixture for each test, so routes and request counts do not carry over
// from one test to the next.
class IntroImagesTest : public testing::TablesTest {
 protected:
  testing_support::HttpTestServer server;

  // An intro list whose entries link to these server paths ("" for no link).
  void WriteIntroList(const std::vector<std::string>& paths) {
    nlohmann::json list = nlohmann::json::array();
    // Texts and names count from 1 while entries count from 0: entry 0 reads "Intro 1", the text
    // of level 1.
    for (size_t i = 0; i < paths.size(); ++i) {
      list.push_back({{"IntroText", "Intro " + std::to_string(i + 1)},
                      {"IntroImageLink", paths[i].empty() ? "" : server.Url(paths[i])},
                      {"DestinationName", "Spot " + std::to_string(i + 1)},
                      {"isImageLoaded", false}});
    }
    // A braced pair that starts with a string becomes an object member, so the text has the form
    // {"_levelsData": [...]}.
    WriteResource("AllLevels", nlohmann::json{{"_levelsData", list}}.dump());
  }

  // Starts the loader and waits until its image check has ended.
  LoadAllLevelsData* RunLoader() {
    auto* loader =
        engine::GameObject::Create("LoadAllLevelsData")->AddComponent<LoadAllLevelsData>();
    // The step comes before the wait so that a check that has not begun is not mistaken for one
    // that has ended.
    tw.Step();
    // ASSERT needs a function that returns void, so a timeout is only recorded here and the loader
    // is returned all the same.
    EXPECT_TRUE(testing_support::StepUntil(tw, [&] { return !loader->fetching.IsRunning(); }));
    return loader;
  }

  // Collects the flags in list order, so one comparison covers every entry and shows which one
  // differs.
  std::vector<bool> Loaded(const LoadAllLevelsData& loader) {
    std::vector<bool> v;
    for (const auto& e : loader.LD._levelsData) v.push_back(e.isImageLoaded);
    return v;
  }

  // A file that cannot be read gives an empty string, which then fails the signature and content
  // checks.
  std::string CachedFile(int i) {
    return engine::Files::ReadAllBytes(LoadAllLevelsData::ImageFilePath(i)).value_or("");
  }
};

TEST_F(IntroImagesTest, ChangedLinksAreDownloadedAndCachedAsPng) {
  server.Route("/a.jpg", Response::Ok(Jpeg(5, 4), "image/jpeg"));
  server.Route("/b.png", Response::Ok(Png(3, 2), "image/png"));
  WriteIntroList({"/a.jpg", "/b.png", ""});
  // Entry 1 has a stored link that differs from its new one, while entry 0 has none stored. Both
  // must count as changed.
  engine::Prefs::SetString("ImageUrlHaskelLevel_1", server.Url("/old.png"));

  // RunLoader() would wait for the end of the check, so the loader is created by hand to look at
  // the request count partway through.
  auto* loader = engine::GameObject::Create("LoadAllLevelsData")->AddComponent<LoadAllLevelsData>();
  tw.Step(10);  // a third of a second
  EXPECT_EQ(server.RequestCount(), 0) << "the check waits half a second first";
  ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return !loader->fetching.IsRunning(); }));

  // The third entry has no link and counts as loaded without any download.
  EXPECT_EQ(Loaded(*loader), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(server.RequestCount("/a.jpg"), 1);
  EXPECT_EQ(server.RequestCount("/b.png"), 1);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    const std::string file = CachedFile(i);
    // Entry 0 was served as JPEG, so the PNG signature shows that the cache holds a re-encoded
    // picture and not the bytes received.
    EXPECT_TRUE(file.starts_with(kPngSignature));
    auto cached = engine::ImageCodec::Decode(file);
    // JPEG is lossy, so the cached pixels are compared with the decoded JPEG and not with
    // Picture(5, 4). The PNG step in between loses nothing, which allows an exact match.
    auto served = engine::ImageCodec::Decode(i == 0 ? Jpeg(5, 4) : Png(3, 2));
    ASSERT_TRUE(cached && served);
    EXPECT_EQ(cached->pixels(), served->pixels());
    EXPECT_EQ(engine::Prefs::GetString("ImageUrlHaskelLevel_" + std::to_string(i)),
              loader->LD._levelsData[i].IntroImageLink);
  }
  EXPECT_FALSE(tw.store().HasKey("ImageUrlHaskelLevel_2")) << "no link, nothing stored";
  EXPECT_EQ(tw.store().SaveCount(), 0) << "the links reach the device with the next save";
}

TEST_F(IntroImagesTest, UnchangedLinkIsNotFetchedUnlessItsFileIsGone) {
  server.Route("/kept.png", Response::Ok(Png(2, 2)));
  server.Route("/lost.png", Response::Ok(Png(2, 2)));
  WriteIntroList({"/kept.png", "/lost.png"});
  // Both stored links match the list, but only entry 0 gets a file, so the missing file is the
  // sole reason for a download.
  engine::Prefs::SetString("ImageUrlHaskelLevel_0", server.Url("/kept.png"));
  engine::Prefs::SetString("ImageUrlHaskelLevel_1", server.Url("/lost.png"));
  ASSERT_TRUE(engine::Files::WriteAllBytes(LoadAllLevelsData::ImageFilePath(0), Png(2, 2)));

  auto* loader = RunLoader();

  EXPECT_EQ(Loaded(*loader), (std::vector<bool>{true, true}));
  EXPECT_EQ(server.RequestCount("/kept.png"), 0);
  EXPECT_EQ(server.RequestCount("/lost.png"), 1);
  EXPECT_TRUE(CachedFile(1).starts_with(kPngSignature));
}

TEST_F(IntroImagesTest, FailedDownloadsLeaveTheEntryTheKeyAndTheOldFileAlone) {
  // The first two fail by status, the next four arrive as Ok responses whose bodies are no picture
  // the game can read, and the last is not HTTP. The body with the PNG signature gets past a check
  // of the first bytes and fails only when decoded.
  const Response failures[] = {
      Response::Status(404, "missing"),
      Response::Status(500),
      Response::Ok("these bytes are not a picture", "image/png"),
      Response::Ok(kPngSignature + "truncated", "image/png"),
      Response::Ok(Jpeg(6, 6).substr(0, 200), "image/jpeg"),
      Response::Ok(Bmp(2, 2), "image/bmp"),
      Response::Garbage("\x01\x02 not http at all\r\n\r\n"),
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.body);
    // A server per round starts its request counts at zero, so the counts of 1 below belong to
    // this failure alone.
    testing_support::HttpTestServer fresh;
    fresh.Route("/bad.png", failure);
    fresh.Route("/good.png", Response::Ok(Png(2, 3)));
    // The old image and link of entry 0 are from an earlier run.
    const std::string oldLink = fresh.Url("/old.png");
    engine::Prefs::SetString("ImageUrlHaskelLevel_0", oldLink);
    // The round before stored a link and a file for entry 1. Both go, so its success has to be
    // earned again; removing a file that is not there is no error.
    engine::Prefs::DeleteKey("ImageUrlHaskelLevel_1");
    std::filesystem::remove(LoadAllLevelsData::ImageFilePath(1));
    ASSERT_TRUE(engine::Files::WriteAllBytes(LoadAllLevelsData::ImageFilePath(0), Png(7, 7)));
    nlohmann::json list = {{{"IntroImageLink", fresh.Url("/bad.png")}},
                           {{"IntroImageLink", fresh.Url("/good.png")}}};
    WriteResource("AllLevels", nlohmann::json{{"_levelsData", list}}.dump());

    // The loader of the round before is dropped as the shared instance, so the new one does not
    // start as a second loader beside it.
    LoadAllLevelsData::instance.reset();
    auto* loader = RunLoader();

    EXPECT_EQ(Loaded(*loader), (std::vector<bool>{false, true})) << "the loop goes on";
    EXPECT_EQ(engine::Prefs::GetString("ImageUrlHaskelLevel_0"), oldLink);
    // Neither route serves a 7 by 7 picture, so equal bytes mean the old file was not overwritten.
    EXPECT_EQ(CachedFile(0), Png(7, 7));
    EXPECT_EQ(fresh.RequestCount("/bad.png"), 1);
    EXPECT_EQ(fresh.RequestCount("/good.png"), 1);
  }
}

TEST_F(IntroImagesTest, OfflineNothingIsFetchedAndNothingCountsAsLoaded) {
  server.Route("/a.png", Response::Ok(Png(2, 2)));
  WriteIntroList({"/a.png", ""});
  // Entry 0 has a matching link and file, and entry 1 has no link. Online both would count as
  // loaded, so two false flags show that the check did not run.
  engine::Prefs::SetString("ImageUrlHaskelLevel_0", server.Url("/a.png"));
  ASSERT_TRUE(engine::Files::WriteAllBytes(LoadAllLevelsData::ImageFilePath(0), Png(2, 2)));
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);

  auto* loader = engine::GameObject::Create("LoadAllLevelsData")->AddComponent<LoadAllLevelsData>();
  // Two seconds is well past the half second the check waits, so a request would have shown up by
  // now.
  tw.StepSeconds(2);

  EXPECT_FALSE(loader->fetching);
  EXPECT_EQ(Loaded(*loader), (std::vector<bool>{false, false}));
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_EQ(loader->LD._levelsData[0].IntroText, "Intro 1") << "the list itself still loads";
}

TEST_F(IntroImagesTest, IntroListFallsBackWhenItsTextIsBad) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no resource
    size_t entries;
    LogLevel level;  // of the line that says so
    const char* line;
  };
  // Unusable text falls back to 10 entries, but a valid empty list stays empty. In the last case
  // the list keeps its length of 2: the number given as IntroText reads as empty text, and "x"
  // holds its place as a blank entry, reported under its index 1.
  const Case cases[] = {
      {"missing", std::nullopt, 10, LogLevel::Warning, "AllLevels is missing"},
      {"not JSON", "{\"_levelsData\": [", 10, LogLevel::Error, "AllLevels is not a JSON object"},
      {"no list member", "{}", 10, LogLevel::Warning, "AllLevels has no \"_levelsData\""},
      {"empty list", "{\"_levelsData\": []}", 0, LogLevel::Warning, "\"_levelsData\" is empty"},
      {"nested 65,000 deep",
       R"({"_levelsData": [)" + std::string(65000, '[') + std::string(65000, ']') + "]}", 10,
       LogLevel::Error, "AllLevels is not a JSON object (the text nests deeper than 64 levels)"},
      {"list of the wrong type", "{\"_levelsData\": 5}", 10, LogLevel::Error, "not an array"},
      {"two entries, one bad", R"({"_levelsData": [{"IntroText": 3}, "x"]})", 2, LogLevel::Error,
       "entry 1 is not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // Removes the text of the round before, so a case without text really finds no resource.
    std::filesystem::remove(resources.Path() / "AllLevels.json");
    if (c.text) WriteResource("AllLevels", *c.text);
    auto* loader = engine::GameObject::Create("L")->AddComponent<LoadAllLevelsData>();
    // Called directly and without stepping the world, so only the reading of the list is tested
    // here.
    loader->LoadLevelData();
    EXPECT_EQ(loader->LD._levelsData.size(), c.entries);
    EXPECT_TRUE(log.Contains(c.level, c.line));
    for (const auto& e : loader->LD._levelsData) EXPECT_TRUE(e.IntroText.empty());
  }
}

// The intro panel of the level being played, with its text and raw image.
class IntroPanelTest : public IntroImagesTest {
 protected:
  // Tests compare the pointer and not the pixels, so even a replacement that looks the same would
  // be noticed.
  std::shared_ptr<engine::Texture> defaultImage =
      std::make_shared<engine::Texture>(8, 8, "default");

  LoadLevelIntroContent* StartPanel(int level) {
    // The level and both elements must be set before the step below, in which the panel starts and
    // picks its image.
    VornGameConstants::currentLevelNumber = level;
    engine::GameObject* root = engine::CreateUiObject("IntroPanel", nullptr);
    auto* panel = root->AddComponent<LoadLevelIntroContent>();
    panel->IntroText =
        engine::CreateUiObject("Text", &root->transform())->AddComponent<engine::Text>();
    panel->Image =
        engine::CreateUiObject("Image", &root->transform())->AddComponent<engine::RawImage>();
    panel->Image->texture(defaultImage);
    tw.Step();
    return panel;
  }
  static std::shared_ptr<engine::Texture> Shown(LoadLevelIntroContent* panel) {
    return panel->Image->texture();
  }
};

TEST_F(IntroPanelTest, ShowsTheCachedImageOfTheCurrentLevel) {
  server.Route("/1.png", Response::Ok(Png(2, 2)));
  server.Route("/2.png", Response::Ok(Png(6, 5)));
  WriteIntroList({"/1.png", "/2.png"});
  RunLoader();

  // Levels count from 1, so level 2 shows entry 1, the 6 by 5 picture.
  auto* panel = StartPanel(2);
  auto shown = Shown(panel);
  ASSERT_NE(shown, defaultImage);
  EXPECT_EQ(shown->width(), 6) << "the image's own size replaces 250 x 250";
  EXPECT_EQ(shown->height(), 5);
  EXPECT_EQ(shown->pixels(), Picture(6, 5).pixels());
  panel->LoadText();
  EXPECT_EQ(panel->IntroText->text(), "Intro 2");
}

TEST_F(IntroPanelTest, KeepsTheDefaultImageWhenThereIsNothingGoodToShow) {
  server.Route("/1.png", Response::Ok(Png(2, 2)));
  WriteIntroList({"/1.png", ""});
  RunLoader();
  ASSERT_TRUE(LoadAllLevelsData::instance->LD._levelsData[1].isImageLoaded)
      << "an empty link counts as loaded without a file";

  EXPECT_EQ(Shown(StartPanel(2)), defaultImage) << "loaded, but no file";
  EXPECT_EQ(Shown(StartPanel(11)), defaultImage) << "no such entry";
  EXPECT_EQ(Shown(StartPanel(0)), defaultImage) << "no such entry";
  // The temporary stream closes at the end of this statement, so the junk is on disk before the
  // next panel starts.
  std::ofstream(LoadAllLevelsData::ImageFilePath(0), std::ios::binary | std::ios::trunc) << "junk";
  EXPECT_EQ(Shown(StartPanel(1)), defaultImage) << "a file that does not decode";
  // With a good file put back, the cleared flag is all that keeps the default image in place.
  LoadAllLevelsData::instance->LD._levelsData[0].isImageLoaded = false;
  ASSERT_TRUE(engine::Files::WriteAllBytes(LoadAllLevelsData::ImageFilePath(0), Png(2, 2)));
  EXPECT_EQ(Shown(StartPanel(1)), defaultImage) << "not marked loaded in this run";
}

TEST_F(IntroPanelTest, WithoutTheIntroListThePanelKeepsItsDefaults) {
  // No loader is created in this test, so the panel has no list to read from.
  auto* panel = StartPanel(1);
  panel->LoadText();
  EXPECT_EQ(Shown(panel), defaultImage);
  EXPECT_EQ(panel->IntroText->text(), "");

  // A panel whose content left out its elements does nothing either.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<LoadLevelIntroContent>();
  // The test passes if neither the start nor LoadText() crashes on the unset text and image.
  tw.Step();
  bare->LoadText();
}

TEST_F(IntroImagesTest, SaveLevelDataWritesTheListToTheDataFolder) {
  WriteIntroList({"/x.png"});
  auto* loader = engine::GameObject::Create("L")->AddComponent<LoadAllLevelsData>();
  // Loading by hand without a step starts no download, so "/x.png" needs no route.
  loader->LoadLevelData();
  loader->SaveLevelData();
  // The saved file has no extension, unlike the AllLevels.json resource the list was read from.
  auto text = engine::Files::ReadAllBytes(data.Path() / "AllLevels");
  ASSERT_TRUE(text);
  AllLevelData back;
  ASSERT_TRUE(AllLevelData::FromJson(*text, back));
  ASSERT_EQ(back._levelsData.size(), 1u);
  EXPECT_EQ(back._levelsData[0].IntroImageLink, server.Url("/x.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "path....." + data.Path().string()));
}

}  // namespace
}  // namespace game
