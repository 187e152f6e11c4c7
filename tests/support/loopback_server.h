/*
 * Answers real HTTP requests over a loopback socket with a fixed list of responses. The
 * constructor binds and listens before it starts the thread, so Address is usable at once and an
 * early client waits in the queue. The thread then serves one connection per response, in order,
 * and Stop joins it before handing out the request text that both share.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

// A web server on this machine that gives each request the next of its responses.
class LoopbackServer {
 public:
  struct Response {
    std::string status;
    std::string body;
  };

  explicit LoopbackServer(std::vector<Response> responses) {
    setenv("no_proxy", "127.0.0.1", 1);
    socklen_t size = sizeof address_;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address_), size), 0);
    EXPECT_EQ(listen(socket_, 1), 0);
    // The port was left at 0, so bind picked a free one; this reads it back for Address.
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address_), &size);
    thread_ = std::thread([this, responses = std::move(responses)] {
      for (const Response& response : responses) Serve(response);
    });
  }

  ~LoopbackServer() {
    Stop();
    close(socket_);
  }

  std::string Address() const { return fmt::format("http://127.0.0.1:{}/ping", ntohs(address_.sin_port)); }

  // From now on it refuses connections. Gives the last request.
  std::string Stop() {
    // Wakes a thread that still waits in accept, which would otherwise block the join.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  void Serve(const Response& response) {
    const int client = accept(socket_, nullptr, nullptr);
    const std::string text = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", response.status,
                                         response.body.size(), response.body);
    recv(client, request_.data(), request_.size(), 0);
    send(client, text.data(), text.size(), MSG_NOSIGNAL);
    close(client);
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string request_ = std::string(1024, ' ');
  std::thread thread_;
};
