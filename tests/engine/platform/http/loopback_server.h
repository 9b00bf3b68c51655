#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

// A real HTTP server on 127.0.0.1 at a port the system picks, answering on its own threads
// while the test drives the game's client on the main thread. Handlers are installed on
// `server` before Start.
class LoopbackServer {
public:
    // One request per connection, so stopping never waits for a client's idle connection.
    LoopbackServer() { server.set_keep_alive_max_count(1); }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Binds and starts answering; false when no port could be bound.
    bool Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server.is_running();
    }
    // Lets every held handler go, then stops listening and joins the server thread.
    void Stop() {
        Release();
        if (thread_.joinable()) {
            server.stop();
            thread_.join();
        }
    }

    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    // A handler that calls Hold() does not answer until Release() (or Stop).
    void Hold() {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return open_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
};

// A port on 127.0.0.1 where nothing listens (bound, then closed again).
inline int ClosedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A bare TCP peer on 127.0.0.1 that answers every connection with fixed bytes (anything at all,
// not necessarily HTTP) and closes it: for clients that must survive a hostile server.
class RawPeer {
public:
    explicit RawPeer(std::string reply) : reply_(std::move(reply)) {}
    ~RawPeer() { Stop(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool Start() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd_, 8) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return false;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                int client = ::accept(fd_, nullptr, nullptr);
                if (client < 0) return;  // the listening socket was shut down
                char buffer[4096];
                ::recv(client, buffer, sizeof buffer, 0);
                ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
                ++connections_;
                ::close(client);
            }
        });
        return true;
    }
    void Stop() {
        if (fd_ >= 0) {
            ::shutdown(fd_, SHUT_RDWR);
            ::close(fd_);
            fd_ = -1;
        }
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return connections_; }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

}  // namespace engine::test
