#pragma once

#include <functional>
#include <optional>

#include "shell/prices.h"
#include "stage/store.h"

namespace shell {

/// Everything that survives a restart. Each field is stored under its own name.
class SaveRecord {
public:
    static constexpr const char* kName = "room1";
    using Day = std::optional<int>;                  ///< Of the month.
    using PerLevel = std::array<bool, kLevels + 1>;  ///< By level number.

    /// A key that is absent, or of the wrong type or range, leaves its field at the default.
    explicit SaveRecord(stage::Store& store);

    /// Writes the balance's group of keys.
    void storeobject();
    /// Writes the days and the flags.
    void storeobject1();
    /// The groups that `event` writes reach the store in one piece, so no interruption can part them.
    void together(const std::function<void()>& event);

    /// Reopens the share offers that were not taken today.
    void checkshare(int today);
    void earn(int coins);
    bool allLevelsOpen() const;

    int Index = 1;      ///< Only carried along.
    int mycoinvar = 0;  ///< 1 once a level has been bought.
    int coinPoint = kStartingCoins;

    Day giftDay;  ///< Of the last daily spin.
    Day lastFbShare, lastFbInvite, lastTwShare, lastcommanShare;
    PerLevel levelopen{false, true};
    PerLevel levelCompletedPoints{};  ///< The first-completion reward is paid.
    PerLevel Walkthrough{};           ///< Bought.
    // Whatever their names say, these four are true when the offer has been taken today.
    bool isFacebookAvaiable = true, isFacebookAvaiable1 = false, isTwitterAvaiable = false,
         commanShare = false;
    bool alllevelCompleted = false;  ///< A level ended while all were open.

private:
    void visitBalance(auto visit);
    void visitFlags(auto visit);
    void writeOut();

    stage::Store& store_;
    stage::Store::Values values_;
    int openEvents_ = 0;
};

}  // namespace shell
