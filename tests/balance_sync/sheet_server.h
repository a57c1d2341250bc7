#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// The spreadsheet service, as a real HTTP server on loopback. It waits until every tab has been asked
/// for, then answers the last request first.
class SheetServer {
public:
    struct Answer {
        /// 0 keeps the line open and never answers.
        int status = 200;
        std::string body{};
    };

    /// By tab name.
    explicit SheetServer(std::map<std::string, Answer> answers);
    ~SheetServer();

    std::string Url() const;
    /// The path and query of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    std::map<std::string, Answer> _answers;
    int _listener;
    int _port = 0;
    std::vector<int> _connections;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};
