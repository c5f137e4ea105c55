#pragma once

#include "shell/save_record.h"
#include "stage/services.h"

namespace shell {

class Main;

/// The once-a-day shares, and the set-up of the services that reach other people.
class Shares {
public:
    explicit Shares(Main& main) : main_(main) {}

    void start();
    /// Shares on the social network or, if the player is logged out, only logs in.
    void sharecomplete(const std::string& message);
    /// Logs in to the social network.
    void postFun();
    /// Shares in the device's own way.
    void sharemessage();

private:
    void pay(bool& takenToday, SaveRecord::Day& day);

    Main& main_;
};

}  // namespace shell
