/*
 * Drives the fetch of the probability page without a network. A crawl hands its request to a
 * client that only stores it; the test then calls the stored handlers in the server's place, the
 * status before the body, or a failure alone. The outcome is read from the captured log. The last
 * test sends the same client through the whole app.
 */
#include "net/crawling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/temset_app.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// Keeps every request; the test answers them as a server would, in any order.
struct FakeClient : HttpClient {
  struct Request {
    HttpGet get;
    HttpHandlers handlers;
  };
  std::vector<Request> requests;
  // Calls no handler, so Crawl() is back before its answer exists. The handlers are moved into the
  // list because they have to outlive this call.
  void Get(const HttpGet& get, HttpHandlers handlers) override { requests.push_back({get, std::move(handlers)}); }
};

constexpr const char* kNotSet = "큐브 확률 페이지: 사이트 주소가 설정되지 않아 가져오지 않습니다.";

// The client stands before crawling, which is given its address: members are built in this order
// and destroyed in reverse.
struct Crawl : ::testing::Test {
  testing::LogCapture log;
  FakeClient client;
  Crawling crawling{&client, {"https://probe.test", 2'000, 64}};
  // An error a test expects has to be taken out with TakeErrors() first, or it is still there at
  // this check.
  void TearDown() override { ExpectNoErrorsLeft(log); }
};

TEST_F(Crawl, AsksForTheGuidePageWithTheLimitsAndReturnsAtOnce) {
  crawling.Crawl();
  ASSERT_EQ(client.requests.size(), 1u);
  EXPECT_EQ(client.requests[0].get.url, "https://probe.test/Guide/OtherProbability/cube/red");
  EXPECT_EQ(client.requests[0].get.timeoutMilliseconds, 2'000);
  EXPECT_EQ(client.requests[0].get.bodyLimit, 64u);
  EXPECT_TRUE(log.debug.empty());  // nothing before an answer
  // Both trailing slashes go before the path is joined on, so the address has no empty segment.
  EXPECT_EQ(Crawling::PageAddress("http://127.0.0.1:8080//"), "http://127.0.0.1:8080/Guide/OtherProbability/cube/red");

  const CrawlSettings defaults;
  EXPECT_EQ(defaults.timeoutMilliseconds, 15'000);
  EXPECT_EQ(defaults.bodyLimit, 1'048'576u);
  EXPECT_EQ(defaults.siteAddress, "");
}

TEST_F(Crawl, ReadsTheBodyOfASuccessOnlyAndLogsOtherStatusesWithTheirCode) {
  const struct {
    int status;
    bool read;
  } cases[] = {{200, true}, {204, true}, {299, true}, {199, false}, {301, false}, {404, false}, {500, false}};
  for (const auto& c : cases) {
    crawling.Crawl();
    // Requests of earlier rounds stay in the list, so the newest is at the back. The handler's
    // result says whether the body is wanted, which holds from 200 to 299.
    const bool read = client.requests.back().handlers.onStatus(c.status);
    EXPECT_EQ(read, c.read) << c.status;
    const std::vector<std::string> expected =
        c.read ? std::vector<std::string>{} : std::vector<std::string>{"서버에서 오류를 반환했습니다. 반환코드 = " + std::to_string(c.status)};
    EXPECT_EQ(log.TakeErrors(), expected) << c.status;
  }
  EXPECT_TRUE(log.debug.empty());
}

TEST_F(Crawl, TheBodyIsOneDebugEntryAndACutOneSaysSo) {
  crawling.Crawl();
  client.requests[0].handlers.onStatus(200);
  client.requests[0].handlers.onBody("<html>\n<p>레드 큐브</p>\n</html>", false);
  EXPECT_EQ(log.debug, std::vector<std::string>{"<html>\n<p>레드 큐브</p>\n</html>"});

  // Cut inside 다 (EB 8B A4): the entry ends with the last whole character.
  log.debug.clear();
  crawling.Crawl();
  client.requests[1].handlers.onStatus(200);
  // Six bytes of whole characters and two of a three-byte one. The flag alone marks the body as
  // cut: these 8 bytes are below the limit of 64 that the notice names.
  client.requests[1].handlers.onBody("가나\xEB\x8B", true);
  EXPECT_EQ(log.debug, (std::vector<std::string>{"가나", "큐브 확률 페이지: 본문이 64바이트를 넘어 앞부분만 기록했습니다."}));
}

TEST_F(Crawl, AFailureGoesToTheErrorLogAndNothingElse) {
  crawling.Crawl();
  client.requests[0].handlers.onFailure("Connection refused");
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"큐브 확률 페이지를 가져오지 못했습니다: Connection refused"});
  EXPECT_TRUE(log.debug.empty());
}

TEST_F(Crawl, WithoutASiteNothingIsAskedAndOneLineSaysSo) {
  Crawling none(&client, {});
  none.Crawl();
  EXPECT_TRUE(client.requests.empty());
  EXPECT_EQ(log.debug, std::vector<std::string>{kNotSet});
  Crawling(nullptr, {}).Crawl();  // the app's default: no client either
  EXPECT_EQ(log.debug.size(), 2u);
}

// The item-setting screen carries the fetch: each of its loads is a fetch of its own, the title screen
// none, and the screen is up before any answer.
TEST_F(Crawl, EachLoadOfTheItemSettingScreenFetchesOnce) {
  testing::TempFolder folder;
  // The app gets a Crawling of its own, but with the same client, so its requests arrive in this
  // list.
  TemsetApp app(folder.path(), testing::ShippedResources(), Crawling(&client, {"https://probe.test", 1'000, 64}));
  EXPECT_TRUE(client.requests.empty());
  app.LoadScreen(kItemSettingScreen);
  app.Tick(1.0f / 60);
  EXPECT_EQ(app.CurrentScreenName(), kItemSettingScreen);
  ASSERT_EQ(client.requests.size(), 1u);
  app.LoadScreen(kMainScreen);
  app.Tick(1.0f / 60);
  app.LoadScreen(kItemSettingScreen);
  app.Tick(1.0f / 60);
  ASSERT_EQ(client.requests.size(), 2u);
  // Answered out of order, each on its own.
  client.requests[1].handlers.onStatus(200);
  client.requests[1].handlers.onBody("second", false);
  // The screen that asked this was left before the answer came; its body is logged all the same.
  client.requests[0].handlers.onStatus(200);
  client.requests[0].handlers.onBody("first", false);
  EXPECT_EQ(log.debug, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace temset
