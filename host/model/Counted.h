// Reference counting for the host objects that plug-ins hold and release (dictionaries, arrays,
// entries, iterators): a count in the object and a pointer type that keeps one reference.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>

namespace host {

// The references plug-ins hold across every counted type: those lent out by a suite call that
// hands the caller a reference of its own, less those given back. A release with no reference
// of the plug-in's left on the object is an over-release: on the host it would free an object
// still in use, so the stand-in refuses it, says so on standard error and counts it for tests.
struct LentReferences {
  static int64_t& Outstanding() {
    static int64_t outstanding = 0;
    return outstanding;
  }
  static int64_t& OverReleases() {
    static int64_t overReleases = 0;
    return overReleases;
  }
  static void ReportOverRelease(const char* kind);
};

// Every live object of the type is listed, so that a reference released once too often is
// answered as invalid by the suites instead of being read.
template <typename T>
class Counted {
 public:
  Counted() { Registry().insert(this); }
  Counted(const Counted&) : Counted() {}
  // The count belongs to the object, not to its value: an assigned object keeps its own.
  // cppcheck-suppress operatorEqVarError
  Counted& operator=(const Counted&) { return *this; }
  ~Counted() {
    if (LastFound() == this) LastFound() = nullptr;
    Registry().erase(this);
  }

  // A plug-in mostly makes several calls in a row on one object, which is answered without a
  // search of the list the second time.
  static bool IsLive(const T* object) {
    const auto* counted = static_cast<const Counted*>(object);
    if (counted != nullptr && counted == LastFound()) return true;
    if (Registry().count(counted) == 0) return false;
    LastFound() = counted;
    return true;
  }

  void Retain() { ++references_; }
  static void Release(T* object) {
    if (--object->references_ == 0) delete object;
  }

  // One more reference, held by the plug-in.
  void Lend() {
    Retain();
    ++lent_;
    ++LentReferences::Outstanding();
  }
  // Gives back one of the plug-in's references; false, changing nothing, when it holds none.
  static bool GiveBack(T* object, const char* kind) {
    if (object->lent_ == 0) {
      LentReferences::ReportOverRelease(kind);
      return false;
    }
    --object->lent_;
    --LentReferences::Outstanding();
    Release(object);
    return true;
  }

 private:
  // Never destroyed: objects still alive at exit (the open documents' dictionaries) unlist
  // themselves after the other statics are gone.
  static std::unordered_set<const Counted*>& Registry() {
    static auto* live = new std::unordered_set<const Counted*>;
    return *live;
  }
  // The object IsLive last found live; null once it is gone.
  static const Counted*& LastFound() {
    static const Counted* last = nullptr;
    return last;
  }
  int references_ = 0;
  int lent_ = 0;
};

// Holds one reference to a counted object.
template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* object) : object_(object) {
    if (object_ != nullptr) object_->Retain();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() {
    if (object_ != nullptr) T::Release(object_);
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

 private:
  T* object_ = nullptr;
};

template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

}  // namespace host
