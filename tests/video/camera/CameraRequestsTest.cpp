// The HTTP requests sent to the camera, byte for byte, and the helpers that
// build and mask them.
#include "CameraRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins the text that the lcipc request builders return by comparing whole strings, so a moved
// header, a lost space or a changed line ending fails a test. S turns a QString into a
// std::string, which lets expected text be joined from plain literals. Table-driven suites pass a
// case struct to one test body, and the struct's name field becomes the suffix of the test name.
// Smaller helpers for Base64, direction mirroring and credential masking are checked by the same
// pattern.
std::string S(const QString &text)
{
    return text.toStdString();
}

const char *const kCgiTail = "Accept: */*\r\n"
                             "Accept-Language: zh-cn\r\n"
                             "Accept-Encoding: gzip, deflate\r\n"
                             "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)\r\n"
                             "Host: 10.0.0.5\r\n"
                             "Connection: Keep-Alive\r\n";

TEST(CameraRequests, FtpAttributesRequestCarriesCookieAndBasicCredentials)
{
    // The first literal is wrapped in std::string because two char pointers cannot be joined with
    // +.
    const std::string expected = std::string("GET /cgi-bin/hi3510/param.cgi?cmd=getftpattr HTTP/1.1\r\n")
                                 + kCgiTail
                                 + "Cookie: language=simple_chinese\r\n"
                                   "Authorization: Basic YWRtaW46cGFzcw==\r\n"
                                   "\r\n";
    EXPECT_EQ(S(lcipc::FtpAttributesRequest("10.0.0.5", "YWRtaW46cGFzcw==")), expected);
}

TEST(CameraRequests, IdentifyAndDisplayRequestsHaveNoCookie)
{
    const std::string tail = std::string(kCgiTail) + "Authorization: Basic QUJD\r\n\r\n";
    EXPECT_EQ(S(lcipc::IdentifyRequest("10.0.0.5", "QUJD")),
              "GET /cgi-bin/hi3510/getidentify.cgi HTTP/1.1\r\n" + tail);
    EXPECT_EQ(S(lcipc::DisplayAttributesRequest("10.0.0.5", "QUJD")),
              "GET /cgi-bin/hi3510/getvdisplayattr.cgi?-powerfreq HTTP/1.1\r\n" + tail);
}

struct LiveStreamCase
{
    // Googletest accepts letters, digits and underscores in a generated test name and needs it to
    // be unique within the suite, so no spaces or hyphens here.
    const char *name;
    int selector;
    const char *streamNumber;
};

class LiveStreamRequestTest : public testing::TestWithParam<LiveStreamCase>
{
};

TEST_P(LiveStreamRequestTest, AnnouncesFiftySevenBodyBytesAndSendsFiftyNine)
{
    const LiveStreamCase &c = GetParam();
    const std::string body = "Cseq: 1\r\n"
                             "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                             "\r\n";
    const std::string expected =
        std::string("GET http://cam.local:8080/livestream/") + c.streamNumber
        + "?action=play&media=video_audio_data HTTP/1.1\r\n"
          "User-Agent: HiIpcam/V100R003 VodClient/1.0.0\r\n"
          "Connection: Keep-Alive\r\n"
          "Cache-Control: no-cache\r\n"
          "Authorization: admin pa%1ss\r\n"
          "Content-Length: 57\r\n"
          "\r\n"
        + body;
    // The password contains %1, which is also a QString::arg placeholder. It must come out
    // unchanged; chained arg() calls could put a later value in its place.
    EXPECT_EQ(S(lcipc::LiveStreamRequest("cam.local", 8080, c.selector, "admin", "pa%1ss")), expected);
    EXPECT_EQ(body.size(), 59u);
}

