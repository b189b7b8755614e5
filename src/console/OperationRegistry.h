#pragma once
// The operations `call Class.Operation ARGS...` reaches. Each subsystem registers its own; the
// registry checks the argument count and kinds against the signature before the operation runs, so
// an operation only sees arguments it can read, and errors name the call, the argument and the
// problem. Operations run with the console's scene active, so T::Instance() finds the live one.
//
// Typed helpers build the signature from the C++ types (see ConsoleType.h):
//   ops.RegisterMethod("CurrencyController.AddCurrency", &CurrencyController::AddCurrency,
//                      {"amount", "type", "visually"});            // on the scene's single instance
//   ops.RegisterFunction("CurrencyController.CurrencyToString", &CurrencyController::CurrencyToString,
//                        {"value"});                              // a static one
//   ops.RegisterFunction("Outpost.Upgrade", [](int32_t index) { ... }, {"outpost"});
// A void result prints as null.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "console/ConsoleArgs.h"
#include "console/ConsoleError.h"
#include "console/ConsoleParam.h"
#include "console/ConsoleType.h"
#include "platform/engine/Scene.h"

namespace drift {

class OperationRegistry {
public:
    using Fn = std::function<nlohmann::json(const ConsoleArgs&)>;
    struct Operation {
        std::string name;
        std::vector<ConsoleParam> params;
        std::string result;  // kind of result, for help ("number", "null", ...)
        Fn fn;
        // "Class.Operation amount:number type:int -> null"
        std::string Signature() const;
    };

    // Registers a raw operation. name must read "Class.Operation" and be new (throws
    // std::logic_error otherwise: a registration mistake, not a player's).
    void Register(std::string name, std::vector<ConsoleParam> params, Fn fn, std::string result = "json");

    // Runs an operation: throws ConsoleError for an unknown name, a wrong count or kind.
    nlohmann::json Call(std::string_view name, const ConsoleArgs& args) const;

    bool Has(std::string_view name) const { return ops_.find(name) != ops_.end(); }
    const Operation* Find(std::string_view name) const;
    // In name order.
    std::vector<const Operation*> List() const;

    // A member function of the scene's single instance of T.
    template <typename T, typename R, typename... A>
    void RegisterMethod(std::string name, R (T::*method)(A...), std::vector<std::string> paramNames) {
        auto bound = BindInstance<T, R, A...>(name, method);
        RegisterTyped<R, A...>(std::move(name), std::move(paramNames), std::move(bound));
    }
    template <typename T, typename R, typename... A>
    void RegisterMethod(std::string name, R (T::*method)(A...) const, std::vector<std::string> paramNames) {
        auto bound = BindInstance<T, R, A...>(name, method);
        RegisterTyped<R, A...>(std::move(name), std::move(paramNames), std::move(bound));
    }
    // A free or static function, or any callable with a plain call operator.
    template <typename R, typename... A>
    void RegisterFunction(std::string name, R (*fn)(A...), std::vector<std::string> paramNames) {
        RegisterTyped<R, A...>(std::move(name), std::move(paramNames), std::function<R(A...)>(fn));
    }
    template <typename F>
    void RegisterFunction(std::string name, F fn, std::vector<std::string> paramNames) {
        RegisterCallable(std::move(name), std::move(paramNames), std::move(fn), &F::operator());
    }

    // The scene's single instance of T, or a ConsoleError naming the call.
    template <typename T>
    static T& InstanceFor(std::string_view callName) {
        Scene* scene = Scene::Active();
        T* self = scene ? scene->Instance<T>() : nullptr;
        if (!self) {
            std::string cls(callName.substr(0, callName.find('.')));
            throw ConsoleError("call " + std::string(callName) + ": there is no " + cls + " in the scene");
        }
        return *self;
    }

private:
    template <typename A>
    using Plain = std::remove_cvref_t<A>;

    template <typename R>
    static std::string ResultName() {
        if constexpr (std::is_void_v<R>)
            return "null";
        else if constexpr (requires { ConsoleType<Plain<R>>::kind; })
            return ConsoleKindName(ConsoleType<Plain<R>>::kind);
        else
            return "json";
    }

    template <typename T, typename R, typename... A, typename M>
    static std::function<R(A...)> BindInstance(const std::string& name, M method) {
        return [name, method](A... args) -> R {
            return (InstanceFor<T>(name).*method)(std::forward<A>(args)...);
        };
    }

    template <typename F, typename C, typename R, typename... A>
    void RegisterCallable(std::string name, std::vector<std::string> names, F fn, R (C::*)(A...) const) {
        RegisterTyped<R, A...>(std::move(name), std::move(names), std::function<R(A...)>(std::move(fn)));
    }
    template <typename F, typename C, typename R, typename... A>
    void RegisterCallable(std::string name, std::vector<std::string> names, F fn, R (C::*)(A...)) {
        RegisterTyped<R, A...>(std::move(name), std::move(names), std::function<R(A...)>(std::move(fn)));
    }

    template <typename R, typename... A>
    void RegisterTyped(std::string name, std::vector<std::string> names, std::function<R(A...)> fn) {
        static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>)&&...),
                      "console operations take their arguments by value or const reference");
        if (names.size() != sizeof...(A))
            throw std::logic_error("operation " + name + " takes " + std::to_string(sizeof...(A)) +
                                   " arguments but " + std::to_string(names.size()) + " names were given");
        std::vector<ConsoleParam> params;
        size_t k = 0;
        ((params.push_back({names[k++], ConsoleType<Plain<A>>::kind, false})), ...);
        Fn wrapped = [fn = std::move(fn), names](const ConsoleArgs& args) -> nlohmann::json {
            return Invoke(fn, args, names, std::index_sequence_for<A...>{});
        };
        Register(std::move(name), std::move(params), std::move(wrapped), ResultName<R>());
    }

    template <typename R, typename... A, size_t... I>
    static nlohmann::json Invoke(const std::function<R(A...)>& fn, const ConsoleArgs& args,
                                 const std::vector<std::string>& names, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            fn(ConsoleType<Plain<A>>::From(args, I, names[I])...);
            return nullptr;
        } else {
            return ConsoleType<Plain<R>>::ToJson(fn(ConsoleType<Plain<A>>::From(args, I, names[I])...));
        }
    }

    std::map<std::string, Operation, std::less<>> ops_;
};

}  // namespace drift
