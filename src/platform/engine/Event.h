#pragma once
// Multicast event with subscription handles. Raising with no handlers does nothing; a handler may
// unsubscribe itself or others while the event is being raised (removed handlers are not called).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drift {

using Subscription = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy is a new event with the same handlers and its own lifetime token.
    Event(const Event& o) : handlers_(o.handlers_), nextId_(o.nextId_) {}
    Event& operator=(const Event& o) {
        if (this != &o) {
            handlers_ = o.handlers_;
            nextId_ = o.nextId_;
        }
        return *this;
    }

    Subscription Subscribe(Handler h) {
        Subscription id = ++nextId_;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    void Unsubscribe(Subscription id) {
        for (auto& e : handlers_)
            if (e.id == id) e.id = 0;
        if (raising_ == 0) Compact();
    }
    bool HasHandlers() const {
        for (auto& e : handlers_)
            if (e.id != 0) return true;
        return false;
    }
    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& e : handlers_) n += e.id != 0;
        return n;
    }
    void Raise(Args... args) {
        if (handlers_.empty()) return;
        ++raising_;
        // Handlers added during the raise are not called in this raise.
        size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers_[i].id == 0) continue;
            Handler h = handlers_[i].fn;  // copy: the vector may grow inside the call
            h(args...);
        }
        --raising_;
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_) e.id = 0;
        if (raising_ == 0) Compact();
    }
    // Expires with the event, so a subscription that outlives it does not touch freed memory.
    std::weak_ptr<const char> AliveToken() const { return alive_; }

private:
    struct Entry {
        Subscription id;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> handlers_;
    Subscription nextId_ = 0;
    int raising_ = 0;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('e');
};

// Unsubscribes on destruction or Reset; for components that listen while enabled.
template <typename... Args>
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Bind(Event<Args...>& e, typename Event<Args...>::Handler h) {
        Reset();
        event_ = &e;
        alive_ = e.AliveToken();
        id_ = e.Subscribe(std::move(h));
    }
    void Reset() {
        if (event_ && !alive_.expired()) event_->Unsubscribe(id_);
        event_ = nullptr;
        id_ = 0;
    }
    bool Bound() const { return event_ != nullptr; }

private:
    Event<Args...>* event_ = nullptr;
    std::weak_ptr<const char> alive_;
    Subscription id_ = 0;
};

}  // namespace drift
