// The remote-domain lookup: the digest and request address, reading the
// service's reply, and the sign-in window asking hosts in turn through a
// loopback web stub.
#include "LoginTestSupport.h"
#include "MyPushButton.h"
#include "login/LoginSet.h"
#include "login/RemoteDomainLookup.h"

#include <QComboBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace logintest;
using home::login::LookupConfig;
using home::login::LookupResult;

namespace {

// Checks the lookup of a registered home name from its single steps up to a whole sign-in. This
// function supplies invented texts, a suffix and a timeout but no hosts, which each test adds as
// it needs them. The digest, address and reply tests call plain functions with fixed input and
// output. The sign-in tests put the same configuration into a real window and let it ask a WebStub
// on loopback. They compare the link's address and port straight after the click, so the lookup
// has to finish, with the stub's answer handled, before the click returns.
LookupConfig serviceConfig()
{
    LookupConfig config;
    config.fixedTexts = {QStringLiteral("abcde"), QStringLiteral("fghijk"), QStringLiteral("lmnopqr")};
    config.suffix = QStringLiteral(".homes.example");
    config.timeoutMs = 2000;
    return config;
}

// The third input is seven bytes long with a zero after "abc". It must give the digest of "abc"
// alone, so the zero and the bytes behind it do not count.
TEST(Md5, GivesTheLowercaseHexDigestOfTheTextUpToItsZero)
{
    EXPECT_EQ(home::login::CMD5::hex(QByteArray()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(home::login::CMD5::hex(QByteArrayLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(home::login::CMD5::hex(QByteArray("abc\0def", 7)), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

TEST(LookupUrl, CarriesTheNameAndTheTwoStageDigest)
{
    LookupConfig config = serviceConfig();
    // The host list has three places, and the index picks one of them: 1 gives b.example.
    config.hosts = {QStringLiteral("http://a.example"), QStringLiteral("http://b.example"), QString()};
    // md5("abcde" "myhome" "fghijk") = ..579a35d1ab..; md5("579a35d1ab" "lmnopqr"):
    EXPECT_EQ(home::login::lookupUrl(config, QStringLiteral("myhome"), 1),
              QStringLiteral("http://b.example/zr/api_get.php?type=domain&user=myhome"
                             "&pass=687f13b7c94a2e2a5caaddf33d4e4e81"));
    // An empty name gives no address at all, even though host 0 is set.
    EXPECT_TRUE(home::login::lookupUrl(config, QString(), 0).isEmpty());
    // Index 3 is one past the last host. The result is then just the path without a host, not a
    // read outside the list.
    EXPECT_TRUE(home::login::lookupUrl(config, QStringLiteral("myhome"), 3).startsWith(QStringLiteral("/zr/")));
    // Characters with a meaning in a query are escaped: "a&b c" becomes "a%26b%20c", so the name
    // cannot end its own parameter early.
    EXPECT_TRUE(home::login::lookupUrl(config, QStringLiteral("a&b c"), 0).contains(QStringLiteral("user=a%26b%20c&")));
}

struct ReplyCase
{
    const char *name;
    const char *reply;
    const char *publicAddress;
    const char *localAddress;
    // 0 stands for a reply without a usable port.
    int port;
};

class LookupReply : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(LookupReply, YieldsTheTaggedValues)
{
    const ReplyCase &c = GetParam();
    const LookupResult result = home::login::parseLookupReply(QString::fromUtf8(c.reply));
    EXPECT_EQ(result.publicAddress, QString::fromUtf8(c.publicAddress));
    EXPECT_EQ(result.localAddress, QString::fromUtf8(c.localAddress));
    EXPECT_EQ(result.port, c.port);
}

// The replies show that the parser looks for a key and takes the piece after it, whether tags or
// line breaks separate them. "Err" anywhere replaces an address that was already found. A key with
// nothing behind it is ignored, as the closing `<last_ip>` shows, and port 70000, above the 65535
// limit, is read as 0.
INSTANTIATE_TEST_SUITE_P(
    Lookup, LookupReply,
    ::testing::Values(
        ReplyCase{"AllThreeTags", "<last_ip>1.2.3.4</last_ip><local_ip>192.168.0.5</local_ip><host_port>12000</host_port>",
                  "1.2.3.4", "192.168.0.5", 12000},
        ReplyCase{"LinesInsteadOfTags", "last_ip\r\n1.2.3.4\r\nhost_port\n0\n", "1.2.3.4", "", 0},
        ReplyCase{"ErrAnywhere", "<last_ip>1.2.3.4</last_ip>Err: no such user", "Err", "", 0},
        ReplyCase{"KeyAsLastPieceIgnored", "<local_ip>10.1.1.1</local_ip><last_ip>", "", "10.1.1.1", 0},
        ReplyCase{"PortOutOfRange", "<last_ip>1.2.3.4</last_ip><host_port>70000</host_port>", "1.2.3.4", "", 0},
        ReplyCase{"Empty", "", "", "", 0}),
    [](const ::testing::TestParamInfo<ReplyCase> &info) { return std::string(info.param.name); });

// A web server on loopback that answers every GET with one fixed body and
// remembers the request lines.
class WebStub : public QObject
{
public:
    explicit WebStub(QByteArray body)
        : m_body(std::move(body))
    {
        // Port 0 lets the system choose a free port, so stubs in parallel test runs do not
        // collide; base() reports the chosen one.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in several pieces. They are collected per socket, and
                    // the answer waits for the blank line that ends the header.
                    m_pending[socket] += socket->readAll();
                    if (!m_pending[socket].contains("\r\n\r\n"))
                        return;
                    // Only the first line is kept, for example "GET /path HTTP/1.1", which is what
                    // the tests compare.
                    requests << QString::fromLatin1(m_pending[socket].left(m_pending[socket].indexOf("\r\n")));
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    // disconnectFromHost closes only after the written bytes have gone out, so the
                    // body is not cut off.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QStringList requests;

private:
    QTcpServer m_server;
    QByteArray m_body;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A loopback address nothing listens on.
QString downHost()
{
    // The probe listens just long enough to be given a free port. It is destroyed on return, which
    // closes the port, so a later connection there is refused at once instead of running into the
    // timeout.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
}

struct SignInCase
{
    const char *name;
    const char *body;
    // Stored as "blocal" before the window is built; it selects the local address of the reply
    // instead of the public one.
    bool localLogin;
    const char *expectedAddress;
    int expectedPort;
};

class LookupSignIn : public ProgramFolderTest, public ::testing::WithParamInterface<SignInCase>
{
};

// A fixture without a parameter, because TEST_F cannot use one that expects a value from a
// parameter list.
class LookupSignInPort : public ProgramFolderTest
{
};

TEST_P(LookupSignIn, FirstHostDownSecondAnswers)
{
    const SignInCase &c = GetParam();
    WebStub stub{QByteArray(c.body)};
    LookupConfig config = serviceConfig();
    // The first host refuses the connection and the second answers. The third would refuse too,
    // but is not needed once there is a reply.
    config.hosts = {downHost(), stub.base(), downHost()};

    store(QStringLiteral("blocal"), c.localLogin ? 1 : 0);
    // The link starts with a port that no reply contains, so the result shows whether the lookup
    // replaced it.
    CClient *link = makeLink(11999);
    CLoginSet window(nullptr, *link, config, &protector());
    window.findChild<QComboBox *>(QStringLiteral("ip"))->setEditText(QStringLiteral("myhome"));
    click(button(&window, "login"));

    // Exactly one request: the window neither repeats the question nor asks a host twice.
    ASSERT_EQ(stub.requests.size(), 1);
    EXPECT_EQ(stub.requests.first(),
              QStringLiteral("GET /zr/api_get.php?type=domain&user=myhome&pass=687f13b7c94a2e2a5caaddf33d4e4e81 HTTP/1.1"));
    EXPECT_EQ(link->serverAddress(), QString::fromUtf8(c.expectedAddress));
    EXPECT_EQ(link->serverPort(), c.expectedPort);
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, LookupSignIn,
    ::testing::Values(
        SignInCase{"PublicAddress", "<last_ip>1.2.3.4</last_ip><local_ip>192.168.0.5</local_ip><host_port>12000</host_port>",
                   false, "1.2.3.4", 12000},
        SignInCase{"LocalLoginTakesLocalAddress",
                   "<last_ip>1.2.3.4</last_ip><local_ip>192.168.0.5</local_ip><host_port>12000</host_port>", true,
                   "192.168.0.5", 12000},
        SignInCase{"PortZeroMeans11000", "<last_ip>1.2.3.4</last_ip><host_port>0</host_port>", false, "1.2.3.4", 11000},
        SignInCase{"NoPortMeans11000", "<last_ip>1.2.3.4</last_ip>", false, "1.2.3.4", 11000},
        SignInCase{"ErrFallsBackToNameWithSuffix", "Err", false, "myhome.homes.example", 11999}),
    [](const ::testing::TestParamInfo<SignInCase> &info) { return std::string(info.param.name); });

// The first login takes port 12000 from the reply. The second uses a plain address, for which the
// port must come from the settings again, 11500, and not remain at 12000.
TEST_F(LookupSignInPort, LookedUpPortHoldsForThatLoginOnly)
{
    WebStub stub{QByteArrayLiteral("<last_ip>1.2.3.4</last_ip><host_port>12000</host_port>")};
    LookupConfig config = serviceConfig();
    config.hosts = {stub.base(), QString(), QString()};
    store(QStringLiteral("server/port"), 11500);
    CClient *link = makeLink();
    CLoginSet window(nullptr, *link, config, &protector());
    auto *address = window.findChild<QComboBox *>(QStringLiteral("ip"));
    address->setEditText(QStringLiteral("myhome"));
    click(button(&window, "login"));
    EXPECT_EQ(link->serverPort(), 12000);

    address->setEditText(QStringLiteral("192.168.1.10"));
    click(button(&window, "login"));
    EXPECT_EQ(link->serverAddress(), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(link->serverPort(), 11500);
}

TEST(LookupFallback, WithoutServiceTheNameTakesTheSuffixOrStaysAsTyped)
{
    LookupConfig config;
    // Starts at -1 to show that the call writes the port even without a service: it comes back as
    // 0, meaning none was given.
    int port = -1;
    config.suffix = QStringLiteral(".homes.example");
    EXPECT_EQ(home::login::resolveRegisteredName(config, QStringLiteral("myhome"), false, port),
              QStringLiteral("myhome.homes.example"));
    EXPECT_EQ(port, 0);
    // Without a suffix the typed text is returned unchanged, which keeps names such as "localhost"
    // usable.
    config.suffix.clear();
    EXPECT_EQ(home::login::resolveRegisteredName(config, QStringLiteral("localhost"), false, port),
              QStringLiteral("localhost"));
}

TEST(LookupSettings, ComeFromTheLookupGroupWithNothingBuiltIn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("set.txt"));
    // The file does not exist yet, so this reads the defaults: no host and no suffix.
    EXPECT_TRUE(LookupConfig::fromSettings(path).hosts[0].isEmpty());
    EXPECT_TRUE(LookupConfig::fromSettings(path).suffix.isEmpty());
    {
        // The block ends the writer's life before the file is read again; QSettings writes its
        // pending values out when it is destroyed.
        QSettings settings(path, QSettings::IniFormat);
        // The numbers in the keys count from 0, so "host1" lands in hosts[1] and "text2" in
        // fixedTexts[2].
        settings.setValue(QStringLiteral("lookup/host1"), QStringLiteral("http://b.example"));
        settings.setValue(QStringLiteral("lookup/suffix"), QStringLiteral(".homes.example"));
        settings.setValue(QStringLiteral("lookup/text2"), QStringLiteral("lmnopqr"));
        settings.setValue(QStringLiteral("lookup/timeout"), 750);
    }
    const LookupConfig config = LookupConfig::fromSettings(path);
    EXPECT_EQ(config.hosts[1], QStringLiteral("http://b.example"));
    EXPECT_EQ(config.suffix, QStringLiteral(".homes.example"));
    EXPECT_EQ(config.fixedTexts[2], QStringLiteral("lmnopqr"));
    EXPECT_EQ(config.timeoutMs, 750);
}

TEST(SyncHttpGet, SilentServerCountsAsAnEmptyReply)
{
    // The server listens but accepts nothing and sends nothing. The connection is made, no reply
    // follows, and the 100 ms limit has to end the wait.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    const QString url = QStringLiteral("http://127.0.0.1:%1/zr/api_get.php").arg(silent.serverPort());
    EXPECT_TRUE(home::login::httpGetSync(QUrl(url), 100).isEmpty());
    EXPECT_TRUE(home::login::httpGetSync(QUrl(QStringLiteral("not a url")), 100).isEmpty());
}

} // namespace
