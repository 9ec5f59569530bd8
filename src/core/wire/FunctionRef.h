#pragma once
// A non-owning reference to a callable: two pointers, never allocates, cheap
// to pass by value. The callable must outlive every call through the reference
// (pass a lambda straight into the call that uses it, don't store the ref).
#include <functional>
#include <memory>
#include <type_traits>

namespace wire {

template<class Signature>
class FunctionRef;

template<class R, class... Args>
class FunctionRef<R(Args...)>
{
public:
    template<class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>
                 && std::is_invocable_r_v<R, F &, Args...>)
    FunctionRef(F &&callable) noexcept
        : object_(const_cast<void *>(static_cast<const void *>(std::addressof(callable))))
        , call_([](void *object, Args... args) -> R {
            return std::invoke(*static_cast<std::remove_reference_t<F> *>(object),
                               std::forward<Args>(args)...);
        })
    {
    }

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void *object_;
    R (*call_)(void *, Args...);
};

} // namespace wire
