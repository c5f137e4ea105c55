/*
 * Keeps the fields beside a map of stored values that is read whole at construction and written
 * whole at each save. Two visitors pair the keys with their fields, and loading and saving both go
 * through them, so a new field needs its line there. Changing a field saves nothing by itself:
 * storeobject or storeobject1 must first copy its group into the map. Keys that no field claims
 * stay in the map and are written back.
 */
#include "shell/save_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

using Value = stage::Store::Value;

constexpr int kLargestNumber = 999'999'999;

std::optional<int> wholeNumber(const Value& value, int least, int most) {
    const double* number = std::get_if<double>(&value);
    // NaN fails the first test, since it differs from itself, and infinity fails the range, so the
    // cast meets only whole numbers within the bounds.
    if (!number || *number != std::floor(*number) || *number < least || *number > most) return std::nullopt;
    return static_cast<int>(*number);
}

// Each says whether the value could stand for the field; the field keeps its default if not.
bool take(const Value& value, int& field, int most = kLargestNumber) {
    const auto number = wholeNumber(value, 0, most);
    field = number.value_or(field);
    return number.has_value();
}
bool take(const Value& value, SaveRecord::Day& field) {
    field = wholeNumber(value, 1, 31);
    // An unset value is a valid day, while 0 or 32 also leaves the field empty but is reported as
    // refused.
    return field || std::holds_alternative<stage::Store::Unset>(value);
}
bool take(const Value& value, bool& field) {
    const bool* flag = std::get_if<bool>(&value);
    if (flag) field = *flag;
    return flag != nullptr;
}

std::string shown(const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const double* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    if (const auto* kept = std::get_if<stage::Store::Kept>(&value)) return kept->text;
    return "null";
}

Value stored(int field) {
    return static_cast<double>(field);
}
Value stored(SaveRecord::Day field) {
    return field ? stored(*field) : Value{};
}
// Without this overload a bool would be promoted to int and stored as a number, which take would
// refuse at the next start.
Value stored(bool field) {
    return field;
}

}  // namespace

void SaveRecord::visitBalance(auto visit) {
    visit("Index", Index);
    // The 1 is the largest value that loading accepts; saving ignores it.
    visit("mycoinvar", mycoinvar, 1);
    visit("coinPoint", coinPoint);
}

void SaveRecord::visitFlags(auto visit) {
    visit("giftDay", giftDay);
    visit("lastFbShare", lastFbShare);
    visit("lastFbInvite", lastFbInvite);
    visit("lastTwShare", lastTwShare);
    visit("lastcommanShare", lastcommanShare);
    for (int level = 1; level <= kLevels; ++level) {
        visit(fmt::format("Walkthrough_{}", level), Walkthrough[level]);
        visit(fmt::format("levelCompletedPoints_{}", level), levelCompletedPoints[level]);
        visit(fmt::format("levelopen_{}", level), levelopen[level]);
    }
    visit("isFacebookAvaiable", isFacebookAvaiable);
    visit("isFacebookAvaiable1", isFacebookAvaiable1);
    visit("isTwitterAvaiable", isTwitterAvaiable);
    visit("commanShare", commanShare);
    visit("alllevelCompleted", alllevelCompleted);
}

SaveRecord::SaveRecord(stage::Store& store) : store_(store), values_(store.read()) {
    const auto load = [this](const std::string& key, auto& field, auto... most) {
        const auto found = values_.find(key);
        // A missing key passes in silence, and only a refused value is reported.
        if (found == values_.end() || take(found->second, field, most...)) return;
        fmt::print(stderr, "the save record's {} cannot be {}; it is left at {}\n", key, shown(found->second),
                   shown(stored(field)));
    };
    visitBalance(load);
    visitFlags(load);
}

void SaveRecord::storeobject() {
    visitBalance([this](const std::string& key, auto field, auto...) { values_[key] = stored(field); });
    writeOut();
}

void SaveRecord::storeobject1() {
    visitFlags([this](const std::string& key, auto field) { values_[key] = stored(field); });
    writeOut();
}

// Counts instead of using a flag, so that events can nest: the count goes 1, 2, 1, 0 and the store
// is written once, at 0. The event must itself call storeobject or storeobject1, since nothing is
// copied from the fields here.
void SaveRecord::together(const std::function<void()>& event) {
    ++openEvents_;
    event();
    --openEvents_;
    writeOut();
}

void SaveRecord::writeOut() {
    if (openEvents_ == 0) store_.write(values_);
}

void SaveRecord::checkshare(int today) {
    // Written only when an offer reopens, so that most starts write nothing before the first picture.
    bool reopened = false;
    const auto reopen = [&](bool& taken, Day day) {
        // An unset day differs from any number, so a raised flag without a day is lowered. This
        // happens to isFacebookAvaiable in a new record.
        if (!taken || day == today) return;
        taken = false;
        reopened = true;
    };
    reopen(isFacebookAvaiable, lastFbShare);
    reopen(isFacebookAvaiable1, lastFbInvite);
    reopen(isTwitterAvaiable, lastTwShare);
    reopen(commanShare, lastcommanShare);
    if (reopened) storeobject1();
}

void SaveRecord::earn(int coins) {
    // Stops at the largest number that loading accepts. Anything above it would be refused at the
    // next start and put the balance back to 1000.
    coinPoint = std::min(coinPoint + coins, kLargestNumber);
}

bool SaveRecord::allLevelsOpen() const {
    // Entry 0 belongs to no level and stays false, so including it would keep the answer false.
    return std::all_of(levelopen.begin() + 1, levelopen.end(), std::identity{});
}

}  // namespace shell
