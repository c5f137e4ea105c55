#include "platform/decode_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/textures.h"
#include "tests/stage/hand_made_content.h"

namespace {

using namespace std::chrono_literals;
using platform::DecodeQueue;
using stage::Asset;
using stage::AssetPtr;

AssetPtr named(std::string name) {
    return std::make_shared<Asset>(Asset{std::move(name), {}, "level1"});
}

// A decoder whose first picture waits at a gate, so that a test knows what is under way.
struct Decoding : testing::Test {
    std::mutex mutex;
    std::vector<std::string> decoded;
    std::promise<void> begun, gate;
    std::shared_future<void> opened = gate.get_future().share();
    DecodeQueue<std::string> queue{1, [this](const Asset& picture) {
                                       bool first = false;
                                       {
                                           const std::scoped_lock lock(mutex);
                                           first = decoded.empty();
                                           decoded.push_back(picture.name);
                                       }
                                       if (first) {
                                           begun.set_value();
                                           opened.wait();
                                       }
                                       return picture.name + " decoded";
                                   }};
    AssetPtr a = named("a"), b = named("b"), c = named("c"), d = named("d");

    std::vector<std::string> settle() {
        while (queue.busy()) std::this_thread::sleep_for(1ms);
        std::vector<std::string> done;
        while (queue.useNext([&](auto& next) { done.push_back(next.result); })) continue;
        return done;
    }
    std::vector<std::string> decodedSoFar() {
        const std::scoped_lock lock(mutex);
        return decoded;
    }
};

TEST_F(Decoding, TheQueueDecodesInTheOrderAskedAndStopsWhenDone) {
    gate.set_value();
    queue.ask({a, b, c, b});
    while (queue.busy()) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(queue.busy());
    EXPECT_EQ(decodedSoFar(), (std::vector<std::string>{"a", "b", "c"}));
    // What is done and asked again is not decoded again, and what is not asked again is let go.
    queue.ask({c, a});
    EXPECT_EQ(settle(), (std::vector<std::string>{"a decoded", "c decoded"}));
    EXPECT_EQ(decodedSoFar(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Decoding, ANewAskDropsWhatWaitsAndWhatIsNoLongerWanted) {
    queue.ask({a, b, c});
    begun.get_future().wait();
    queue.ask({c, d});
    gate.set_value();
    EXPECT_EQ(settle(), (std::vector<std::string>{"c decoded", "d decoded"}));
    EXPECT_EQ(decodedSoFar(), (std::vector<std::string>{"a", "c", "d"}));
}

// A scene change claims what it needs without waiting, so that it can begin the rest meanwhile.
TEST_F(Decoding, ClaimingWaitsForNothingAndKeepsOnlyWhatIsUnderWayOrDone) {
    queue.ask({a, b, c});
    begun.get_future().wait();
    EXPECT_TRUE(queue.claim(*a));
    EXPECT_FALSE(queue.claim(*b));
    EXPECT_FALSE(queue.claim(*d));
    gate.set_value();
    EXPECT_EQ(queue.take(*a), "a decoded");
    EXPECT_EQ(settle(), std::vector<std::string>{"c decoded"});
    EXPECT_EQ(decodedSoFar(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(Decoding, TakingWaitsForADecodeUnderWayAndLeavesWhatWaitsToTheCaller) {
    queue.ask({a, b});
    begun.get_future().wait();
    EXPECT_EQ(queue.take(*b), std::nullopt);
    EXPECT_EQ(queue.take(*c), std::nullopt);
    const auto opener = std::async(std::launch::async, [this] {
        std::this_thread::sleep_for(20ms);
        gate.set_value();
    });
    EXPECT_EQ(queue.take(*a), "a decoded");
    EXPECT_EQ(settle(), std::vector<std::string>{});
    EXPECT_EQ(decodedSoFar(), std::vector<std::string>{"a"});
}

// What is decoded and not yet used holds its bytes, so a second wall waits for the first to be used, and
// what is asked after it waits its turn; one picture alone may pass the budget.
TEST(DecodingAhead, WhatIsDecodedAndNotYetTakenHoldsItsBytesAgainstTheBudget) {
    std::mutex mutex;
    std::vector<std::string> begun;
    const auto begunSoFar = [&] {
        const std::scoped_lock lock(mutex);
        return begun;
    };
    DecodeQueue<std::string> queue(
        2,
        [&](const Asset& picture) {
            const std::scoped_lock lock(mutex);
            begun.push_back(picture.name);
            return picture.name;
        },
        {}, {}, 8, [](const Asset& picture) { return picture.name == "piece" ? 1 : picture.name.size(); });
    const AssetPtr wall = named("wall"), other = named("wall2"), piece = named("piece"),
                   huge = named("a very large wall");
    // Until that many have begun, and then a while for any that should not have.
    const auto settle = [&](size_t count) {
        while (begunSoFar().size() < count) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(30ms);
    };
    queue.ask({wall, other, piece});
    settle(1);
    EXPECT_EQ(begunSoFar(), std::vector<std::string>{"wall"});
    EXPECT_TRUE(queue.useNext([&](auto& done) {
        EXPECT_EQ(done.result, "wall");
        settle(1);
        EXPECT_EQ(begunSoFar(), std::vector<std::string>{"wall"});
    }));
    settle(3);
    EXPECT_EQ(begunSoFar(), (std::vector<std::string>{"wall", "wall2", "piece"}));
    queue.ask({huge});  // Those done and no longer asked for let their bytes go.
    settle(4);
    EXPECT_EQ(begunSoFar().back(), "a very large wall");
    EXPECT_FALSE(queue.busy());
}

AssetPtr picture(uint32_t width, uint32_t height) {
    const std::string bytes = HandMadeContent::pngHeader(width, height);
    return std::make_shared<Asset>(Asset{"picture", {bytes.begin(), bytes.end()}, "level1"});
}

TEST(DecodingAhead, TheBudgetTakesTheLikeliestFirstAndStopsAtTheFirstThatDoesNotFitUnlessNeeded) {
    const AssetPtr small = picture(10, 10), wide = picture(100, 10), large = picture(100, 100);
    const std::string garbled = "not a picture";
    const AssetPtr bad = std::make_shared<Asset>(Asset{"bad", {garbled.begin(), garbled.end()}, "level1"});
    struct Case {
        std::vector<AssetPtr> asked;
        size_t budget, needed;
        std::vector<AssetPtr> chosen;
    };
    for (const auto& [asked, budget, needed, chosen] : std::vector<Case>{
             {{small, wide, large}, 400 + 4000 + 40000, 0, {small, wide, large}},
             {{small, large, wide}, 400 + 4000, 0, {small}},
             {{small, small, wide}, 4400, 0, {small, wide}},
             {{small, bad, wide}, 1 << 20, 0, {small}},
             // What the next change needs is taken past the budget, and what follows it only within.
             {{large, wide, small}, 4400, 1, {large}},
             {{small, large, small, wide}, 4400, 3, {small, large}},
             {{small, bad, wide}, 0, 3, {small}},
         }) {
        EXPECT_EQ(platform::withinBudget(asked, budget, needed), chosen) << budget << " " << needed;
    }
}

}  // namespace
