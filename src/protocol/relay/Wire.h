/*
 * Turns typed values into a compact packet and back, with overloads picked by type at compile
 * time. Containers, variants and records break down into their parts until numbers and blocks of
 * bytes remain, and lengths go ahead of contents. No types or names travel, so both sides must
 * read and write the same types in the same order. The reader keeps one failure flag that its
 * overloads share, and its caller checks that flag before using the values.
 */
#pragma once

#include "protocol/relay/Link.h"

#include <concepts>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

namespace Velk::Protocol::Relay {

// A record travels as the members that its `Members` function lists, in that order.
template <class T>
concept WireRecord = requires(T& record) { T::Members(record); };

// Appends values to a packet. Integers take seven bits to the byte, so the small ones that dominate cost one or two.
class WireWriter {
public:
    // The writer appends to the caller's packet and keeps what is already there; the packet must
    // outlive the writer.
    explicit WireWriter(Bytes& packet) : _packet(packet) {}

    template <std::integral T>
    void Write(T value)
    {
        if constexpr (std::is_signed_v<T>) {
            // Folds the sign into the lowest bit so that small negatives stay short: -3 becomes -6
            // ^ -1 = 5, and 3 becomes 6. Without this, -3 would fill ten bytes.
            const std::int64_t wide = value;
            WriteNumber(static_cast<std::uint64_t>((wide << 1) ^ (wide >> 63)));
        } else {
            WriteNumber(value);
        }
    }

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value)
    {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }

    void Write(const std::string& text) { WriteBlock(text); }
    void Write(const Bytes& bytes) { WriteBlock(bytes); }

    template <class T>
    void Write(const std::vector<T>& items)
    {
        WriteNumber(items.size());
        for (const T& item : items)
            Write(item);
    }

    template <class Key, class Value>
    void Write(const std::map<Key, Value, std::less<>>& entries)
    {
        WriteNumber(entries.size());
        for (const auto& [key, value] : entries) {
            Write(key);
            Write(value);
        }
    }

    template <class... Ts>
    void Write(const std::variant<Ts...>& choice)
    {
        // The position in the type list is the tag, so reordering the alternatives changes the
        // format.
        WriteNumber(choice.index());
        std::visit([this](const auto& value) { this->Write(value); }, choice);
    }

    template <WireRecord T>
    void Write(const T& record)
    {
        // The comma fold runs from left to right, which keeps the members in their listed order.
        std::apply([&](const auto&... members) { (Write(members), ...); }, T::Members(record));
    }

private:
    void WriteNumber(std::uint64_t number);

    void WriteBlock(const auto& block)
    {
        WriteNumber(block.size());
        _packet.insert(_packet.end(), block.begin(), block.end());
    }

    Bytes& _packet;
};

// Reads what a `WireWriter` wrote, trusting none of it. After the first fault every read yields zero or nothing.
class WireReader {
public:
    // Only a view is kept, so the packet's bytes must outlive the reader.
    explicit WireReader(ByteView packet) : _rest(packet) {}

    bool HasFailed() const { return _hasFailed; }
    // Also true after a failure, because Fail drops the rest; ask HasFailed as well to tell a
    // complete packet from a broken one.
    bool IsAtEnd() const { return _rest.empty(); }

    // Bool needs its own overload, since make_unsigned does not accept it. A number above 1 is a
    // fault.
    void Read(bool& value) { value = ReadNumber(1) != 0; }

    template <std::integral T>
    void Read(T& value)
    {
        // The folded form of a signed value fits the unsigned type of the same width, so that
        // type's maximum bounds both cases. Unfolding 5 gives 2 ^ ~0 = -3.
        const std::uint64_t number = ReadNumber(std::numeric_limits<std::make_unsigned_t<T>>::max());
        if constexpr (std::is_signed_v<T>)
            value = static_cast<T>((number >> 1) ^ (0 - (number & 1)));
        else
            value = static_cast<T>(number);
    }

    // An enumeration on the wire counts from zero and names its greatest member `Last`.
    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value)
    {
        value = static_cast<T>(ReadNumber(static_cast<std::uint64_t>(T::Last)));
    }

    void Read(std::string& text) { ReadBlock(text); }
    void Read(Bytes& bytes) { ReadBlock(bytes); }

    template <class T>
    void Read(std::vector<T>& items)
    {
        // Items are added to whatever the vector already holds. The loop stops at the first fault,
        // or a broken packet would go on adding default items up to its count.
        for (std::size_t left = ReadCount(); left > 0 && !_hasFailed; --left)
            Read(items.emplace_back());
    }

    template <class Key, class Value>
    void Read(std::map<Key, Value, std::less<>>& entries)
    {
        for (std::size_t left = ReadCount(); left > 0 && !_hasFailed; --left) {
            std::pair<Key, Value> entry;
            Read(entry.first);
            Read(entry.second);
            // A key that is already present keeps its first value, because insert does not
            // overwrite.
            entries.insert(std::move(entry));
        }
    }

    template <class... Ts>
    void Read(std::variant<Ts...>& choice)
    {
        using Choice = std::variant<Ts...>;
        // One reader for each alternative, at the index that the writer sent. Emplacing by type
        // requires the alternatives to be distinct and default constructible.
        static constexpr void (*Readers[])(WireReader&, Choice&) = {
            [](WireReader& reader, Choice& target) { reader.Read(target.template emplace<Ts>()); }...};
        // The bound keeps the index inside the table; a failed read gives 0 and so selects the
        // first alternative.
        Readers[ReadNumber(sizeof...(Ts) - 1)](*this, choice);
    }

    template <WireRecord T>
    void Read(T& record)
    {
        // Members must hand out references to the record's own fields, as these parameters do not
        // bind to temporaries.
        std::apply([&](auto&... members) { (Read(members), ...); }, T::Members(record));
    }

private:
    std::uint64_t ReadNumber(std::uint64_t greatest);
    std::size_t ReadCount();
    std::uint64_t Fail();

    void ReadBlock(auto& block)
    {
        const std::size_t size = ReadCount();
        // ReadCount has already checked the size against the rest, so neither the copy nor the
        // subspan can run past the end. After a fault the size is 0 and the block becomes empty.
        block.assign(_rest.begin(), _rest.begin() + static_cast<std::ptrdiff_t>(size));
        _rest = _rest.subspan(size);
    }

    ByteView _rest;
    bool _hasFailed = false;
};

} // namespace Velk::Protocol::Relay
