// Weak references to scene objects and components. A Ref reads as empty once its target has
// been destroyed (at the end of the frame in which Destroy was called), so a stored reference
// never dangles. Used wherever game code keeps a pointer to an object it does not own.
#pragma once

#include <memory>

namespace engine {

// Every object that can be referenced weakly owns one of these; Refs watch it.
class LifeToken {
 public:
  LifeToken() : token_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : token_(std::make_shared<char>(0)) {}
  LifeToken& operator=(const LifeToken&) { return *this; }
  std::weak_ptr<char> Watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must expose `const LifeToken& Life() const`.
  Ref(T* target) {
    if (target) {
      watch_ = target->Life().Watch();
      ptr_ = target;
    }
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return watch_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    watch_.reset();
    ptr_ = nullptr;
  }

 private:
  std::weak_ptr<char> watch_;
  T* ptr_ = nullptr;
};

}  // namespace engine
