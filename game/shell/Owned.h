#pragma once

#include <cstddef>
#include <memory>
#include <utility>

// An owning pointer that can be held, moved and destroyed where its type is
// only declared. The object's deleter is taken where it is handed over (from
// a std::unique_ptr, whose type is complete there). The Game context holds the
// session's objects this way, so that it lies below every folder that defines
// them and each folder's library links only downwards.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    Owned(std::unique_ptr<T>&& owner) { adopt(std::move(owner)); }
    Owned(Owned&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)), deleter_(other.deleter_) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    Owned& operator=(Owned&& other) noexcept {
        if (this != &other) {
            reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
            deleter_ = other.deleter_;
        }
        return *this;
    }
    Owned& operator=(std::unique_ptr<T>&& owner) {
        reset();
        adopt(std::move(owner));
        return *this;
    }
    Owned& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    // As std::unique_ptr does: the pointer is cleared before the object goes,
    // so code run by its destructor no longer finds it here.
    void reset() {
        T* old = std::exchange(pointer_, nullptr);
        if (old) deleter_(old);
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    friend bool operator==(const Owned& owned, std::nullptr_t) { return owned.pointer_ == nullptr; }
    friend bool operator!=(const Owned& owned, std::nullptr_t) { return owned.pointer_ != nullptr; }
    friend bool operator==(std::nullptr_t, const Owned& owned) { return owned.pointer_ == nullptr; }
    friend bool operator!=(std::nullptr_t, const Owned& owned) { return owned.pointer_ != nullptr; }

private:
    void adopt(std::unique_ptr<T>&& owner) {
        pointer_ = owner.release();
        deleter_ = [](T* object) { delete object; };
    }

    T* pointer_ = nullptr;
    void (*deleter_)(T*) = nullptr;
};
