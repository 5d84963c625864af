/*
 * Runs PriceDownload against a local PriceServer and checks both the reported outcome and what is
 * left on disk. Most cases first write old_body to the target, let the server answer in some
 * broken way, and then require that the old file is intact and alone in its folder. The remaining
 * ones cover exact bytes, replacement of an earlier download, redirects and the choice of proxy.
 * run() blocks in an event loop, so anything that must happen during a download is queued with a
 * timer before the call.
 */
#include "platform/price_download.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTimer>
#include <set>

#include "testing/price_server.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace std::chrono_literals;
using testing::Delivery;
using testing::PriceServer;
using testing::TempFolder;

// Every byte value, line ends and GBK text: the file must arrive exactly as served.
QByteArray binary_body() {
    // The body is 15 + 10 + 256 = 281 bytes. It includes a zero byte, at which code treating it as
    // a C string would stop.
    QByteArray body = "600000  12.34\r\n\xc6\xd6\xb7\xa2\xd2\xf8\xd0\xd0\r\n";
    for (int value = 0; value < 256; ++value) body += static_cast<char>(value);
    return body;
}

// Converts to the unsigned bytes that read_bytes results are compared with; a negative char such
// as '\xc6' becomes 0xC6.
std::vector<uint8_t> bytes_of(const QByteArray& text) {
    return {text.begin(), text.end()};
}

// Each test gets its own folder and server, so files and recorded requests do not carry over
// between tests.
class PriceDownloadTest : public ::testing::Test {
  protected:
    std::filesystem::path target() const { return folder / "Price.txt"; }

    QString url(const QByteArray& path) const {
        return server.base_url() + QString::fromLatin1(path);
    }

    // The download object lives only for this call. Tests that listen to its signal, cancel it or
    // ask running() build their own.
    DownloadOutcome fetch(const QByteArray& path, DownloadLimits limits = {}) {
        return PriceDownload(url(path), target(), limits).run();
    }

    // Names in the folder: a temporary file left behind would show up here.
    std::set<std::string> folder_entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // The caller must have written old_body to the target first. The second check also catches a
    // leftover beside an intact target.
    void expect_old_target_kept() const {
        EXPECT_EQ(testing::read_bytes(target()), bytes_of(old_body));
        EXPECT_EQ(folder_entries(), std::set<std::string>{"Price.txt"});
    }

    TempFolder folder;
    PriceServer server;
    const QByteArray old_body = "000001  10.00\r\n000002  20.00\r\n";
};

TEST_F(PriceDownloadTest, RequestsThePathAsVezOvaAndSavesTheBodyByteForByte) {
    const QByteArray path = "/download/stockdata/20030205.txt";
    server.answer(path, {.body = binary_body()});
    PriceDownload download(url(path), target());
    // A total of -1 is a real report, meaning unknown, so -2 marks that no progress signal came.
    std::pair<qint64, qint64> last_progress{-2, -2};
    QObject::connect(&download, &PriceDownload::progressed, [&](qint64 received, qint64 total) {
        last_progress = {received, total};
    });

    const DownloadOutcome outcome = download.run();

    EXPECT_EQ(outcome.result, DownloadResult::done) << outcome.detail;
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, path);
    EXPECT_EQ(server.requests()[0].user_agent, "VezOva");
    EXPECT_EQ(testing::read_bytes(target()), bytes_of(binary_body()));
    EXPECT_EQ(last_progress,
              std::make_pair(qint64{binary_body().size()}, qint64{binary_body().size()}));
    EXPECT_FALSE(download.running());
}

TEST_F(PriceDownloadTest, ErrorAnswersLeaveThePreviousFileAsItWas) {
    for (int status : {404, 500, 302}) {  // a 302 without a Location leads nowhere
        // Written anew in every round, so each status is judged against an intact old file.
        testing::write_bytes(target(), old_body.toStdString());
        server.answer("/error.txt", {.status = status, .body = "<html>error page</html>"});

        const DownloadOutcome outcome = fetch("/error.txt");

        EXPECT_EQ(outcome.result, DownloadResult::failed) << status;
        EXPECT_EQ(outcome.detail, "HTTP " + std::to_string(status));
        EXPECT_EQ(outcome.http_status, status) << "the server answered";
        expect_old_target_kept();
    }
}

