#pragma once

#include "base/Action.h"
#include "online/session/WordCodec.h"
#include "protocol/relay/Wire.h"

namespace Velk {
class Node;
}

namespace Velk::Online {

// Who may make a call: any player, the object's state authority, or the session's host.
enum class eCaller { Anyone, Authority, Host };

// What the session needs of a remote call, whatever its arguments.
class RemoteCallBase {
public:
    RemoteCallBase(const RemoteCallBase&) = delete;
    RemoteCallBase& operator=(const RemoteCallBase&) = delete;

protected:
    RemoteCallBase(NetComponent& owner, eCaller allowed);
    ~RemoteCallBase() = default;

    void Make(Relay::Bytes arguments);

    static ObjectId IdOf(const NetComponent* component);
    Node* FindNode(ObjectId id) const;

private:
    friend class NetObject;
    friend class Replicator;

    // The body with these arguments; empty when they are malformed or out of range.
    virtual Action Bind(Relay::ByteView arguments) const = 0;

    NetComponent& _owner;
    eCaller _allowed;
    std::uint8_t _index = 0;
};

// A method that runs on every device: at once on the caller's, on the others when it arrives. It is declared with its
// body, who may call it, and a range for each of its int, float and Vec3 arguments in turn.
//     RemoteCall<int, bool> rpcHit{this, &Hero::OnHit, eCaller::Anyone, Range{0, 99'999}};
//     rpcHit(damage, isCritical);
// An argument may also be a bool, a VELK_ENUM, a std::string of up to 16 kB, or a pointer to a networked component,
// which arrives null once that is gone. A call by the wrong device or with a value out of range runs nowhere.
template <class... Args>
class RemoteCall final : public RemoteCallBase {
public:
    template <class Owner, class Body, std::same_as<Range>... Ranges>
    RemoteCall(Owner* owner, Body body, eCaller allowed, Ranges... ranges)
        : RemoteCallBase(*owner, allowed), _body(std::bind_front(body, owner)), _ranges{ranges...}
    {
        static_assert(sizeof...(Ranges) == (0 + ... + NetNumber<Args>), "Every number needs its range");
    }

    void operator()(const Args&... args)
    {
        Relay::Bytes arguments;
        [[maybe_unused]] Relay::WireWriter writer(arguments);
        (Write(writer, args), ...);
        Make(std::move(arguments));
    }

private:
    struct Reading {
        Relay::WireReader Reader;
        std::size_t NextRange = 0;
        bool IsSound = true;
    };

    template <class T>
    static void Write(Relay::WireWriter& writer, const T& value)
    {
        if constexpr (std::is_pointer_v<T>) {
            writer.Write(IdOf(value));
        } else if constexpr (std::same_as<T, std::string>) {
            writer.Write(value);
        } else {
            for (const Word word : WordCodec<T>::Encode(value))
                writer.Write(word);
        }
    }

    template <class T>
    T Read(Reading& reading) const
    {
        if constexpr (std::is_pointer_v<T>) {
            ObjectId id = NoObject;
            reading.Reader.Read(id);
            return ComponentOf<T>(FindNode(id));
        } else if constexpr (std::same_as<T, std::string>) {
            std::string text;
            reading.Reader.Read(text);
            return text;
        } else {
            auto words = WordCodec<T>::Encode(T{});
            for (Word& word : words)
                reading.Reader.Read(word);
            if constexpr (NetNumber<T>)
                reading.IsSound &= WordRange(_ranges[reading.NextRange++], WordCodec<T>::Scale).Holds(words);
            else
                reading.IsSound &= WordCodec<T>::IsValid(words);
            return WordCodec<T>::Decode(words);
        }
    }

    template <class Pointer>
    static Pointer ComponentOf(auto* node)
    {
        return node ? node->template Find<std::remove_pointer_t<Pointer>>() : nullptr;
    }

    Action Bind(Relay::ByteView arguments) const override
    {
        Reading reading{Relay::WireReader(arguments)};
        std::tuple<Args...> values{Read<Args>(reading)...};
        if (!reading.IsSound || reading.Reader.HasFailed() || !reading.Reader.IsAtEnd())
            return nullptr;
        return [this, values = std::move(values)] { std::apply(_body, values); };
    }

    Callback<const Args&...> _body;
    std::vector<Range> _ranges;
};

} // namespace Velk::Online
