/*
 * Starts a one-player session, spawns a test figure in it and moves the figure by the stick.
 * TestSession starts the backend, signs in as a guest and then opens the session, each step
 * waiting for the one before to succeed. From then on the stick's direction goes into the input of
 * a tick, and TestPlayerCtrl reads it there, keeps it in a replicated vector and hands it to the
 * mover.
 */
#include "combat/input/NetworkInputController.h"
#include "combat/input/NotifableJoyStick.h"
#include "core/Namespaces.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Engine.h"
#include "online/Services.h"
#include "online/session/NetMover.h"

using InputData = NetworkInputController::NetworkInputData;

// Tries out movement over the network: a figure that follows the stick, slowly unless it is pushed all the way.
class TestPlayerCtrl final : public Online::NetComponent {
public:
    Replicated<Vec3> Direction{this, Range{-1, 1}};

private:
    static constexpr float WalkSpeed = 2;
    static constexpr float RunSpeed = 5;

    void Spawned() override
    {
        _anim = GetNode().FindInTree<Animator>();
        _characterCtrl = &GetNode().Get<Online::NetMover>();
    }

    void Tick() override
    {
        // In a tick without input, Direction keeps its last value, so the figure goes on as
        // before.
        if (const auto* input = FindInput<InputData>())
            Direction = input->Direction;
        // A stick at (0.6, 0, 0.6) has a length of about 0.85 and walks at 2, while (1, 0, 0)
        // reaches 1 and runs at 5.
        _characterCtrl->MaxSpeed = glm::length(Direction.Get()) < 1 ? WalkSpeed : RunSpeed;
        _characterCtrl->Move(Direction);
    }

    Bound<Node> _camRoot{this, "_camRoot"};
    Animator* _anim = nullptr;
    Online::NetMover* _characterCtrl = nullptr;
};

// Gives that figure a session to live in, as a guest of the development project, and feeds it the stick.
class TestSession final : public Component {
    void OnCreate() override
    {
        Online::BackendClient& backend = Engine::Get<Online::Services>().Backend();
        backend.Start(Protocol::AppKeys::From(Engine::GetSettings(), Protocol::eProject::Development),
                      Guard([this, &backend](const Online::Outcome& started) {
                          // A failed start is passed on as the outcome, so one check reports both
                          // failures and the sign-in is tried only after a good start.
                          if (const Online::Outcome signedIn = started ? backend.SignInAsGuest() : started; !signedIn)
                              return Log::Error("No sign-in for the test session: {}", signedIn.ErrorText());
                          Open();
                      }));
    }

    void Open()
    {
        _runner->ProvidesInput = true;
        // The stick is flat and the figure walks on the ground, so the stick's y becomes z: (0, 1)
        // turns into (0, 0, 1).
        _runner->InputRequested.Add(this, [this](Online::TickInput& input) {
            input.Set(InputData{.Direction = {_joystick->Direction().x, 0, _joystick->Direction().y}});
        });
        _runner->CreateSession({.Name = "TestPlayerCtrl", .Size = 1}, Guard([this](const Status& opened) {
                                   if (!opened)
                                       return Log::Error("No test session: {}", opened.Reason());
                                   _runner->Spawn("Prefabs/Network/TestPlayer",
                                                  {.Position = Vec3(0), .InputAuthority = _runner->LocalPlayer()});
                               }));
    }

    Bound<Online::SessionRunner> _runner{this};
    Bound<NotifableJoyStick> _joystick{this};
};

VELK_COMPONENT(TestPlayerCtrl);
VELK_COMPONENT(TestSession);
