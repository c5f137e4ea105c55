#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "stage/symbol.h"

namespace platform {

/// Decodes pictures on threads of its own, in the order asked, ahead of the frame that shows them. Its
/// threads sleep once nothing is left to do, and it keeps only what it was last asked for. What is being
/// decoded and what is done but not yet taken cost no more than a budget, unless one picture alone does.
template <class Result>
class DecodeQueue {
public:
    using Decode = std::function<Result(const stage::Asset&)>;
    /// What a picture holds once decoded, in bytes.
    using Cost = std::function<size_t(const stage::Asset&)>;
    struct Done {
        stage::AssetPtr picture;
        Result result;
    };

    /// `finished` is called on a decoding thread after each picture, and `leaving` as each thread ends.
    DecodeQueue(size_t threads, Decode decode, std::function<void()> finished = {},
                std::function<void()> leaving = {}, size_t budget = SIZE_MAX, Cost cost = {})
        : decode_(std::move(decode)),
          finished_(std::move(finished)),
          leaving_(std::move(leaving)),
          budget_(budget),
          cost_(cost ? std::move(cost) : [](const stage::Asset&) { return size_t{0}; }) {
        while (threads_.size() < threads) threads_.emplace_back([this] { work(); });
    }
    ~DecodeQueue() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();  // Joins them.
    }
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    /// These pictures, in this order, take the place of what waits. What is done and not among them goes.
    void ask(const std::vector<stage::AssetPtr>& pictures) {
        {
            const std::scoped_lock lock(mutex_);
            wanted_.clear();
            waiting_.clear();
            for (const stage::AssetPtr& picture : pictures) wanted_.insert(picture.get());
            std::erase_if(done_, [this](const Done& done) {
                if (wanted_.contains(done.picture.get())) return false;
                spent_ -= cost_(*done.picture);
                return true;
            });
            for (const stage::AssetPtr& picture : pictures) {
                if (!has(running_, *picture) && !isDone(*picture) && !has(waiting_, *picture))
                    waiting_.push_back(picture);
            }
        }
        wake_.notify_all();
    }

    /// Whether the picture's result is done or under way, to be had from take(). If not, it is no longer
    /// waited for: the caller decodes it itself. Waits for nothing.
    bool claim(const stage::Asset& picture) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(waiting_, [&](const stage::AssetPtr& waiting) { return waiting.get() == &picture; });
        if (!has(running_, picture)) return isDone(picture);
        wanted_.insert(&picture);
        return true;
    }

    /// The picture's result, after its decoding if that has begun. Empty if it was not asked for or has
    /// not begun, and then it is no longer waited for: the caller decodes it itself.
    std::optional<Result> take(const stage::Asset& picture) {
        std::unique_lock lock(mutex_);
        std::erase_if(waiting_, [&](const stage::AssetPtr& waiting) { return waiting.get() == &picture; });
        if (has(running_, picture)) {
            wanted_.insert(&picture);
            ended_.wait(lock, [&] { return !has(running_, picture); });
        }
        const auto done =
            std::ranges::find_if(done_, [&](const Done& d) { return d.picture.get() == &picture; });
        if (done == done_.end()) return std::nullopt;
        Result result = std::move(done->result);
        spent_ -= cost_(*done->picture);
        done_.erase(done);
        lock.unlock();
        wake_.notify_all();
        return result;
    }

    /// Hands the first of what is done to `use`. Its bytes count against the budget until `use` returns, so
    /// that no decode begins beside it and what is made of it. False if nothing is done.
    template <class Use>
    bool useNext(Use&& use) {
        std::unique_lock lock(mutex_);
        if (done_.empty()) return false;
        Done taken = std::move(done_.front());
        done_.erase(done_.begin());
        lock.unlock();
        use(taken);
        const size_t cost = cost_(*taken.picture);
        taken = {};  // What is left of it goes before others begin.
        lock.lock();
        spent_ -= cost;
        lock.unlock();
        wake_.notify_all();
        return true;
    }

    /// Whether anything waits or is being decoded.
    bool busy() const {
        const std::scoped_lock lock(mutex_);
        return !waiting_.empty() || !running_.empty();
    }

private:
    template <class List>
    static bool has(const List& list, const stage::Asset& picture) {
        return std::ranges::any_of(list, [&](const stage::AssetPtr& p) { return p.get() == &picture; });
    }
    bool isDone(const stage::Asset& picture) const {
        return std::ranges::any_of(done_, [&](const Done& done) { return done.picture.get() == &picture; });
    }

    // The next that waits, if the budget has room for it or nothing else is spent.
    bool affordable() const {
        return !waiting_.empty() && (spent_ == 0 || spent_ + cost_(*waiting_.front()) <= budget_);
    }

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || affordable(); });
            if (stopping_) break;
            const stage::AssetPtr picture = waiting_.front();
            waiting_.pop_front();
            const size_t cost = cost_(*picture);
            spent_ += cost;
            running_.push_back(picture);
            lock.unlock();
            std::optional<Result> result(decode_(*picture));
            lock.lock();
            std::erase(running_, picture);
            if (wanted_.contains(picture.get()))
                done_.push_back({picture, std::move(*result)});
            else
                spent_ -= cost;
            wake_.notify_all();
            ended_.notify_all();
            if (finished_) {
                lock.unlock();
                result.reset();
                finished_();
                lock.lock();
            }
        }
        lock.unlock();
        if (leaving_) leaving_();
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::deque<stage::AssetPtr> waiting_;
    std::vector<stage::AssetPtr> running_;
    std::vector<Done> done_;
    std::set<const stage::Asset*> wanted_;  ///< Those of the last ask, and those taken while decoding.
    bool stopping_ = false;
    Decode decode_;
    std::function<void()> finished_, leaving_;
    size_t budget_, spent_ = 0;  ///< On what runs and what is done.
    Cost cost_;
    std::vector<std::jthread> threads_;  ///< Last, so that they start once the rest is made.
};

}  // namespace platform
