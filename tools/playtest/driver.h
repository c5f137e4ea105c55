#pragma once

#include "platform/camera.h"
#include "stage/random.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// The words of one line. Taking a word that is missing or of the wrong kind throws BadLine.
class Words {
public:
    explicit Words(const std::string& line);

    bool empty() const { return next_ == words_.size(); }
    std::string word();
    int whole();
    float real();
    /// All that is left, without the quotes around it.
    std::string text();
    void end() const;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// Runs playtest scripts line by line: the actions are in driver.cpp, the checks in expectations.cpp.
class Driver {
public:
    Driver(std::filesystem::path contentFolder, std::filesystem::path saveFolder);

    /// Throws Failure or BadLine.
    void run(const std::string& line);
    /// The screen and the scene, for messages.
    std::string whereabouts();

    HeadlessGame& game() { return game_; }
    Hand& hand() { return hand_; }
    platform::Camera& camera();

private:
    /// What was found instead, or nothing if the check holds.
    using Check = std::function<std::optional<std::string>()>;

    std::function<void()> parse(const std::string& command, Words& words);
    Check parseCheck(Words& words);
    void expect(const std::string& wanted, const Check& check);

    stage::Clip* find(const std::string& path);
    std::pair<stage::Clip*, stage::Vec2> waitForGrip(const std::string& path);
    bool tryTap(const std::string& path);
    void enterLevel(int number);
    void look();

    HeadlessGame game_;
    Hand hand_{game_};
    std::unique_ptr<platform::Camera> camera_;
    unsigned seed_ = 1;
    int day_ = 15;
    stage::Random wanderings_{seed_};
};

}  // namespace playtest
