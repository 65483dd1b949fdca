#include "driver/Driver.h"
#include "engine/scene/Fields.h"
#include "match/session/NimbraLauncher.h"
#include "online/Services.h"
#include "online/session/NetObject.h"
#include "online/session/SessionSystem.h"
#include "protocol/relay/Messages.h"
#include "protocol/relay/Wire.h"

#include <random>

namespace Velk::Drive {
namespace {

using namespace Protocol::Relay;

// Within: garbles what the game sends and makes up more, all of which the relay passes on. Outside: also sends what
// is malformed or forbidden, for which the relay drops the device.
VELK_ENUM(eHostility, Quiet, Within, Outside);

// What the device has heard and said of the room's objects: how many words each replicates, and who spawned what.
class Hostility {
public:
    static Hostility& Get()
    {
        static Hostility hostility;
        return hostility;
    }

    eHostility Mode = eHostility::Quiet;
    std::mt19937 Chance;
    std::size_t Garbled = 0, Invented = 0, Malformed = 0;

    void Hear(ByteView packet)
    {
        const std::optional<std::vector<Message>> messages = Decode(packet);
        for (const Message& message : messages.value_or(std::vector<Message>())) {
            if (const auto* spawn = std::get_if<Spawn>(&message))
                Learn(*spawn);
            else if (const auto* despawn = std::get_if<Despawn>(&message))
                _wordCounts.erase(despawn->Object);
        }
    }

    Bytes Say(eChannel channel, ByteView packet)
    {
        std::optional<std::vector<Message>> messages = Decode(packet);
        if (!messages)
            return {packet.begin(), packet.end()};
        for (const Message& message : *messages) {
            if (const auto* spawn = std::get_if<Spawn>(&message)) {
                Learn(*spawn);
                _own.insert(spawn->Object);
            } else if (const auto* despawn = std::get_if<Despawn>(&message)) {
                _wordCounts.erase(despawn->Object);
                _own.erase(despawn->Object);
            }
        }
        if (Mode == eHostility::Quiet)
            return {packet.begin(), packet.end()};
        if (Mode == eHostility::Outside && Chance() % 8 == 0)
            return Malform(*messages);

        for (Message& message : *messages) {
            if (Chance() % 3 == 0) {
                std::visit([this](auto& content) { Garble(content); }, message);
                ++Garbled;
            }
        }
        const bool isReliable = channel == eChannel::Reliable;
        for (int more = isReliable ? static_cast<int>(Chance() % 3) : 0; more > 0 && !_wordCounts.empty(); --more) {
            messages->push_back(Invent());
            ++Invented;
        }
        Bytes said;
        for (const Message& message : *messages)
            Encode(message, said);
        return said;
    }

private:
    void Learn(const Spawn& spawn)
    {
        _wordCounts[spawn.Object] = spawn.Words.size();
        if (std::ranges::count(_templates, spawn.Template) == 0)
            _templates.push_back(spawn.Template);
    }

    template <class T>
    T Pick(const std::vector<T>& choices)
    {
        return choices[Chance() % choices.size()];
    }

    ObjectId AnyObject()
    {
        if (_wordCounts.empty())
            return NoObject;
        auto object = _wordCounts.begin();
        std::advance(object, Chance() % _wordCounts.size());
        return object->first;
    }