TEST_F(PriceDownloadTest, BodiesThatStopMidwayFailAndLeaveThePreviousFile) {
    // The silent server meets a short stall limit. The one that hangs up keeps the default of 30
    // s, so the broken connection ends that case well before the timer could.
    struct Case {
        Delivery delivery;
        std::chrono::milliseconds stall_limit;
        DownloadResult result;
        const char* detail;  // nullptr: the network layer's own words
    } const cases[] = {
        {Delivery::stall_midway, 200ms, DownloadResult::timed_out, "no data for 200 ms"},
        {Delivery::hang_up_midway, DownloadLimits{}.stall, DownloadResult::failed, nullptr},
    };
    for (const Case& c : cases) {
        testing::write_bytes(target(), old_body.toStdString());
        server.answer("/cut.txt",
                      {.body = QByteArray(4096, '7'), .delivery = c.delivery, .midway = 1000});

        const DownloadOutcome outcome = fetch("/cut.txt", {.stall = c.stall_limit});

        EXPECT_EQ(outcome.result, c.result) << static_cast<int>(c.delivery);
        if (c.detail) {
            EXPECT_EQ(outcome.detail, c.detail);
        }
        // Neither route fills in a status: stop() is given an outcome without one, and
        // reply_outcome sets it only for answers outside 200–299.
        EXPECT_EQ(outcome.http_status, 0) << "no status: the transfer broke";
        expect_old_target_kept();
    }
}

TEST_F(PriceDownloadTest, ASlowButSteadyBodyIsNoStall) {
    // Ten pieces 20 ms apart: the whole transfer outlasts the limit, no pause comes near it.
    const QByteArray body(3000, '5');
    server.answer("/slow.txt", {.body = body, .delivery = Delivery::trickle});

    // This passes because arriving data restarts the stall timer; one started only once would fire
    // at 120 ms of a transfer lasting about 200 ms.
    const DownloadOutcome outcome = fetch("/slow.txt", {.stall = 120ms});

    EXPECT_EQ(outcome.result, DownloadResult::done) << outcome.detail;
    EXPECT_EQ(testing::read_bytes(target()), bytes_of(body));
}

// A server that never stops sending is stopped at the largest size, and one that announces more
// before its body, at once; the previous file stays either way.
TEST_F(PriceDownloadTest, ABodyPastTheLargestSizeFailsAndLeavesThePreviousFile) {
    constexpr uint64_t kLargest = uint64_t{1} << 20;
    server.answer("/endless.txt",
                  {.body = QByteArray(64 << 10, '6'), .delivery = Delivery::endless});
    // One byte over the limit, 1048577. Exactly 1048576 would be accepted, since both size checks
    // compare with >.
    server.answer("/announced.txt", {.body = QByteArray(kLargest + 1, '6')});
    for (const QByteArray path : {"/endless.txt", "/announced.txt"}) {
        testing::write_bytes(target(), old_body.toStdString());
        const DownloadOutcome outcome = fetch(path, {.largest = kLargest});
        EXPECT_EQ(outcome.result, DownloadResult::too_large) << path.constData();
        // The announced length and the counted bytes are checked in different places, but both end
        // in stop_too_large() and so give the same text.
        EXPECT_EQ(outcome.detail, "more than 1048576 bytes");
        expect_old_target_kept();
    }
}

// One byte every 20 ms never stalls; the whole download still has its deadline.
TEST_F(PriceDownloadTest, ADripThatNeverStallsEndsAtTheDeadline) {
    testing::write_bytes(target(), old_body.toStdString());
    server.answer("/drip.txt",
                  {.body = "600000,x,1\r\n", .delivery = Delivery::drip, .pace = 20ms});
    // The stall limit is ten times the pace, which leaves the deadline to fire first; stop() keeps
    // the first reason it is given.
    const DownloadOutcome outcome = fetch("/drip.txt", {.stall = 200ms, .deadline = 500ms});
    EXPECT_EQ(outcome.result, DownloadResult::timed_out);
    EXPECT_EQ(outcome.detail, "not done within 500 ms");
    expect_old_target_kept();
}

TEST_F(PriceDownloadTest, AShorterDownloadLeavesNothingOfALongerOne) {
    server.answer("/long.txt", {.body = QByteArray(2 << 20, 'L')});
    server.answer("/short.txt", {.body = "600000  12.34\r\n"});

    // The long file must come first: writing 15 bytes over 2 MiB in place would leave a tail of
    // 'L' behind.
    ASSERT_EQ(fetch("/long.txt").result, DownloadResult::done);
    ASSERT_EQ(fetch("/short.txt").result, DownloadResult::done);

    EXPECT_EQ(testing::read_bytes(target()), bytes_of("600000  12.34\r\n"));
    EXPECT_EQ(folder_entries(), std::set<std::string>{"Price.txt"});
}

TEST_F(PriceDownloadTest, CancelWhileWaitingLeavesThePreviousFile) {
    testing::write_bytes(target(), old_body.toStdString());
    server.answer(
        "/stall.txt",
        {.body = QByteArray(4096, '7'), .delivery = Delivery::stall_midway, .midway = 10});
    PriceDownload download(url("/stall.txt"), target());
    bool running_when_cancelled = false;
    // Fires inside the loop that run() is waiting in. The default stall limit of 30 s is far off,
    // so the cancellation is what ends the wait.
    QTimer::singleShot(50ms, &download, [&] {
        running_when_cancelled = download.running();
        download.cancel();
    });

    const DownloadOutcome outcome = download.run();

    EXPECT_TRUE(running_when_cancelled);
    EXPECT_EQ(outcome.result, DownloadResult::cancelled);
    EXPECT_FALSE(download.running());
    expect_old_target_kept();
}

