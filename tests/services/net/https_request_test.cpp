/*
 * Sends requests to a local test server and checks which answers are accepted: certificate,
 * redirects, protocol and body length.
 */
#include "services/net/https_request.h"

#include "support/https_server.h"

namespace {

using testing::HasSubstr;

HttpsResponse Get(const std::string& url) {
    return HttpsRequest(url).Response();
}

TEST(HttpsRequest, ReadsOnlyFromAServerWhoseCertificateHolds) {
    HttpsServer server;
    const std::string url = server.Serve("200 OK", "10.0.0.7");
    EXPECT_THAT(Get(url).error, HasSubstr("certificate"));

    // The same address now succeeds, so trust in the certificate was all that was missing before.
    server.Trust();
    EXPECT_EQ(Get(url).body, "10.0.0.7");
    EXPECT_EQ(Get(server.Serve("302 Found\r\nLocation: " + url, "")).body, "10.0.0.7");
    EXPECT_TRUE(Get(server.Serve("404 Not Found", "gone")).IsHttpError());

    // Keeps the port and changes only the host name, which the trusted certificate does not cover.
    const std::string underAnotherName = "https://localhost" + url.substr(url.rfind(':'));
    EXPECT_THAT(Get(underAnotherName).error, HasSubstr("certificate"));
}

TEST(HttpsRequest, RefusesOtherProtocolsAndLongBodies) {
    HttpsServer server;
    server.Trust();
    const std::string plain = "http://127.0.0.1:1/";
    // The last address starts on the trusted server, so the protocol must be checked again after a
    // redirect.
    for (const std::string& url : {plain, std::string("file:///etc/passwd"),
                                   server.Serve("302 Found\r\nLocation: " + plain, "")}) {
        EXPECT_THAT(Get(url).error, HasSubstr("protocol")) << url;
    }
    // One byte over the limit gives an error and an empty body, not a shortened one.
    const HttpsResponse tooLong =
        Get(server.Serve("200 OK", std::string(HttpsRequest::MAX_BODY_BYTES + 1, 'x')));
    EXPECT_NE(tooLong.error, "");
    EXPECT_EQ(tooLong.body, "");
}

}  // namespace
