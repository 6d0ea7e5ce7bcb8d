#pragma once
// An event of actions without arguments: subscribers are added and removed, and raising it runs
// each in the order it subscribed. Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace roomie {

class ActionEvent {
public:
    using Action = std::function<void()>;

    // The number names the subscriber for Remove.
    int Add(Action action) {
        subscribers_.push_back({++lastId_, std::move(action)});
        return lastId_;
    }
    void Remove(int id) { std::erase_if(subscribers_, [id](const auto& s) { return s.first == id; }); }
    void Clear() { subscribers_.clear(); }
    bool empty() const { return subscribers_.empty(); }
    int count() const { return static_cast<int>(subscribers_.size()); }
    // Runs a copy: a subscriber may change the list.
    void Invoke() const {
        const auto copy = subscribers_;
        for (const auto& s : copy) s.second();
    }

private:
    std::vector<std::pair<int, Action>> subscribers_;
    int lastId_ = 0;
};

}  // namespace roomie