// The desktop's close box quits the program from inside the wait: every event loop ends, the
// download's too, before the reply has.
TEST_F(PriceDownloadTest, AWaitEndedByTheProgramQuittingKeepsNothing) {
    testing::write_bytes(target(), old_body.toStdString());
    server.answer(
        "/stall.txt",
        {.body = QByteArray(4096, '7'), .delivery = Delivery::stall_midway, .midway = 10});
    PriceDownload download(url("/stall.txt"), target());
    // exit() ends the download's loop without finishing the reply. run() notices the unfinished
    // reply and stops it as cancelled, so the file is not committed.
    QTimer::singleShot(50ms, &download, [] { QCoreApplication::exit(0); });

    const DownloadOutcome outcome = download.run();
    // The program's own loop would end next; this test's goes on once a loop has run again.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    EXPECT_EQ(outcome.result, DownloadResult::cancelled);
    expect_old_target_kept();
}

TEST_F(PriceDownloadTest, FollowsARedirectToTheFile) {
    server.answer("/moved.txt", {.status = 302, .body = "moved", .location = "/file.txt"});
    server.answer("/file.txt", {.body = "600000  12.34\r\n"});

    // price_request sets no redirect policy, so this relies on the network manager following
    // redirects by default. The body "moved" of the first answer must not reach the file.
    EXPECT_EQ(fetch("/moved.txt").result, DownloadResult::done);

    EXPECT_EQ(testing::read_bytes(target()), bytes_of("600000  12.34\r\n"));
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].path, "/file.txt");
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
  public:
    // The old value is read in the initializers, before the body overwrites it. had_value_ is kept
    // separately because qgetenv returns an empty array for an unset variable as well as an empty
    // one. The name is not copied, so it must outlive the object.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_value_(qEnvironmentVariableIsSet(name)), old_value_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_value_) {
            qputenv(name_, old_value_);
        } else {
            qunsetenv(name_);
        }
    }

  private:
    const char* name_;
    bool had_value_;
    QByteArray old_value_;
};

TEST_F(PriceDownloadTest, ALocalServerIsReachedPastTheSystemProxy) {
    // The environment names a proxy other than the price server. The download succeeds only if
    // SystemProxies answers NoProxy for the loopback host.
    const ScopedEnvironment dead_proxy("http_proxy", "http://127.0.0.1:9");
    server.answer("/p.txt", {.body = "600000  12.34\r\n"});

    const DownloadOutcome outcome = fetch("/p.txt");

    EXPECT_EQ(outcome.result, DownloadResult::done) << outcome.detail;
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(PriceDownloadTest, AFarServerIsAskedThroughTheSystemProxy) {
    // Here the price server plays the proxy, so it sees the request meant for the far host.
    const ScopedEnvironment proxy("http_proxy", server.base_url().toLatin1());
    // Replaces the machine's own exception list for this test, since an inherited entry could send
    // the request past the proxy.
    const ScopedEnvironment no_exceptions("no_proxy", "");
    // The .example domain is reserved and leads to no real server, so an answer can only have come
    // through the proxy.
    const QByteArray far_url = "http://prices.example/download/stockdata/20031231.txt";
    server.answer(far_url, {.body = "600000  12.34\r\n"});

    const DownloadOutcome outcome = PriceDownload(QString::fromLatin1(far_url), target()).run();

    EXPECT_EQ(outcome.result, DownloadResult::done) << outcome.detail;
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, far_url);  // a proxy is asked for the whole address
    EXPECT_EQ(testing::read_bytes(target()), bytes_of("600000  12.34\r\n"));
}

TEST_F(PriceDownloadTest, ARefusedConnectionFails) {
    testing::write_bytes(target(), old_body.toStdString());
    // Listening for a moment makes the system pick a free port; once it is closed, a connection to
    // that port is refused.
    QTcpServer closed_port;
    ASSERT_TRUE(closed_port.listen(QHostAddress::LocalHost));
    const quint16 port = closed_port.serverPort();
    closed_port.close();

    const DownloadOutcome outcome =
        PriceDownload(QStringLiteral("http://127.0.0.1:%1/p.txt").arg(port), target()).run();

    EXPECT_EQ(outcome.result, DownloadResult::failed);
    // The wording comes from the network layer, so the test asks only that there is some.
    EXPECT_FALSE(outcome.detail.empty());
    expect_old_target_kept();
}

TEST_F(PriceDownloadTest, AMissingTargetFolderFailsWithoutARequest) {
    server.answer("/p.txt", {.body = "600000  12.34\r\n"});

    // The folder "gone" does not exist, so opening the temporary file fails. run() opens it before
    // it sends anything, hence no request.
    const DownloadOutcome outcome =
        PriceDownload(url("/p.txt"), folder / "gone" / "Price.txt").run();

    EXPECT_EQ(outcome.result, DownloadResult::failed);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace pw
