/*
 * Runs one thread that accepts connections and one more for each accepted client, which reads the
 * request head, asks the handler, waits if the response is held, and sends the answer. Both
 * waiting loops poll in steps of 20 ms and look at _stopping, which is how the destructor gets
 * them to end. _mutex guards _released and _connections, while the stop flag and the request
 * counter are atomic. The handler runs on the connection threads, possibly several at once, so
 * state it shares with the test needs its own protection.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of HTTP clients: it answers each request
// with what the test's handler returns for the path, one connection at a time per thread,
// "Connection: close". A response marked Hold is not sent until Release() (or the server
// stops), which plays a server that never answers. Binds a free port; stops and joins its
// threads when destroyed. Only loopback; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace BpTest {

class LocalHttpServer {
public:
    struct Response {
        int Status = 200;
        std::string Body;
        std::vector<std::pair<std::string, std::string>> Headers;
        bool Hold = false; ///< wait for Release() before answering
    };
    using Handler = std::function<Response(const std::string& path)>;

    explicit LocalHttpServer(Handler handler) : _handler(std::move(handler)) {
        // The destructor does not run when a constructor throws, so the failure path below closes
        // the socket itself.
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_listener < 0) {
            throw std::runtime_error("LocalHttpServer: no socket");
        }
        const int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        // Port 0 lets the system choose; getsockname then writes the chosen port back into
        // `address`, from where _port is read.
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(_listener, 16) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(_listener);
            throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
        }
        _port = ntohs(address.sin_port);
        // Started last, when the listener is ready and nothing more can throw: destroying a
        // std::thread that was not joined would end the process.
        _acceptThread = std::thread([this] { AcceptLoop(); });
    }

    ~LocalHttpServer() {
        // The flag is set before Release() wakes the held responses, and the accept thread is
        // joined before _connections is taken, so no connection can be added afterwards.
        _stopping.store(true);
        Release();
        _acceptThread.join();
        std::vector<std::thread> connections;
        {
            std::lock_guard lock(_mutex);
            connections.swap(_connections);
        }
        // Joined without holding _mutex, because a thread waking from a hold has to take that
        // mutex again before it can finish.
        for (auto& connection : connections) {
            connection.join();
        }
        ::close(_listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// Lets every held response (now and later) be sent.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _releasedChanged.notify_all();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    /// Requests read so far.
    int GetRequestCount() const { return _requests.load(); }

private:
    void AcceptLoop() {
        while (!_stopping.load()) {
            pollfd waiting{_listener, POLLIN, 0};
            // A blocking accept could wait for a client that never comes and keep the destructor's
            // join from returning.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            std::lock_guard lock(_mutex);
            // A finished thread stays in the list too, until the destructor joins it.
            _connections.emplace_back([this, client] { Serve(client); });
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[4096];
        // Reads the head with short polls, so a stopping server never waits long.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 64 * 1024 && !_stopping.load()) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) {
                continue;
            }
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            // 0 means that the client closed its side, a negative value an error; the code goes on
            // with what has arrived.
            if (got <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        // Counted before the handler and any hold, so a test can see that a request has arrived
        // while its answer is still held back.
        ++_requests;
        std::string path = "/";
        const auto firstSpace = request.find(' ');
        const auto secondSpace = firstSpace == std::string::npos ? std::string::npos : request.find(' ', firstSpace + 1);
        if (secondSpace != std::string::npos) {
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from index 4 are
            // taken: "/a". A query string stays part of the path. Without two spaces the path
            // remains "/".
            path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        }
        const Response response = _handler ? _handler(path) : Response{404, {}, {}, false};
        if (response.Hold) {
            std::unique_lock lock(_mutex);
            // The condition is checked before sleeping, so a response held after Release() goes
            // out at once.
            _releasedChanged.wait(lock, [this] { return _released || _stopping.load(); });
        }
        std::string answer = "HTTP/1.1 " + std::to_string(response.Status) + " Test\r\n";
        answer += "Content-Length: " + std::to_string(response.Body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.Headers) {
            answer += name + ": " + value + "\r\n";
        }
        answer += "\r\n" + response.Body;
        std::size_t sent = 0;
        while (sent < answer.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error result; otherwise SIGPIPE could end the whole test
            // process.
            const ssize_t wrote = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _requests{0};
    std::mutex _mutex;
    std::condition_variable _releasedChanged;
    // Never set back to false, so one Release() opens the server for good.
    bool _released = false;
    std::vector<std::thread> _connections;
    std::thread _acceptThread;
};

} // namespace BpTest
