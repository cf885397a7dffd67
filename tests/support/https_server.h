#pragma once

#include <sys/types.h>

#include <string>

#include "rig/temporary_folder.h"

/// A real TLS server on loopback, with a certificate that nobody trusts until `Trust` is called.
class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();

    /// Makes the server's certificate the authority of this process.
    void Trust() const;
    /// Publishes a response, such as "404 Not Found" with further headers, and gives its URL.
    std::string Serve(const std::string& statusAndHeaders, const std::string& body);

private:
    TemporaryFolder folder;
    int port = 0;
    int responses = 0;
    pid_t process = 0;
};
