// A stack of ready-made objects that refills itself by its refill count whenever it runs dry.
// The battle's named pool keeps one per kind of spawned object. The pool never destroys what
// it holds and has no upper bound.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T>
class CGameObjectPool {
 public:
  using Func = std::function<T()>;

  CGameObjectPool(std::int16_t count, Func create_fn) : count(count), create_fn(std::move(create_fn)) {
    objects.reserve(this->count > 0 ? static_cast<std::size_t>(this->count) : 0);
    Allocate();
  }

  std::int32_t GetCount() const { return static_cast<std::int32_t>(objects.size()); }

  // Pushes n new objects; nothing for n below 1.
  void AdditionAllocate(std::int16_t n) {
    for (int i = 0; i < n; ++i) objects.push_back(create_fn());
  }

  // The most recently pushed idle object; refills by the refill count first when empty. With
  // a refill count below 1 an empty pool raises an error, as popping an empty stack does.
  T Pop() {
    if (objects.empty()) Allocate();
    if (objects.empty()) throw std::out_of_range("object pool is empty and refills nothing");
    T top = std::move(objects.back());
    objects.pop_back();
    return top;
  }

  // Puts an object (back) on the stack; the caller returns each object once.
  void Push(T obj) { objects.push_back(std::move(obj)); }

 private:
  void Allocate() {
    for (std::int32_t i = 0; i < count; ++i) objects.push_back(create_fn());
  }

  std::int32_t count;  // the refill amount
  Func create_fn;
  std::vector<T> objects;  // idle objects; the back is the top
};
