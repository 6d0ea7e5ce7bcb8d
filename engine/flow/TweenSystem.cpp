/*
 * Keeps tweens as a list of entries and moves them forward once a frame. Add appends an entry and
 * returns its id, by which later calls find it again. OnAfterUpdate steps the entries against the
 * world's time and erases the dead ones in one sweep at the end; everywhere else an entry is only
 * marked dead, so callbacks can kill or add tweens while the loop runs.
 */
#include "engine/flow/TweenSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/BehaviourFault.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

constexpr double kTimeEpsilon = 1e-6;  // seconds; frame times summed in floats land a hair short

// Index 0 stands for no handle, so two empty handles don't match; otherwise a call with an empty
// handle would hit every tween without a target.
bool sameHandle(HandleId a, HandleId b) { return a.index != 0 && a == b; }

}  // namespace

unsigned long long TweenSystem::Add(HandleId target, float seconds, Body body) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->target = target;
    e->createdAt = World::Current().time().time;
    e->duration = std::max(0.0f, seconds);
    e->body = std::move(body);
    if (e->body.begin) e->body.begin();  // from where it is now; a delay reads it again at its end
    entries_.push_back(std::move(e));
    return entries_.back()->id;
}

TweenSystem::Entry* TweenSystem::find(unsigned long long id) const {
    for (const auto& e : entries_)
        if (e->id == id && !e->dead) return e.get();
    return nullptr;
}

bool TweenSystem::alive(const Entry& e) const {
    if (e.dead) return false;
    if (e.target.index != 0 && !HandleTable::Resolve(e.target)) return false;
    return e.link.index == 0 || HandleTable::Resolve(e.link);
}

bool TweenSystem::IsActive(unsigned long long id) const {
    const Entry* e = find(id);
    return e && alive(*e);
}

void TweenSystem::SetEase(unsigned long long id, Ease ease) {
    if (Entry* e = find(id)) e->ease = ease;
}

void TweenSystem::SetDelay(unsigned long long id, float seconds) {
    // Fixed once started: step derives the start time from the delay, so a later change would make
    // the progress jump.
    if (Entry* e = find(id); e && !e->started) e->delay = std::max(0.0f, seconds);
}

void TweenSystem::SetLink(unsigned long long id, HandleId link) {
    if (Entry* e = find(id)) e->link = link;
}

void TweenSystem::OnComplete(unsigned long long id, std::function<void()> fn) {
    if (Entry* e = find(id)) e->onComplete = std::move(fn);
}

void TweenSystem::Kill(unsigned long long id, bool complete) {
    Entry* e = find(id);
    if (!e) return;
    if (complete && alive(*e)) {
        this->complete(*e);
    }
    e->dead = true;
}

int TweenSystem::KillTweensOf(HandleId target, bool complete) {
    // Ids are gathered first because completing a tween runs callbacks that may add entries, which
    // would invalidate an iterator over the list.
    std::vector<unsigned long long> ids;
    for (const auto& e : entries_)
        if (!e->dead && sameHandle(e->target, target)) ids.push_back(e->id);
    for (auto id : ids) Kill(id, complete);
    return static_cast<int>(ids.size());
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return alive(*e); }));
}

void TweenSystem::complete(Entry& e) {
    // Marked before any callback runs, so a completion that kills its own tween finds nothing and
    // can't run twice.
    e.dead = true;
    if (e.body.finish) e.body.finish();
    if (!e.onComplete) return;
    auto fn = std::move(e.onComplete);
    BehaviourFault::Guard(nullptr, "a tween's completion", fn);
}

void TweenSystem::step(Entry& e, double now) {
    // Made at 10 s with a delay of 0.5 and a duration of 2, it starts at 10.5; at 11 the elapsed
    // time is 0.5 and the linear progress 0.25.
    const double startAt = e.createdAt + e.delay;
    if (now + kTimeEpsilon < startAt) return;  // still in its delay
    if (!e.started) {
        e.started = true;
        if (e.delay > 0 && e.body.begin) e.body.begin();
    }
    const double elapsed = now - startAt;
    // A duration of 0 ends here on its first step, so the division below never sees it.
    if (elapsed + kTimeEpsilon >= e.duration) {
        complete(e);
        return;
    }
    // Nothing to write in the frame it was made in: no time has passed for it yet.
    if (elapsed > 0 && e.body.apply)
        e.body.apply(TweenEase::Evaluate(e.ease, static_cast<float>(elapsed / e.duration)));
}

void TweenSystem::OnAfterUpdate() {
    const double now = World::Current().time().time;
    // Tweens made by this frame's completions start counting from now, and are looked at next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!alive(e)) {
            e.dead = true;
            continue;
        }
        // A value callback that throws ends its tween, not the frame.
        if (!BehaviourFault::Guard(nullptr, "a tween", [&] { step(e, now); })) e.dead = true;
    }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

void TweenSystem::dieWith(HandleId id) {
    for (auto& e : entries_)
        if (sameHandle(e->target, id) || sameHandle(e->link, id)) e->dead = true;
}

void TweenSystem::OnBehaviourDestroyed(Behaviour& b) { dieWith(b.handleId()); }

void TweenSystem::OnObjectDestroyed(SceneObject& o) {
    // A tween may be bound to the object or to its transform, so both handles are matched.
    dieWith(o.handleId());
    dieWith(o.transform().handleId());
}

}  // namespace roomie