    // Mostly the values that code gets wrong at the edges.
    Word AnyWord()
    {
        switch (Chance() % 6) {
        case 0: return std::numeric_limits<Word>::min();
        case 1: return std::numeric_limits<Word>::max();
        case 2: return static_cast<Word>(Chance());
        case 3: return static_cast<Word>(Chance() % 2'001) - 1'000;
        default: return static_cast<Word>(Chance() % 20) - 2;
        }
    }

    void Scramble(std::vector<Word>& words)
    {
        for (Word& word : words) {
            if (Chance() % 2 == 0)
                word = AnyWord();
        }
    }

    GridPose AnyPose()
    {
        const auto axis = [this] { return Chance() % 2 ? AnyWord() : static_cast<Word>(Chance() % 20'000) - 10'000; };
        return {{axis(), axis(), axis()}, (std::uint64_t{Chance()} << 32) | Chance()};
    }

    // Words, texts and object ids as a call's arguments are written, or else mangled bytes.
    Bytes AnyArguments(Bytes arguments)
    {
        switch (Chance() % 4) {
        case 0:
            for (std::uint8_t& byte : arguments) {
                if (Chance() % 4 == 0)
                    byte = static_cast<std::uint8_t>(Chance());
            }
            return arguments;
        case 1: arguments.resize(Chance() % (arguments.size() + 1)); return arguments;
        case 2: {
            Bytes bytes(Chance() % 24);
            std::ranges::generate(bytes, [this] { return static_cast<std::uint8_t>(Chance()); });
            return bytes;
        }
        default: {
            Bytes words;
            WireWriter writer(words);
            for (int count = static_cast<int>(Chance() % 8); count > 0; --count) {
                switch (Chance() % 3) {
                case 0: writer.Write(AnyObject()); break;
                case 1: writer.Write(std::string(Chance() % 40, static_cast<char>(Chance()))); break;
                default: writer.Write(AnyWord());
                }
            }
            return words;
        }
        }
    }

    void Garble(Change& change)
    {
        Scramble(change.Words);
        const auto known = _wordCounts.find(change.Object);
        if (known != _wordCounts.end() && known->second >= change.Words.size() && Chance() % 2 == 0)
            change.FirstWord = static_cast<std::uint16_t>(Chance() % (known->second - change.Words.size() + 1));
    }

    void Garble(Call& call)
    {
        call.Arguments = AnyArguments(std::move(call.Arguments));
        if (Chance() % 4 == 0)
            call.Index = static_cast<std::uint8_t>(Chance() % 24);
        if (Chance() % 4 == 0)
            call.Object = AnyObject();
    }

    void Garble(Spawn& spawn)
    {
        Scramble(spawn.Words);
        spawn.Pose = AnyPose();
        if (Chance() % 3 == 0)
            spawn.Template = Chance() % 4 ? Pick(_templates) : static_cast<TemplateId>(Chance());
        if (Chance() % 3 == 0)
            spawn.InputAuthority = static_cast<PlayerId>(Chance() % (MaxSessionSize + 1)) - 1;
        spawn.BelongsToSession = Chance() % 2;
    }

    void Garble(Move& move)
    {
        move.Pose = AnyPose();
        move.Tick = Chance();
    }

    void Garble(Place& place)
    {
        place.Pose = AnyPose();
        place.Velocity = AnyPose().Position;
        place.IsTeleport = Chance() % 2;
    }

    void Garble(Despawn& despawn) { despawn.Object = AnyObject(); }
    void Garble(auto&) {}

    // A call to any object, or a change to one of the device's own.
    Message Invent()
    {
        const std::vector<ObjectId> own(_own.begin(), _own.end());
        const bool hasOwn = std::ranges::any_of(own, [this](ObjectId id) { return _wordCounts.contains(id); });
        if (hasOwn && Chance() % 3 == 0) {
            ObjectId object = Pick(own);
            while (!_wordCounts.contains(object))
                object = Pick(own);
            const std::size_t wordCount = _wordCounts[object];
            if (wordCount > 0) {
                Change change{.Object = object, .FirstWord = static_cast<std::uint16_t>(Chance() % wordCount)};
                change.Words.resize(1 + Chance() % (wordCount - change.FirstWord));
                Scramble(change.Words);
                return change;
            }
        }
        return Call{
            .Object = AnyObject(), .Index = static_cast<std::uint8_t>(Chance() % 24), .Arguments = AnyArguments({})};
    }

    Bytes Malform(std::vector<Message>& messages)
    {
        ++Malformed;
        Bytes said;
        switch (Chance() % 4) {
        case 0:
            said.resize(1 + Chance() % 64);
            std::ranges::generate(said, [this] { return static_cast<std::uint8_t>(Chance()); });
            return said;
        case 1:
            for (const Message& message : messages)
                Encode(message, said);
            said.resize(said.empty() ? 0 : Chance() % said.size());
            said.push_back(0xff);
            return said;
        case 2: Encode(Change{.Object = AnyObject(), .FirstWord = MaxObjectWords, .Words = {1}}, said); return said;
        default:
            Encode(Hello{.Version = static_cast<std::uint32_t>(Chance()), .Ticket = "x", .Region = "y"}, said);
            return said;
        }
    }

    std::map<ObjectId, std::size_t> _wordCounts;
    std::set<ObjectId> _own;
    std::vector<TemplateId> _templates;
};

// The device's own link, through which the hostility speaks.
class HostileLink final : public Link {
public:
    explicit HostileLink(std::unique_ptr<Link> link) : _link(std::move(link)) {}

    eLinkState State() const override { return _link->State(); }

    void Send(eChannel channel, ByteView packet) override
    {
        const Bytes said = Hostility::Get().Say(channel, packet);
        if (!said.empty())
            _link->Send(channel, said);
    }

    std::optional<Bytes> Receive() override
    {
        std::optional<Bytes> packet = _link->Receive();
        if (packet)
            Hostility::Get().Hear(*packet);
        return packet;
    }

private:
    std::unique_ptr<Link> _link;
};

} // namespace

// From the next connection on, the match traffic goes through a link that can turn hostile.
VELK_COMMAND("hostile MODE [SEED]")
{
    Hostility& hostility = Hostility::Get();
    if (!ParseField(arguments[0], hostility.Mode))
        Fatal("there is no hostility \"{}\"", arguments[0]);
    if (arguments.size() > 1)
        hostility.Chance.seed(static_cast<std::uint32_t>(arguments.Integer(1)));

    Engine::Get<Online::SessionSystem>().Finder = [](const std::string& region, auto answer) {
        Engine::Get<Online::Services>().FindRelay(
            region, [answer = std::move(answer)](Result<Online::RelayRoute> route) {
                if (route)
                    route->Link = std::make_unique<HostileLink>(std::move(route->Link));
                answer(std::move(route));
            });
    };
}

// Whatever a hostile peer said, no object of the session holds a value out of its range.
VELK_COMMAND("expect-declared-values")
{
    const Online::SessionRunner* runner = Mobile::NimbraLauncher::Runner();
    if (!runner)
        Fatal("the device is in no session");
    for (const Online::NetObject* object : runner->Objects()) {
        if (!object->HoldsOnlyDeclaredValues())
            Fatal("{} holds a value out of its range", object->GetNode().FullName());
    }
}

// What the hostile link did so far.
VELK_COMMAND("hostility")
{
    const Hostility& hostility = Hostility::Get();
    fmt::print("{}\n", ToJsonText(Json{{"garbled", hostility.Garbled},
                                       {"invented", hostility.Invented},
                                       {"malformed", hostility.Malformed}}));
}

} // namespace Velk::Drive
