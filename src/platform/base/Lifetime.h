#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::base {

// Something that keeps listeners by id and can end one: an event dispatcher's
// listener table, a probe's status listeners.
class Subscribable {
 public:
  virtual ~Subscribable() = default;
  virtual void unsubscribe(std::uint64_t id) = 0;
  virtual bool isSubscribed(std::uint64_t id) const = 0;
};

// One listener, owned: dropping the subscription ends the listener. It knows its
// source only weakly, so a source that goes first leaves a subscription that ends
// nothing. Move-only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<Subscribable> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
  Subscription(Subscription&& other) noexcept : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      source_ = std::move(other.source_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  // Ends the listener now; nothing happens when it has already ended.
  void reset() {
    const std::uint64_t id = std::exchange(id_, 0);
    if (id == 0) return;
    if (auto source = source_.lock()) source->unsubscribe(id);
    source_.reset();
  }
  // Whether the listener still runs (it may have been removed by name meanwhile).
  bool active() const {
    if (id_ == 0) return false;
    auto source = source_.lock();
    return source && source->isSubscribed(id_);
  }
  // Lets the listener run for as long as its source lives; for listeners that
  // belong to the source itself.
  void detach() {
    id_ = 0;
    source_.reset();
  }
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::weak_ptr<Subscribable> source_;
  std::uint64_t id_ = 0;
};

// What an owner holds so that everything it listens to, and every closure it
// handed out through guard(), ends with it. Neither copied nor moved: it stands
// for one object's life.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { end(); }

  // Keeps a subscription until the end of this lifetime.
  void hold(Subscription subscription) {
    if (!subscription) return;
    // Listeners removed by name leave ended subscriptions behind; sweep them now
    // and then, so an owner that listens and stops over and over stays small.
    if (held_.size() >= sweepAt_) {
      std::erase_if(held_, [](const Subscription& s) { return !s.active(); });
      sweepAt_ = std::max<std::size_t>(kFirstSweep, held_.size() * 2);
    }
    held_.push_back(std::move(subscription));
  }

  // Ends every held subscription and every guarded closure made so far. The
  // lifetime can be used again afterwards (a mediator that is destroyed and
  // whose view comes back).
  void end() {
    token_.reset();
    std::vector<Subscription> ending = std::move(held_);
    held_.clear();
    sweepAt_ = kFirstSweep;
    ending.clear();  // each ends its listener; a source's hook may reach back here
  }

  // Expires when this lifetime ends.
  std::weak_ptr<const void> token() const {
    if (!token_) token_ = std::make_shared<char>(0);
    return token_;
  }

  std::size_t size() const { return held_.size(); }

 private:
  static constexpr std::size_t kFirstSweep = 16;
  std::vector<Subscription> held_;
  std::size_t sweepAt_ = kFirstSweep;
  mutable std::shared_ptr<const void> token_;
};

// A class whose listeners end with it: it gives its Lifetime.
template <class T>
concept HasLifetime = requires(T& t) {
  { t.lifetime() } -> std::same_as<Lifetime&>;
};

namespace detail {
template <class R>
R nothing() {
  if constexpr (!std::is_void_v<R>) return R{};
}
}  // namespace detail

// `fn`, made safe to hand to something that lives longer: once the lifetime has
// ended, a call does nothing (and gives back a default value).
template <class F>
auto guard(const Lifetime& life, F fn) {
  return [alive = life.token(), fn = std::move(fn)](auto&&... args) mutable {
    using R = std::invoke_result_t<F&, decltype(args)...>;
    if (alive.expired()) return detail::nothing<R>();
    return std::invoke(fn, std::forward<decltype(args)>(args)...);
  };
}

// The same for an object held by shared pointers: a call does nothing once the
// object is gone, and keeps it alive while `fn` runs.
template <class T, class F>
auto guard(std::weak_ptr<T> weak, F fn) {
  return [weak = std::move(weak), fn = std::move(fn)](auto&&... args) mutable {
    using R = std::invoke_result_t<F&, decltype(args)...>;
    auto keep = weak.lock();
    if (!keep) return detail::nothing<R>();
    return std::invoke(fn, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace platform::base
