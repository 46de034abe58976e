// The page fetch on Qt Network against a local HTTP server that each test starts on a free port.
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <string>

#include "app_settings.h"
#include "net/crawling.h"
#include "qt_http_client.h"
#include "screens/item_setting_screen.h"
#include "screens/temset_app.h"
#include "support/shipped_resources.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

// Runs the event loop until `done` holds or `ms` pass; whether it held.
bool RunUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds returns true without
  // running any events. The server and the client share this thread, so neither gets on unless
  // this loop runs.
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Answers every request on 127.0.0.1 as told: a status and body after a delay, only the headers of a
// long body, nothing at all, or plain text to whatever comes (a TLS greeting too).
class TestServer {
 public:
  enum class Mode { Answer, HeadersOnly, Silent, PlainText };
  struct Reply {
    Mode mode = Mode::Answer;
    int status = 200;
    std::string body;
    int delayMs = 0;
  };

  explicit TestServer(Reply reply) : reply_(std::move(reply)) {
    // Port 0 lets the system pick a free port, which Site() and port() then read back.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) Serve(socket);
    });
  }
  std::string Site() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }
  quint16 port() const { return server_.serverPort(); }

  std::vector<std::string> requestLines;  // as they came
  // Goes up when the reply is written, after its delay, so it stays 0 while a late answer is
  // pending.
  int answered = 0;
  // Goes up on every disconnect, also one that follows the server's own disconnectFromHost. In
  // HeadersOnly and Silent mode the server never hangs up, so there a count means that the client
  // did.
  int closedByClient = 0;

 private:
  void Serve(QTcpSocket* socket) {
    // One buffer per connection, kept alive by the readyRead handler, because a request may arrive
    // in several pieces.
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
      ++closedByClient;
      // Deleted later, not at once, since the socket is still sending this signal.
      socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      request->append(socket->readAll());
      // Comes before the search for the end of the headers: a TLS greeting has no such blank line
      // and would be waited on until the time-out.
      if (reply_.mode == Mode::PlainText) {
        socket->write("not TLS\r\n");
        socket->disconnectFromHost();
        return;
      }
      // The blank line ends the headers, and a GET has no body after it, so the request is whole
      // here.
      if (!request->contains("\r\n\r\n") || request->isEmpty()) return;
      requestLines.push_back(request->left(request->indexOf("\r\n")).toStdString());
      // Emptied so that a further request on the same connection is not read as part of this one.
      request->clear();
      if (reply_.mode == Mode::Silent) return;
      QPointer<QTcpSocket> alive(socket);
      // Even a delay of 0 goes through the event loop. The socket may be gone by the time the
      // timer is due, so it is both the timer's context and watched by the QPointer.
      QTimer::singleShot(reply_.delayMs, socket, [this, alive] {
        if (!alive) return;
        const bool whole = reply_.mode == Mode::Answer;
        // HeadersOnly promises 100000 bytes whatever the body holds, which keeps the client
        // expecting more; Answer gives the true length.
        const std::string length = whole ? std::to_string(reply_.body.size()) : "100000";
        const std::string head = "HTTP/1.1 " + std::to_string(reply_.status) + " Test\r\nContent-Type: text/html; charset=utf-8\r\n" +
                                 "Content-Length: " + length + "\r\n" + (whole ? "Connection: close\r\n" : "") + "\r\n";
        alive->write(head.data(), static_cast<qint64>(head.size()));
        alive->write(reply_.body.data(), static_cast<qint64>(reply_.body.size()));
        ++answered;
        if (whole) alive->disconnectFromHost();  // a long body stays open, its rest never sent
      });
    });
  }

  Reply reply_;
  // Declared last and so destroyed first: its sockets are its children, and a disconnect they
  // signal as they go still finds the counters above.
  QTcpServer server_;
};

constexpr const char* kFailed = "큐브 확률 페이지를 가져오지 못했습니다: ";

