// The base of plain objects that exist once per process, made on first use: the player model,
// the timer manager, the notification list. Main thread only.
#pragma once

template <class T>
class CSingleton {
 public:
  static T& Instance() {
    static T* instance = new T();  // never cleared: lives to the end of the process
    return *instance;
  }

 protected:
  CSingleton() = default;
};
