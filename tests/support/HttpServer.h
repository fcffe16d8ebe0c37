#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vq::test {

/// A real HTTP server on a free loopback port, for as long as this lives. A path without an answer gets 404.
/// Paths begin with '/' and leave out the query. Answers may be changed at any time.
class HttpServer {
public:
    HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    /// Without a closing slash.
    [[nodiscard]] const std::string& url() const { return url_; }

    void serve(const std::string& path, std::string body, int status = 200);
    void redirect(const std::string& path, std::string location);
    /// Announces all of `body`, sends half of it and hangs up.
    void cutShort(const std::string& path, std::string body);
    /// Accepts the request and stays silent until the server ends.
    void stall(const std::string& path);

    /// The paths asked for so far, with their queries.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
    std::string url_;
};

} // namespace vq::test