// The log is declared before the client and outlives it. A test that expects errors takes them out
// with TakeErrors, since TearDown wants none left.
struct Fetch : ::testing::Test {
  testing::LogCapture log;
  qt::QtHttpClient client;
  void TearDown() override { ExpectNoErrorsLeft(log); }
  // The Crawling object is a temporary, gone when this returns, so the fetch must be able to
  // finish without it while Logged runs the event loop.
  void CrawlFrom(const std::string& site, int timeoutMs = 5'000, std::size_t limit = 1u << 20) {
    Crawling(&client, {site, timeoutMs, limit}).Crawl();
  }
  // Counts both logs together, so an unexpected error ends the wait as well and shows up in the
  // comparisons that follow.
  bool Logged(std::size_t lines, int ms = 3'000) {
    return RunUntil([&] { return log.debug.size() + log.error.size() >= lines; }, ms);
  }
};

TEST_F(Fetch, ASuccessfulPageIsOneDebugEntry) {
  TestServer server({TestServer::Mode::Answer, 200, "<html>\n<h1>레드 큐브 확률</h1>\n</html>\n", 0});
  // The site ends in a slash here and in none of the other fetches; the request line below must
  // still have a single one before Guide.
  CrawlFrom(server.Site() + "/");
  ASSERT_TRUE(Logged(1));
  EXPECT_EQ(log.debug, std::vector<std::string>{"<html>\n<h1>레드 큐브 확률</h1>\n</html>\n"});
  EXPECT_EQ(server.requestLines, std::vector<std::string>{"GET /Guide/OtherProbability/cube/red HTTP/1.1"});
}

TEST_F(Fetch, AnErrorStatusIsLoggedWithoutWaitingForItsBody) {
  // The headers promise 100000 bytes and the server sends 20 and then nothing: a reader of the body would
  // wait for the 5 s time-out.
  TestServer server({TestServer::Mode::HeadersOnly, 404, "<html>not here</html>", 0});
  CrawlFrom(server.Site());
  // The wait of 2 s is shorter than the fetch's 5 s, so a client that reports only at its time-out
  // fails here.
  ASSERT_TRUE(Logged(1, 2'000));
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"서버에서 오류를 반환했습니다. 반환코드 = 404"});
  EXPECT_TRUE(log.debug.empty());
  EXPECT_TRUE(RunUntil([&] { return server.closedByClient == 1; }, 2'000)) << "the client left the body unread";
}

TEST_F(Fetch, ARefusedConnectionIsOneError) {
  quint16 port = 0;
  {
    // Listens for a moment only to learn a port that is free.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    port = closed.serverPort();
  }  // nobody listens there any more
  CrawlFrom("http://127.0.0.1:" + std::to_string(port));
  ASSERT_TRUE(Logged(1));
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  // Only the start is compared, as the rest is the network's own wording of the failure.
  EXPECT_EQ(errors[0].rfind(kFailed, 0), 0u) << errors[0];
  EXPECT_TRUE(log.debug.empty());
}

TEST_F(Fetch, ASecureConnectionThatFailsIsOneError) {
  // A plain HTTP server where TLS is asked for: the handshake fails.
  TestServer server({TestServer::Mode::PlainText, 0, "", 0});
  CrawlFrom("https://127.0.0.1:" + std::to_string(server.port()));
  ASSERT_TRUE(Logged(1));
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind(kFailed, 0), 0u) << errors[0];
  EXPECT_TRUE(log.debug.empty());
}

TEST_F(Fetch, AServerThatNeverAnswersTimesOut) {
  TestServer server({TestServer::Mode::Silent, 0, "", 0});
  CrawlFrom(server.Site(), 300);
  ASSERT_TRUE(Logged(1));
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{std::string(kFailed) + "시간 초과: 300ms 안에 끝나지 않았습니다"});
  // The request did arrive, so it was the answer that ran out of time, and it was not sent a
  // second time.
  EXPECT_EQ(server.requestLines.size(), 1u);
}

