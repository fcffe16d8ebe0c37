/*
 * Serves canned answers to GET requests from a background thread. Each test call stores a closure
 * under its path, and respond looks it up by exact path and runs it. One mutex guards the answers,
 * the request log and the ending flag, since the test and the server's threads share them.
 */
#include "support/HttpServer.h"

#include <httplib.h>

namespace vq::test {

struct HttpServer::State {
    /// Called with the lock held.
    using Answer = std::function<void(httplib::Response&)>;

    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    // The `_any` variant can wait on the plain mutex that respond has already locked.
    std::condition_variable_any ended;
    bool ending = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;

    void set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    void respond(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // The target keeps the query, while the lookup below uses the path without it.
        requests.push_back(request.target);
        response.status = 404;
        // The answer is copied before it runs, because a stalled one releases the lock while it
        // waits, and a call of set could then replace the stored closure under it.
        if (answers.contains(request.path))
            Answer(answers.at(request.path))(response);
    }
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
    // Keeps HTTP clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state_->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { state_->respond(request, response); });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("no loopback port is free");
    url_ = "http://127.0.0.1:" + std::to_string(port);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that has not yet begun to run would be ignored.
    while (!server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    {
        // Set under the lock, so a stalled handler cannot miss the wake-up between testing the
        // flag and falling asleep.
        const std::scoped_lock lock(state_->mutex);
        state_->ending = true;
    }
    // Stalled handlers must be released before the join, which would otherwise wait for them
    // forever.
    state_->ended.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void HttpServer::serve(const std::string& path, std::string body, int status) {
    state_->set(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void HttpServer::redirect(const std::string& path, std::string location) {
    state_->set(path,
                [location = std::move(location)](httplib::Response& response) { response.set_redirect(location); });
}

void HttpServer::cutShort(const std::string& path, std::string body) {
    state_->set(path, [body = std::move(body)](httplib::Response& response) {
        response.status = 200;
        // The full size is announced, but the provider writes half and returns false, which aborts
        // the transfer: for 1000 bytes the client is promised 1000 and gets 500.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    });
}

void HttpServer::stall(const std::string& path) {
    // The wait gives up the lock, so other requests are still answered meanwhile.
    state_->set(path,
                [this](httplib::Response&) { state_->ended.wait(state_->mutex, [this] { return state_->ending; }); });
}

std::vector<std::string> HttpServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

} // namespace vq::test