// Selector 1 gives stream 11, while 0 and 7 both give 12, so 12 is not tied to the value 0.
INSTANTIATE_TEST_SUITE_P(Selectors, LiveStreamRequestTest,
                         testing::Values(LiveStreamCase{"MainStream", 1, "11"},
                                         LiveStreamCase{"SubStreamForZero", 0, "12"},
                                         LiveStreamCase{"SubStreamForOtherValues", 7, "12"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CameraRequests, LineBreaksInValuesCannotAddHeaderLines)
{
    // Line breaks are dropped and the rest of the value is kept: "ad\nmin" becomes "admin" and the
    // password becomes "pwCookie: x". The word Cookie may therefore still appear, which is why the
    // checks look for it directly after a newline.
    const QString request =
        lcipc::LiveStreamRequest("cam\r\nX-Evil: 1", 80, 1, "ad\nmin", "pw\r\nCookie: x");
    EXPECT_FALSE(request.contains(QLatin1String("\nX-Evil")));
    EXPECT_FALSE(request.contains(QLatin1String("\nCookie")));
    EXPECT_TRUE(request.contains(QLatin1String("Authorization: admin pwCookie: x\r\n")));
    EXPECT_FALSE(lcipc::IdentifyRequest("a\r\nb", "QQ==").contains(QLatin1String("\nb")));
}

struct Base64Case
{
    const char *name;
    // A QByteArray carries its own length, so a case can hold a zero byte.
    QByteArray input;
    const char *expected;
};

class Base64EncodeTest : public testing::TestWithParam<Base64Case>
{
};

TEST_P(Base64EncodeTest, MatchesStandardBase64)
{
    EXPECT_EQ(lcipc::Base64Encode(GetParam().input).toStdString(), GetParam().expected);
}

// One to six bytes cover each padding form twice. The zero-byte case passes five bytes but expects
// YWI=, the encoding of "ab" alone, unlike QByteArray::toBase64, which would encode all five. The
// 120-byte input gives 160 characters in one unbroken line.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Base64EncodeTest,
    testing::Values(Base64Case{"Empty", "", ""}, Base64Case{"OneByte", "f", "Zg=="},
                    Base64Case{"TwoBytes", "fo", "Zm8="}, Base64Case{"ThreeBytes", "foo", "Zm9v"},
                    Base64Case{"FourBytes", "foob", "Zm9vYg=="}, Base64Case{"FiveBytes", "fooba", "Zm9vYmE="},
                    Base64Case{"SixBytes", "foobar", "Zm9vYmFy"},
                    Base64Case{"DefaultLogin", "730412:730412", "NzMwNDEyOjczMDQxMg=="},
                    Base64Case{"HighBytesUsePlusAndSlash", QByteArray("\xfb\xff\xbf", 3), "+/+/"},
                    Base64Case{"StopsAtZeroByte", QByteArray("ab\0cd", 5), "YWI="},
                    Base64Case{"LongInputHasNoLineBreaks", QByteArray(120, 'x'),
                               "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4"
                               "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CameraRequests, BasicCredentialsUseLatin1)
{
    // In Latin-1 the accented letter is the single byte E9; UTF-8 would give C3 A9 and a different
    // result. The expected value comes from Qt's own encoder, so it does not depend on
    // lcipc::Base64Encode.
    EXPECT_EQ(lcipc::BasicCredentials(QStringLiteral("Jos\u00e9"), QStringLiteral("x")).toStdString(),
              QByteArray("Jos\xe9:x").toBase64().toStdString());
}

struct PtzCase
{
    const char *name;
    quint16 code;
    const char *firstLine; // empty: nothing is sent
};

class PtzRequestTest : public testing::TestWithParam<PtzCase>
{
};

TEST_P(PtzRequestTest, FirstLineNamesTheAction)
{
    const PtzCase &c = GetParam();
    const QString request = lcipc::PtzRequest(c.code, "10.0.0.5", "QUJD");
    // An empty firstLine needs its own branch, since the comparison below would otherwise expect a
    // request made of headers alone.
    if (*c.firstLine == '\0') {
        EXPECT_TRUE(request.isEmpty());
        return;
    }
    EXPECT_EQ(S(request), std::string(c.firstLine) + "\r\n" + kCgiTail + "Authorization: Basic QUJD\r\n\r\n");
}

// Codes 0 to 9 move at speed 34, whereas stop, code 13, sends speed 0. The value 65535 is the
// largest quint16, so it checks a code far beyond the known ones.
INSTANTIATE_TEST_SUITE_P(
    Codes, PtzRequestTest,
    testing::Values(
        PtzCase{"Left", 0, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=left&-speed=34 HTTP/1.1"},
        PtzCase{"Right", 1, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=right&-speed=34 HTTP/1.1"},
        PtzCase{"Up", 2, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=up&-speed=34 HTTP/1.1"},
        PtzCase{"Down", 3, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=down&-speed=34 HTTP/1.1"},
        PtzCase{"ApertureOut", 4, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=apertureout&-speed=34 HTTP/1.1"},
        PtzCase{"ApertureIn", 5, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=aperturein&-speed=34 HTTP/1.1"},
        PtzCase{"ZoomIn", 6, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=zoomin&-speed=34 HTTP/1.1"},
        PtzCase{"ZoomOut", 7, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=zoomout&-speed=34 HTTP/1.1"},
        PtzCase{"FocusIn", 8, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=focusin&-speed=34 HTTP/1.1"},
        PtzCase{"FocusOut", 9, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=focusout&-speed=34 HTTP/1.1"},
        PtzCase{"Stop", 13, "GET /cgi-bin/hi3510/ptzctrl.cgi?-step=0&-act=stop&-speed=0 HTTP/1.1"},
        PtzCase{"TenSendsNothing", 10, ""}, PtzCase{"CentreOnSendsNothing", 12, ""},
        PtzCase{"CentreOffSendsNothing", 32, ""}, PtzCase{"HighCodeSendsNothing", 65535, ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct MirrorCase
{
    const char *name;
    quint16 code;
    quint16 mirrored;
};

class PtzMirroredTest : public testing::TestWithParam<MirrorCase>
{
};

TEST_P(PtzMirroredTest, SwapsOnlyTheFourDirections)
{
    EXPECT_EQ(lcipc::PtzMirrored(GetParam().code), GetParam().mirrored);
}

// Each direction pair is listed both ways, so mirroring twice returns the original code: 0 becomes
// 1, then 0 again.
INSTANTIATE_TEST_SUITE_P(Codes, PtzMirroredTest,
                         testing::Values(MirrorCase{"LeftBecomesRight", 0, 1}, MirrorCase{"RightBecomesLeft", 1, 0},
                                         MirrorCase{"UpBecomesDown", 2, 3}, MirrorCase{"DownBecomesUp", 3, 2},
                                         MirrorCase{"ZoomStays", 6, 6}, MirrorCase{"StopStays", 13, 13}),
                         [](const auto &info) { return std::string(info.param.name); });

struct MaskCase
{
    const char *name;
    const char *request;
    const char *masked;
};

class MaskCredentialsTest : public testing::TestWithParam<MaskCase>
{
};

TEST_P(MaskCredentialsTest, HidesTheAuthorizationValue)
{
    EXPECT_EQ(S(lcipc::MaskCredentials(QString::fromLatin1(GetParam().request))), GetParam().masked);
}

// The whole value is replaced, including the word Basic or the user name, by eight asterisks
// whatever its length. The header name keeps its letter case, and the line ending and later lines
// stay intact. A match has to start a line, so the same word inside the request line is left
// alone.
INSTANTIATE_TEST_SUITE_P(
    Requests, MaskCredentialsTest,
    testing::Values(
        MaskCase{"BasicValue", "GET / HTTP/1.1\r\nAuthorization: Basic YWRtaW46cGFzcw==\r\nHost: h\r\n\r\n",
                 "GET / HTTP/1.1\r\nAuthorization: ********\r\nHost: h\r\n\r\n"},
        MaskCase{"PlainUserAndPassword", "GET x\r\nAuthorization: admin s3cret\r\nContent-Length: 57\r\n\r\nCseq: 1\r\n",
                 "GET x\r\nAuthorization: ********\r\nContent-Length: 57\r\n\r\nCseq: 1\r\n"},
        MaskCase{"AnyLetterCase", "GET x\r\nauthorization: Basic QQ==\r\n\r\n", "GET x\r\nauthorization: ********\r\n\r\n"},
        MaskCase{"NoAuthorizationLine", "GET x\r\nHost: h\r\n\r\n", "GET x\r\nHost: h\r\n\r\n"},
        MaskCase{"NameInsideAnotherLineStays", "GET /?Authorization: x\r\n\r\n", "GET /?Authorization: x\r\n\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
