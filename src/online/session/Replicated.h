#pragma once

#include "online/session/WordCodec.h"

#include <functional>

namespace Velk::Online {

// What the session needs of a replicated property, whatever its type.
class ReplicatedBase {
public:
    ReplicatedBase(const ReplicatedBase&) = delete;

protected:
    using ChangeHandler = std::function<void(std::span<const Word>)>;

    struct Traits {
        WordRange Limits{};
        bool (*IsValid)(std::span<const Word>) = nullptr;
        // Only its latest value matters, so it is sent at the pace of motion.
        bool IsContinuous = false;
        ChangeHandler OnChanged{};
    };

    ReplicatedBase(NetComponent& owner, std::span<const Word> initial, Traits traits);
    ~ReplicatedBase() = default;

    std::span<const Word> Words() const { return _words; }
    // A value outside the declared range, or none of the type's, is refused and logged, never clamped: held to the
    // range it would read as another value, such as the last member of an enumeration.
    void Write(std::span<Word> words);

private:
    friend class NetObject;
    friend class Replicator;

    // Takes the authority's value. False when it is no news, or not a value of this property.
    bool Accept(std::span<const Word> words);
    std::string Describe(std::span<const Word> words) const;
    void PutBack() { _words = _agreed; }
    void Reset() { _words = _agreed = _initial; }

    NetComponent& _owner;
    Traits _traits;
    std::vector<Word> _initial;
    std::vector<Word> _agreed;
    std::vector<Word> _words;
    std::uint16_t _firstWord = 0;
    bool _isUnsent = false;
};

// A field of a networked component that has the same value on every device. It reads and is assigned like the plain
// value: an int, float or Vec3 within its range, a bool, a VELK_ENUM or a text of up to 16 characters.
//     Replicated<int> Hp{this, Range{0, 1'000'000}, &Hero::OnHpChanged};
//     Replicated<bool> IsHide{this};
// The optional change callback takes the new value, or nothing. It runs once for every change after the spawn, on
// every device. A write on a device without state authority is put back before the next tick.
template <class T>
class Replicated final : public ReplicatedBase {
public:
    template <class Owner, class Handler = std::nullptr_t>
        requires NetNumber<T>
    Replicated(Owner* owner, Range range, Handler onChanged = nullptr)
        : ReplicatedBase(*owner, Codec::Encode(T{}),
                         {.Limits = {range, Codec::Scale},
                          .IsContinuous = !std::same_as<T, int> && std::is_null_pointer_v<Handler>,
                          .OnChanged = Adapt(owner, onChanged)})
    {}

    template <class Owner, class Handler = std::nullptr_t>
        requires(!NetNumber<T>)
    explicit Replicated(Owner* owner, Handler onChanged = nullptr)
        : ReplicatedBase(*owner, Codec::Encode(T{}), {.IsValid = &Codec::IsValid, .OnChanged = Adapt(owner, onChanged)})
    {}

    T Get() const { return Codec::Decode(Words()); }
    operator T() const { return Get(); }

    Replicated& operator=(const T& value)
    {
        auto words = Codec::Encode(value);
        Write(words);
        return *this;
    }

    Replicated& operator=(const Replicated& other)
    {
        *this = other.Get();
        return *this;
    }
    Replicated& operator+=(const T& amount) { return *this = Get() + amount; }
    Replicated& operator-=(const T& amount) { return *this = Get() - amount; }

private:
    using Codec = WordCodec<T>;

    template <class Owner, class Handler>
    static ChangeHandler Adapt([[maybe_unused]] Owner* owner, [[maybe_unused]] Handler handler)
    {
        if constexpr (std::is_null_pointer_v<Handler>)
            return nullptr;
        else if constexpr (std::invocable<Handler, Owner*, T>)
            return [=](std::span<const Word> words) { std::invoke(handler, owner, Codec::Decode(words)); };
        else
            return [=](std::span<const Word>) { std::invoke(handler, owner); };
    }
};

} // namespace Velk::Online

template <class T>
struct fmt::formatter<Velk::Online::Replicated<T>> : fmt::formatter<T> {
    auto format(const Velk::Online::Replicated<T>& property, fmt::format_context& context) const
    {
        return fmt::formatter<T>::format(property.Get(), context);
    }
};
