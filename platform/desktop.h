#pragma once

#include "stage/services.h"

namespace platform {

/// The two ways in which the game reaches out of its window.
class Desktop : public stage::Browser {
public:
    /// Puts text on the clipboard; false if it could not.
    virtual bool copy(const std::string& text) = 0;
};

class SystemDesktop : public Desktop {
public:
    bool open(const std::string& link) override;
    bool copy(const std::string& text) override;
};

/// Launches nothing, and remembers what it was asked: for the playtest driver and for tests.
class PretendDesktop : public Desktop {
public:
    bool open(const std::string& link) override {
        if (works) opened.push_back(link);
        return works;
    }
    bool copy(const std::string& text) override {
        if (works) clipboard = text;
        return works;
    }

    bool works = true;
    std::vector<std::string> opened;
    std::string clipboard;
};

/// Today's, by the local clock.
int dayOfMonth();

}  // namespace platform
