// Load test of the preview server: wrk keeps 16 connections busy for ten
// seconds on "/version" (what every open page polls) and on a build output
// file of a few hundred kilobytes. No request may fail, and afterwards the
// server holds no more threads or descriptors than before. How many requests
// it answers is printed, not checked: that measures the machine (a sanitizer
// build on a loaded machine answered 9,000 in the ten seconds, a plain one 77,000).
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <thread>

#include "preview/server.h"
#include "preview/site.h"

namespace {

namespace fs = std::filesystem;

struct Counts {
    long threads = 0;
    long descriptors = 0;
    bool operator==(const Counts& other) const {
        return threads == other.threads && descriptors == other.descriptors;
    }
};

long entries(const char* folder) {
    long count = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it) ++count;
    return count;
}

Counts processCounts() {
    return {entries("/proc/self/task"), entries("/proc/self/fd")};
}

std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
    return output;
}

long number(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return 0;
    return std::stol(match[1]);
}

struct Load {
    long requests = 0;
    long socketErrors = 0;
    long failedAnswers = 0;
};

// wrk prints its socket-error and non-2xx lines only when they are not zero.
Load runWrk(int port, const std::string& path) {
    std::string output = run("wrk -t2 -c16 -d10s --timeout 60s http://127.0.0.1:" + std::to_string(port) + path + " 2>&1");
    std::cout << output;
    Load load;
    load.requests = number(output, R"((\d+) requests in)");
    for (const char* kind : {"connect", "read", "write", "timeout"})
        load.socketErrors += number(output, std::string(R"(Socket errors:.*)") + kind + R"( (\d+))");
    load.failedAnswers = number(output, R"(Non-2xx or 3xx responses: (\d+))");
    return load;
}

bool settlesTo(const Counts& baseline, const PreviewServer& server) {
    auto start = std::chrono::steady_clock::now();
    while (server.activeConnections() != 0 || !(processCounts() == baseline)) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int failure(const std::string& message) {
    std::cout << "FAILED: " << message << std::endl;
    return 1;
}

}  // namespace

int main() {
    if (run("command -v wrk").empty())
        return failure("wrk is not installed (scripts/setup.sh installs it)");

    std::string pattern = (fs::temp_directory_path() / "kela-preview-load-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return failure("no temporary folder");
    const fs::path out = pattern;
    std::string wasm(300 * 1024, '\0');
    for (size_t i = 0; i < wasm.size(); ++i) wasm[i] = static_cast<char>(i * 131 % 251);
    std::ofstream(out / "index.wasm", std::ios::binary) << wasm;
    g_appVersion.store(3);

    ServerSettings settings;
    settings.port = 0;
    settings.outputFolder = out.string();
    PreviewServer server(settings);
    if (!server.listen()) return failure("the server could not listen");
    std::thread serving([&] { server.serve(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Counts baseline = processCounts();

    int failures = 0;
    for (const char* path : {"/version", "/index.wasm"}) {
        Load load = runWrk(server.port(), path);
        std::cout << "preview/load " << path << ": " << load.requests << " requests, " << load.socketErrors
                  << " socket errors, " << load.failedAnswers << " failed answers" << std::endl;
        if (load.socketErrors != 0 || load.failedAnswers != 0 || load.requests == 0) ++failures;
        if (!settlesTo(baseline, server)) {
            Counts now = processCounts();
            std::cout << "threads " << baseline.threads << " -> " << now.threads << ", descriptors "
                      << baseline.descriptors << " -> " << now.descriptors << std::endl;
            ++failures;
        }
    }

    server.stop();
    serving.join();
    fs::remove_all(out);
    if (failures != 0) return failure(std::to_string(failures) + " check(s) of the load test");
    std::cout << "preview/load: threads and descriptors back to " << baseline.threads << " and "
              << baseline.descriptors << std::endl;
    return 0;
}
