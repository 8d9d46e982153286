#pragma once
// UndoList: the steps a working mode can take back, newest last. Only the newest
// kMaxSteps are kept; older ones fall off, so memory stays bounded however long the
// calculator runs.

#include <cstddef>
#include <deque>
#include <utility>

inline constexpr std::size_t kMaxUndoSteps = 100;

template <class Step>
class UndoList {
public:
    void Push(Step step) {
        steps_.push_back(std::move(step));
        if (steps_.size() > kMaxUndoSteps) steps_.pop_front();
    }
    // Takes the newest step; false when there is none.
    bool Pop(Step& step) {
        if (steps_.empty()) return false;
        step = std::move(steps_.back());
        steps_.pop_back();
        return true;
    }
    bool IsEmpty() const { return steps_.empty(); }
    std::size_t Count() const { return steps_.size(); }
    void Clear() { steps_.clear(); }

private:
    std::deque<Step> steps_;
};
