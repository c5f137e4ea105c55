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
/// threads sleep once nothing is left to do, and it keeps only what it was last asked for.
template <class Result>
class DecodeQueue {
public:
    using Decode = std::function<Result(const stage::Asset&)>;
    struct Done {
        stage::AssetPtr picture;
        Result result;
    };

    /// `finished` is called on a decoding thread after each picture, and `leaving` as each thread ends.
    DecodeQueue(size_t threads, Decode decode, std::function<void()> finished = {},
                std::function<void()> leaving = {})
        : decode_(std::move(decode)), finished_(std::move(finished)), leaving_(std::move(leaving)) {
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
            std::erase_if(done_, [this](const Done& done) { return !wanted_.contains(done.picture.get()); });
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
        done_.erase(done);
        return result;
    }

    /// What is done, handed over.
    std::vector<Done> takeDone() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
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

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) break;
            const stage::AssetPtr picture = waiting_.front();
            waiting_.pop_front();
            running_.push_back(picture);
            lock.unlock();
            std::optional<Result> result(decode_(*picture));
            lock.lock();
            std::erase(running_, picture);
            if (wanted_.contains(picture.get())) done_.push_back({picture, std::move(*result)});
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
    std::vector<std::jthread> threads_;  ///< Last, so that they start once the rest is made.
};

}  // namespace platform
