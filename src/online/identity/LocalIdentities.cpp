/*
 * Keeps a list of tokens and the index of the signed-in one in a file, and lets the player choose
 * among them on screen. Initialize loads the file; SignIn queues its completion and opens the
 * chooser if nobody is signed in. The choice then passes through OnChosen and Save to AnswerAll,
 * which gives every waiting completion the same token. Completions go through Engine::Post, so
 * that they run outside the call that led to them.
 */
#include "online/identity/LocalIdentities.h"

#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/backend/Codec.h"
#include "server/accounts/Secrets.h"

namespace Velk::Online {
namespace {

struct StoredIdentities {
    std::vector<std::string> Tokens;
    // Index into the tokens, or -1 while nobody is signed in.
    int Current = -1;

    static constexpr auto Fields()
    {
        return std::tuple{Protocol::Field{"tokens", &StoredIdentities::Tokens},
                          Protocol::Field{"current", &StoredIdentities::Current}};
    }
};

} // namespace

// Lists the identities. It answers once: with an index, the one past the last for a new identity, or nothing.
class IdentityChooser final : public Component {
public:
    void Open(std::size_t count, Callback<std::optional<std::size_t>> answer)
    {
        _answer = std::move(answer);
        _empty->SetActive(count == 0);
        for (std::size_t index = 0; index < count; ++index) {
            Node& row = Instantiate("StandIns/IdentityRow", {.Parent = &*_content});
            row.FindNode("_numberTxt")->Get<Text>().SetText(std::to_string(index + 1));
            row.Get<Button>().Clicked.Add(this, [this, index] { Close(index); });
        }
        // With three identities the rows answer 0 to 2 and this button 3, which OnChosen
        // recognises as the size of its list.
        _newBtn->Clicked.Add(this, [this, count] { Close(count); });
        _cancelBtn->Clicked.Add(this, [this] { Close(std::nullopt); });
    }

private:
    void Close(std::optional<std::size_t> choice)
    {
        GetNode().Destroy();
        // Taken out before it is called, so a second Close would find nobody to answer.
        CallIfSet(std::exchange(_answer, nullptr), choice);
    }

    Bound<Node> _content{this, "_content"};
    Bound<Node> _empty{this, "_empty"};
    Bound<Button> _newBtn{this, "_newBtn"};
    Bound<Button> _cancelBtn{this, "_cancelBtn"};
    Callback<std::optional<std::size_t>> _answer;
};

VELK_COMPONENT(IdentityChooser);

LocalIdentities::LocalIdentities(Path file) : _file(std::move(file)) {}

void LocalIdentities::Initialize(Setup setup, Action completion)
{
    _setup = std::move(setup);
    const Status loaded = Load();
    if (!loaded)
        Log::Warning("The local identities cannot be used: {}", loaded.Reason());
    _isInitialized = static_cast<bool>(loaded);
    // Runs after a failed load too, so only IsInitialized tells whether the provider can be used.
    Engine::Post([completion = std::move(completion)] { CallIfSet(completion); });
}

void LocalIdentities::SignIn(Callback<std::optional<std::string>> completion)
{
    _waiting.push_back(std::move(completion));
    // The chooser is already open for an earlier call, and its answer will serve this one as well.
    if (_waiting.size() > 1)
        return;
    // Without a usable file the answer is no token, just as if the player had cancelled; with a
    // player signed in it is the current token, and no screen is shown.
    if (!_isInitialized || _current)
        return AnswerAll();
    Instantiate("StandIns/IdentityChooser")
        .Get<IdentityChooser>()
        .Open(_tokens.size(), std::bind_front(&LocalIdentities::OnChosen, this));
    CallIfSet(_setup.OnGameShown, false);
}

void LocalIdentities::SignOut()
{
    if (!_current)
        return;
    // Unlike a sign-in, this holds even if saving fails. The token stays in the list and can be
    // chosen again.
    _current.reset();
    if (const Status saved = Save(_tokens, std::nullopt); !saved)
        Log::Warning("The sign-out will not outlast a restart: {}", saved.Reason());
}

std::optional<std::string> LocalIdentities::Token() const
{
    // The index is in range because Load checks it and Save replaces it together with the list.
    return _current ? std::optional(_tokens[*_current]) : std::nullopt;
}

// A file that cannot be read is left alone, and the provider stays off: it holds the only keys to those accounts.
Status LocalIdentities::Load()
{
    // A missing file is a first run and counts as loaded, with no identities.
    if (std::error_code error; !exists(_file, error) && !error)
        return {};
    const Result<std::string> text = ReadFile(_file);
    if (!text)
        return text.Error();
    StoredIdentities stored;
    if (!Protocol::Decoder().Read(ParseJson(*text).value_or(Json()), stored))
        return Fail("{} is damaged", _file.string());
    _tokens = std::move(stored.Tokens);
    // An index out of range, such as 2 with two tokens, means nobody is signed in; the tokens are
    // kept all the same.
    if (stored.Current >= 0 && stored.Current < std::ssize(_tokens))
        _current = stored.Current;
    return {};
}

// Takes effect only once it is on the disk, so that no account is linked to a token that could be lost.
Status LocalIdentities::Save(const std::vector<std::string>& tokens, std::optional<std::size_t> current)
{
    const StoredIdentities stored{tokens, current ? static_cast<int>(*current) : -1};
    const Status saved = SaveFile(_file, ToJsonText(Protocol::Encode(stored)), eFileAccess::OwnerOnly);
    if (saved) {
        _tokens = stored.Tokens;
        _current = current;
    }
    return saved;
}

void LocalIdentities::OnChosen(std::optional<std::size_t> index)
{
    if (index) {
        // Changed as a copy, so a failed save leaves no unsaved token in the list. Nobody is
        // signed in then, and the waiting completions get no token.
        std::vector<std::string> tokens = _tokens;
        if (*index == tokens.size())
            tokens.push_back(Server::Secrets::Generate());
        if (const Status saved = Save(tokens, index); !saved)
            Log::Warning("The identity cannot be kept: {}", saved.Reason());
    }
    CallIfSet(_setup.OnGameShown, true);
    AnswerAll();
}

void LocalIdentities::AnswerAll()
{
    // The list is emptied first, so the next SignIn counts as the first again. The token is read
    // now, so a sign-out before the completions run does not change their answer.
    for (auto& completion : std::exchange(_waiting, {}))
        Engine::Post([completion = std::move(completion), token = Token()] { CallIfSet(completion, token); });
}

} // namespace Velk::Online
