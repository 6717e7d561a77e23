#pragma once
// Intrusive reference counting. A new object has one reference; autorelease() hands
// that reference to the pool, which the director drains once a frame. Engine objects are
// made by make<T>(...), below, which does both; only a keeper that holds what it makes from
// the start (the texture cache) makes its own.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++_referenceCount; }
    void release();
    Ref* autorelease();
    uint32_t getReferenceCount() const { return _referenceCount; }
    // The object's own setting up, run once by make(); false: it is not made.
    virtual bool init() { return true; }

protected:
    Ref() = default;

private:
    uint32_t _referenceCount = 1;
};

class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases everything added so far; objects added while draining wait for the next drain.
    static void drain();
};

// The one door to the constructors a type keeps private: such a type names Making its
// friend, and only make() goes through.
class Making {
    template <typename T, typename... Args>
    friend T* make(Args&&... args);

    template <typename T, typename... Args>
    static T* construct(Args&&... args) {
        return new T(std::forward<Args>(args)...);
    }
};

// Makes a T, runs its init(), and hands its one reference to the autorelease pool: the
// caller may use it until the pool is drained and retains it to keep it longer. When init
// fails it is freed at once, before the pool ever sees it, and the answer is null.
template <typename T, typename... Args>
T* make(Args&&... args) {
    T* object = Making::construct<T>(std::forward<Args>(args)...);
    Ref* made = object;  // through Ref: an override of init() may be private
    if (!made->init()) {
        made->release();
        return nullptr;
    }
    made->autorelease();
    return object;
}

// Holds one reference for its lifetime.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
    ~RefPtr() {
        if (_p) _p->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }

private:
    T* _p = nullptr;
};

}  // namespace eng