TEST_F(Fetch, ABodyOverTheLimitIsCutAndSaysSo) {
  TestServer server({TestServer::Mode::Answer, 200, std::string(5'000, 'a'), 0});
  CrawlFrom(server.Site(), 5'000, 1'000);
  // Two entries are due: the first 1000 of the 5000 bytes, then the note about the cut.
  ASSERT_TRUE(Logged(2));
  EXPECT_EQ(log.debug, (std::vector<std::string>{std::string(1'000, 'a'),
                                                 "큐브 확률 페이지: 본문이 1000바이트를 넘어 앞부분만 기록했습니다."}));
}

// The item-setting screen carries the fetch.
struct ScreenFetch : Fetch {
  testing::TempFolder folder;
  // Declared after the folder, and after the client in the base, so the app is destroyed before
  // both things it was given.
  std::unique_ptr<TemsetApp> app;
  void Start(const TestServer& server) {
    app = std::make_unique<TemsetApp>(folder.path(), testing::ShippedResources(),
                                      Crawling(&client, {server.Site(), 5'000, 1u << 20}));
  }
  void Load(std::string_view screen) {
    app->LoadScreen(screen);
    app->Tick(1.0f / 60);
  }
};

TEST_F(ScreenFetch, TwoLoadsAreTwoFetches) {
  TestServer server({TestServer::Mode::Answer, 200, "page", 0});
  Start(server);
  Load(kItemSettingScreen);
  // Another screen in between makes the third load a new one. The first page has not been waited
  // for, so leaving the screen must not drop its fetch.
  Load(kMainScreen);
  Load(kItemSettingScreen);
  ASSERT_TRUE(RunUntil([&] { return log.debug.size() >= 2; }, 3'000));
  EXPECT_EQ(log.debug, (std::vector<std::string>{"page", "page"}));
  EXPECT_EQ(server.requestLines.size(), 2u);
}

TEST_F(ScreenFetch, TheScreenWorksWhileTheServerTakesItsTime) {
  TestServer server({TestServer::Mode::Answer, 200, "late page", 600});
  Start(server);
  Load(kItemSettingScreen);
  EXPECT_EQ(app->CurrentScreenName(), kItemSettingScreen);
  // Frames run and a tap opens the create form while the answer is still on its way.
  auto& screen = dynamic_cast<ItemSettingScreen&>(app->screen());
  int frames = 0;
  // The server's 600 ms start when the request arrives, so the frames are run from that moment.
  ASSERT_TRUE(RunUntil([&] { return server.requestLines.size() == 1; }, 3'000));
  while (frames < 10) {
    app->Tick(1.0f / 60);
    ++frames;
    // At most about 5 ms of events a frame, some 50 ms for all ten, well short of the 600 ms.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  ASSERT_TRUE(screen.registry.Invoke("TurnOnCreateWindow"));
  EXPECT_TRUE(screen.widgets.createCanvas->shown());
  // Shows that the form opened before the reply was written, not after it.
  EXPECT_EQ(server.answered, 0);
  EXPECT_TRUE(log.debug.empty());
  ASSERT_TRUE(RunUntil([&] { return !log.debug.empty(); }, 3'000));
  EXPECT_EQ(log.debug, std::vector<std::string>{"late page"});
}

// The site comes from the command line, else from the settings file, else nowhere.
TEST(AppSettings, TheOptionWinsOverTheFileAndNeitherMeansNoSite) {
  testing::TempFolder folder;
  const QString file = QString::fromStdString(folder.File("temset.ini"));
  const auto siteFrom = [&](const QStringList& arguments) {
    QCommandLineParser parser;
    qt::AddOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("temset")} + arguments));
    return qt::PageFetchSettings(parser, file);
  };
  // The settings file is not written yet, so this is also the case of no file at all.
  EXPECT_EQ(siteFrom({}).siteAddress, "");
  testing::WriteFile(folder.File("temset.ini"), "siteAddress=https://from.file\n");
  EXPECT_EQ(siteFrom({}).siteAddress, "https://from.file");
  EXPECT_EQ(siteFrom({QStringLiteral("--site-address"), QStringLiteral("https://from.option")}).siteAddress,
            "https://from.option");
  // The file names only the site, so the time limit and the body limit are the defaults: 15 s and
  // 1048576 bytes.
  const CrawlSettings settings = siteFrom({});
  EXPECT_EQ(settings.timeoutMilliseconds, 15'000);
  EXPECT_EQ(settings.bodyLimit, 1u << 20);
}

}  // namespace
}  // namespace temset

int main(int argc, char** argv) {
  // Sockets, timers and processEvents need an application object, so it is made before any test
  // runs.
  QCoreApplication app(argc, argv);
  // Straight to 127.0.0.1, whatever proxy the machine names.
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
