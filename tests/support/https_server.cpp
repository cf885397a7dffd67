/*
 * Runs `openssl s_server` as a child process in a temporary folder, which is both its working
 * directory and the place it serves files from. The constructor returns once the child has logged
 * its port. `Serve` then writes whole HTTP responses, status line included, into the folder, and
 * the child sends each as it stands.
 */
#include "support/https_server.h"

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "rig/realtime_peer.h"

namespace {

// The folder arrives as `$0`, the first argument after the script. `exec` puts openssl in the
// shell's place, so the destructor's signal reaches it under the spawned pid.
constexpr const char* SERVER_SCRIPT = R"(
    cd "$0" || exit
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test \
        -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null
    exec openssl s_server -HTTP -accept 127.0.0.1:0 -key key.pem -cert certificate.pem >log 2>&1
)";

/// 0 until the server has announced it.
int AnnouncedPort(const std::filesystem::path& log) {
    std::ifstream lines(log);
    // A last line without its newline is passed over, as it may be half written: a port read as 40
    // could yet become 40123.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (line.starts_with("ACCEPT ")) {
            return std::stoi(line.substr(line.rfind(':') + 1));
        }
    }
    return 0;
}

}  // namespace

HttpsServer::HttpsServer() {
    setenv("no_proxy", "*", 1);
    const std::string path = folder.path;
    const char* arguments[] = {"sh", "-c", SERVER_SCRIPT, path.c_str(), nullptr};
    if (posix_spawnp(&process, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ)) {
        throw std::runtime_error("the TLS server did not start");
    }
    AwaitInRealTime([&] { return (port = AnnouncedPort(folder.path / "log")) != 0; });
}

HttpsServer::~HttpsServer() {
    kill(process, SIGTERM);
    // Waits for the child to end before the folder, a member, is destroyed.
    waitpid(process, nullptr, 0);
    unsetenv("SSL_CERT_FILE");
}

void HttpsServer::Trust() const {
    setenv("SSL_CERT_FILE", (folder.path / "certificate.pem").c_str(), 1);
}

std::string HttpsServer::Serve(const std::string& statusAndHeaders, const std::string& body) {
    const std::string name = std::to_string(++responses);
    std::ofstream(folder.path / name) << fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}",
                                                     statusAndHeaders, body.size(), body);
    return fmt::format("https://127.0.0.1:{}/{}", port, name);
}
