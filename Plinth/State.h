#pragma once
// The base of the states a StateMachine runs. A state is made and registered once by the
// machine's owner, then entered and exited many times.
namespace Plinth {

class StateMachine;

class State {
public:
    explicit State(StateMachine& stateMachine) : _stateMachine(&stateMachine) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Called when the state becomes the current one.
    virtual void OnEnter() = 0;
    /// Called when it stops being current (covered by a pushed state, popped or switched away).
    virtual void OnExit() = 0;
    /// Called every frame while it is current.
    virtual void Update() = 0;

protected:
    StateMachine& GetStateMachine() const { return *_stateMachine; }

private:
    StateMachine* _stateMachine; ///< the owning machine; outlives the state's registration
};

} // namespace Plinth
