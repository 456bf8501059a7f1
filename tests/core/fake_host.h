// A host for tests: pictures are readable unless named missing, the quit
// question gets a preset answer, warnings are collected.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/game.h"

namespace balvorin::test {

class FakeHost : public Host {
public:
    bool pictureReadable(const std::string& fullPath) override {
        read.push_back(fullPath);
        return !missing.contains(fullPath);
    }
    bool ask(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void warn(const std::string& line) override { warnings.push_back(line); }

    std::set<std::string> missing;
    std::vector<std::string> read;  // every picture file opened, in order
    bool answer = false;
    std::vector<std::string> questions;
    std::vector<std::string> warnings;
};

// A game with a fixed seed and a clock that never moves.
struct TestGame {
    explicit TestGame(std::string folder = ".") : game(host, std::move(folder), 42, [] { return 1234.5; }) {}
    FakeHost host;
    Game game;
};

}  // namespace balvorin::test
