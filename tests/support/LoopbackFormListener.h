/*
 * Runs a small HTTP server on a thread inside the test's own process. The constructor has the
 * socket listening before it starts Serve, which takes one connection at a time, parses it with
 * Read and appends the result to requests_ under mutex_. The test's thread sees that list through
 * Requests, directly or by polling in WaitFor. A request is stored before its answer is written,
 * so a client that has its answer can count on finding its request there.
 */
#pragma once
// A plain-HTTP listener on 127.0.0.1 (a port the system picks) that takes form posts for a test: each
// request's path, headers and URL-encoded body are kept, and it answers `status`, or, with `silent`,
// reads the request and never answers (a server that hangs). Plain HTTP is enough here: the game's
// own poster allows it only to 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/FormEncoding.h"

namespace drift::test {

class LoopbackFormListener {
public:
    struct Request {
        std::string requestLine;
        std::string headers;
        std::string body;
        std::vector<WebFormField> fields;
        // The first field of that name wins. A missing one gives "<absent>", which a test can tell
        // from a field sent with an empty value.
        std::string Field(const std::string& name) const {
            for (const WebFormField& f : fields)
                if (f.name == name) return f.value;
            return "<absent>";
        }
    };

    explicit LoopbackFormListener(int status = 200, bool silent = false) : status_(status), silent_(silent) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) throw std::runtime_error("socket");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0)
            throw std::runtime_error("bind/listen on 127.0.0.1");
        // Binding to port 0 leaves the choice to the system, so the real port has to be read back
        // for Address.
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackFormListener() {
        stop_ = true;
        // Join comes before close because Serve still uses fd_. An idle Serve notices stop_ within
        // about 20 ms, but one inside Read may take up to its 5 s limit.
        thread_.join();
        close(fd_);
    }

    std::string Address(const std::string& path = "/form") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<Request> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    // Waits up to seconds for n requests.
    bool WaitFor(size_t n, double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (Requests().size() >= n) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One last look catches a request that arrived during the final sleep.
        return Requests().size() >= n;
    }

private:
    void Serve() {
        // Closing these would end the client's wait at once, so they stay open until the listener
        // stops.
        std::vector<int> held;  // a silent server's connections, kept open
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            Request r = Read(c);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(r);
            }
            if (silent_) {
                held.push_back(c);
                continue;
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            (void)!write(c, reply.data(), reply.size());
            close(c);
        }
        for (int c : held) close(c);
    }

    // Reads until the headers and the announced body are in, the peer closes, or 5 s pass. For
    // "POST /form HTTP/1.1", "Content-Length: 3" and the body "a=1", headerEnd is 38, so it stops
    // at 38 + 4 + 3 = 45 bytes; the 4 is the blank line's separator.
    static Request Read(int c) {
        std::string data;
        char buf[4096];
        size_t headerEnd = std::string::npos, want = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) break;
            data.append(buf, size_t(n));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const std::string head = data.substr(0, headerEnd);
                // Both spellings are 15 characters long, hence at + 15; stoul skips the space
                // after the colon. With neither present want stays 0 and the body is taken as
                // empty.
                for (const char* key : {"Content-Length:", "content-length:"})
                    if (size_t at = head.find(key); at != std::string::npos) want = std::stoul(head.substr(at + 15));
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + want) break;
        }
        Request r;
        // Without complete headers the request comes back empty, yet Serve still counts it.
        if (headerEnd == std::string::npos) return r;
        const size_t lineEnd = data.find("\r\n");
        r.requestLine = data.substr(0, lineEnd);
        r.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
        r.body = data.substr(headerEnd + 4, want);
        r.fields = FormEncoding::Decode(r.body);
        return r;
    }

    int fd_ = -1;
    int port_ = 0;
    int status_;
    bool silent_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
};

}  // namespace drift::test
